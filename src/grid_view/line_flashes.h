#pragma once
// The short flash of a row or column the player has just completed: it starts at full strength
// and fades out over DURATION seconds of the clock it is advanced with (the grid view gives it
// the game's scaled time, so a paused level holds the flash). Plain data; the grid view draws it.
#include <vector>

class LineFlashes {
 public:
  static constexpr float DURATION = 0.3f;

  // A grid of `rows` rows and `columns` columns, nothing flashing.
  void Reset(int rows, int columns);
  // Starts (or restarts) the flash of row `index` or column `index`; a bad index is ignored.
  void Start(bool isRow, int index);
  void Advance(float dt);

  // How bright the line's flash is now: 1 when it starts, falling to 0 when it ends; 0 for a
  // line that is not flashing or a bad index.
  float Strength(bool isRow, int index) const;
  bool IsFlashing(bool isRow, int index) const { return Strength(isRow, index) > 0; }
  int FlashingCount() const { return _flashing; }

 private:
  std::vector<float>& Times(bool isRow) { return isRow ? _rowTimes : _columnTimes; }
  const std::vector<float>& Times(bool isRow) const { return isRow ? _rowTimes : _columnTimes; }

  // Seconds since each line's flash started; DURATION or more when it is not flashing.
  std::vector<float> _rowTimes, _columnTimes;
  int _flashing = 0;
};
