#include "ui/typewriter.h"

#include <algorithm>
#include <cmath>

void Typewriter::Start(std::string text) {
  _text = std::move(text);
  _ends.clear();
  for (size_t i = 0; i < _text.size();) {
    const auto lead = static_cast<unsigned char>(_text[i]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short ends where the next lead byte begins.
    size_t end = i + 1;
    while (end < _text.size() && end < i + n && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) ++end;
    _ends.push_back(end);
    i = end;
  }
  _shown = 0;
  _progress = 0;
}

void Typewriter::Update(float seconds) {
  if (IsFinished() || !(seconds > 0)) return;
  if (!(charactersPerSecond > 0)) {
    Skip();
    return;
  }
  _progress += seconds * charactersPerSecond;
  const float whole = std::floor(_progress);
  _progress -= whole;
  _shown = static_cast<int>(std::min<double>(Length(), static_cast<double>(_shown) + whole));
  if (IsFinished()) _progress = 0;
}

void Typewriter::Skip() {
  _shown = Length();
  _progress = 0;
}

std::string_view Typewriter::Visible() const {
  if (_shown <= 0) return {};
  return std::string_view(_text).substr(0, _ends[static_cast<size_t>(_shown - 1)]);
}
