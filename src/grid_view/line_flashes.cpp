#include "grid_view/line_flashes.h"

#include <algorithm>

void LineFlashes::Reset(int rows, int columns) {
  _rowTimes.assign(static_cast<size_t>(std::max(rows, 0)), DURATION);
  _columnTimes.assign(static_cast<size_t>(std::max(columns, 0)), DURATION);
  _flashing = 0;
}

void LineFlashes::Start(bool isRow, int index) {
  std::vector<float>& times = Times(isRow);
  if (index < 0 || static_cast<size_t>(index) >= times.size()) return;
  if (times[static_cast<size_t>(index)] >= DURATION) ++_flashing;
  times[static_cast<size_t>(index)] = 0;
}

void LineFlashes::Advance(float dt) {
  if (_flashing == 0 || dt <= 0) return;
  for (std::vector<float>* times : {&_rowTimes, &_columnTimes})
    for (float& t : *times) {
      if (t >= DURATION) continue;
      t += dt;
      if (t >= DURATION) --_flashing;
    }
}

float LineFlashes::Strength(bool isRow, int index) const {
  const std::vector<float>& times = Times(isRow);
  if (index < 0 || static_cast<size_t>(index) >= times.size()) return 0;
  const float t = times[static_cast<size_t>(index)];
  if (t >= DURATION) return 0;
  // Eases out: bright at once, most of the light gone well before the end.
  const float k = 1 - t / DURATION;
  return k * k;
}
