#include "puzzle/grid_size.h"

#include <algorithm>

namespace puzzle {

GridSize::Value GridSize::GetSizeValues(Int2 size) const {
  for (const Value& v : values)
    if (v.size == size) return v;
  return Value{};
}

bool GridSize::HasSize(Int2 size) const {
  return std::any_of(values.begin(), values.end(), [&](const Value& v) { return v.size == size; });
}

}  // namespace puzzle
