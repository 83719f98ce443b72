// The JSON loader every content record and the item table go through: any bytes parse or give
// one error naming the file; nothing else escapes.
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReaderChecks checks("Items/ItemDB.json");
  const auto json = engine::Resources::ParseJson(std::string(fuzz::Text(data, size)), "Items/ItemDB.json");
  if (json.has_value() == (checks.Errors() == 1)) std::abort();  // one error exactly when refused
  return 0;
}
