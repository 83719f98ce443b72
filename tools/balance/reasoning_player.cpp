#include "reasoning_player.h"

namespace balance {

using puzzle::Int2;

ReasoningPlayer::ReasoningPlayer(const puzzle::GridData& solution)
    : _width(solution.Width()), _height(solution.Height()) {
  _known.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), puzzle::kCellUnknown);
  _unknown = static_cast<int>(_known.size());
  const int lines = _width + _height;
  _clues.resize(static_cast<size_t>(lines));
  for (int line = 0; line < lines; ++line) {
    // Runs in the order the line's cells are walked (rows left to right, columns top down).
    int run = 0;
    for (int i = 0; i < LineLength(line); ++i) {
      const Int2 c = CellOfLine(line, i);
      if (solution.IsGoodCell(c.x, c.y)) {
        ++run;
      } else if (run > 0) {
        _clues[static_cast<size_t>(line)].push_back(run);
        run = 0;
      }
    }
    if (run > 0) _clues[static_cast<size_t>(line)].push_back(run);
  }
}

Int2 ReasoningPlayer::CellOfLine(int line, int i) const {
  if (line < _height) return {i, _height - 1 - line};  // row `line` from the top
  return {line - _height, _height - 1 - i};            // a column, read from the top
}

void ReasoningPlayer::Learn(Int2 cell, bool filled) {
  uint8_t& k = _known[Index(cell)];
  if (k == puzzle::kCellUnknown) --_unknown;
  k = filled ? puzzle::kCellFilled : puzzle::kCellEmpty;
}

bool ReasoningPlayer::NextStep(ReasoningStep& step) {
  step = ReasoningStep{};
  const int lines = _width + _height;
  while (_unknown > 0) {
    // A whole sweep that taught nothing: line logic is stuck.
    if (_linesSinceProgress >= lines) return false;
    const int line = _nextLine;
    if (line == 0) ++_sweeps;
    _nextLine = (_nextLine + 1) % lines;
    ++step.linesRead;
    ++_linesSinceProgress;
    const int length = LineLength(line);
    _line.resize(static_cast<size_t>(length));
    bool open = false;
    for (int i = 0; i < length; ++i) {
      _line[static_cast<size_t>(i)] = _known[Index(CellOfLine(line, i))];
      open = open || _line[static_cast<size_t>(i)] == puzzle::kCellUnknown;
    }
    if (!open || !_solver.Solve(_clues[static_cast<size_t>(line)], _line)) continue;
    for (int i = 0; i < length; ++i) {
      const Int2 c = CellOfLine(line, i);
      if (_known[Index(c)] != puzzle::kCellUnknown || _line[static_cast<size_t>(i)] == puzzle::kCellUnknown) continue;
      const bool filled = _line[static_cast<size_t>(i)] == puzzle::kCellFilled;
      Learn(c, filled);
      (filled ? step.filled : step.empty).push_back(c);
    }
    if (step.filled.empty() && step.empty.empty()) continue;
    step.lineLength = length;
    _linesSinceProgress = 0;
    return true;
  }
  return false;
}

}  // namespace balance
