// Text grids: any bytes are read or refused; what is read writes back to the same grid.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/text_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  puzzle::GridData grid;
  puzzle::TextGridError error;
  if (!puzzle::ReadTextGrid(text, grid, error)) return 0;
  puzzle::GridData back;
  if (!puzzle::ReadTextGrid(puzzle::WriteTextGrid(grid), back, error) || !(back == grid)) std::abort();
  grid.GetLineToFindCount();
  return 0;
}
