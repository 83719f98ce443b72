#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

char32_t DecodeUtf8(std::string_view text, size_t i, size_t& length) {
  const auto b = static_cast<unsigned char>(text[i]);
  const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= text.size()) {
    length = 1;
    return b;
  }
  char32_t cp = extra == 0 ? b : b & (0x3f >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c >> 6) != 2) {
      length = 1;
      return b;
    }
    cp = (cp << 6) | (c & 0x3f);
  }
  length = static_cast<size_t>(extra) + 1;
  return cp;
}

namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Chinese and Japanese are written without spaces: a line may end between any two of their
// characters. Korean puts spaces between words and breaks there, like the Latin scripts.
bool BreaksAnywhere(char32_t c) {
  if (c >= 0x3130 && c <= 0x318f) return false;  // Hangul letters
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) || c >= 0x20000;
}

// Marks that never open a line (closing punctuation, the long vowel mark, small kana)...
bool NeverStartsALine(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．,.!?！？：；:;)）」』】〕〉》ー…・～%％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
  return kMarks.find(c) != std::u32string_view::npos;
}
// ...and those that never close one (opening brackets).
bool NeverEndsALine(char32_t c) {
  static constexpr std::u32string_view kMarks = U"（「『【〔〈《(";
  return kMarks.find(c) != std::u32string_view::npos;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") return TrimRight(s.substr(0, s.size() - 3));
  return s;
}

// Splits one paragraph into the pieces a line may end after; each keeps its trailing spaces.
std::vector<std::string_view> Pieces(std::string_view paragraph) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  char32_t previous = 0;
  for (size_t i = 0, n; i < paragraph.size(); i += n) {
    const char32_t c = DecodeUtf8(paragraph, i, n);
    const bool boundary = i > start && !IsSpace(c) &&
                          (IsSpace(previous) || ((BreaksAnywhere(previous) || BreaksAnywhere(c)) &&
                                                 !NeverStartsALine(c) && !NeverEndsALine(previous)));
    if (boundary) {
      pieces.push_back(paragraph.substr(start, i - start));
      start = i;
    }
    previous = c;
  }
  if (start < paragraph.size() || pieces.empty()) pieces.push_back(paragraph.substr(start));
  return pieces;
}

// Cuts a piece wider than the line between its characters, keeping at least one per line.
void BreakPiece(std::string_view piece, int pixelSize, int width, const TextMetrics& m, std::vector<std::string>& lines,
                std::string& line) {
  for (size_t i = 0, n; i < piece.size(); i += n) {
    DecodeUtf8(piece, i, n);
    std::string candidate = line + std::string(piece.substr(i, n));
    if (!line.empty() && m.width(TrimRight(candidate), pixelSize) > width) {
      lines.emplace_back(TrimRight(line));
      line.assign(piece.substr(i, n));
    } else {
      line = std::move(candidate);
    }
  }
}

}  // namespace

std::string LaidOutText::Joined() const {
  std::string s;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) s += '\n';
    s += lines[i];
  }
  return s;
}

int TextLayout::FloorSize(int pixelSize) {
  const int scaled = static_cast<int>(std::ceil(pixelSize * MIN_SCALE));
  return std::max(scaled, std::min(pixelSize, MIN_PIXEL_SIZE));
}

std::vector<std::string> TextLayout::BreakLines(std::string_view text, int pixelSize, int width, bool breakWords,
                                                const TextMetrics& m) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    const size_t end = std::min(text.find('\n', from), text.size());
    std::string_view paragraph = text.substr(from, end - from);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (width <= 0) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      for (std::string_view piece : Pieces(paragraph)) {
        std::string candidate = line + std::string(piece);
        if (m.width(TrimRight(candidate), pixelSize) <= width) {
          line = std::move(candidate);
          continue;
        }
        if (!line.empty()) {
          lines.emplace_back(TrimRight(line));
          line.clear();
        }
        if (breakWords && m.width(TrimRight(piece), pixelSize) > width)
          BreakPiece(piece, pixelSize, width, m, lines, line);
        else
          line.assign(piece);
      }
      lines.emplace_back(TrimRight(line));
    }
    if (end >= text.size()) break;
    from = end + 1;
  }
  return lines;
}

LaidOutText TextLayout::Fit(std::string_view text, int pixelSize, const TextBox& box, const TextMetrics& m) {
  auto measure = [&](int size, std::vector<std::string> lines) {
    LaidOutText out;
    out.pixelSize = size;
    out.lines = std::move(lines);
    for (const std::string& l : out.lines) out.width = std::max(out.width, m.width(l, size));
    const int count = static_cast<int>(out.lines.size());
    out.height = count == 0 ? 0 : (count - 1) * m.lineSkip(size) + m.height(size);
    out.fits = (box.width <= 0 || out.width <= box.width) && (box.height <= 0 || out.height <= box.height);
    return out;
  };
  const int wrapWidth = box.wrap ? box.width : 0;
  const int floor = FloorSize(std::max(1, pixelSize));
  LaidOutText out;
  for (int size = std::max(1, pixelSize); size >= floor; --size) {
    out = measure(size, BreakLines(text, size, wrapWidth, false, m));
    if (out.fits) return out;
  }
  // Only a word longer than the whole line is left: cut it between letters rather than spill.
  if (wrapWidth > 0) {
    LaidOutText broken = measure(floor, BreakLines(text, floor, wrapWidth, true, m));
    if (broken.fits || broken.width < out.width) return broken;
  }
  return out;
}

}  // namespace engine::ui
