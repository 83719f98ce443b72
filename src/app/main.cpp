#include "engine/log.h"

int main() {
  engine::Log::Info("Nonoquest");
  return 0;
}
