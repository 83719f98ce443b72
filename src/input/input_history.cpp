#include "input/input_history.h"

bool InputHistory::FinishWith(std::span<const int> ids) const {
  const int count = static_cast<int>(ids.size());
  if (buffer.Size() < count) return false;
  const int start = buffer.Size() - count;
  for (int i = 0; i < count; ++i)
    if (buffer[start + i].inputID != ids[static_cast<size_t>(i)]) return false;
  return true;
}
