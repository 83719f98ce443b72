#pragma once
// Fits a string into a box: breaks it into lines at the box's width (between words, and between
// the characters of Chinese and Japanese, which have no spaces) and, when it still does not fit,
// tries smaller sizes down to a floor. A text is never cut: what does not fit even at the floor
// is reported as not fitting, so a content test can catch the line that overflows.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The code point at `text[i]` and its length in bytes; a broken sequence counts as one byte.
char32_t DecodeUtf8(std::string_view text, size_t i, size_t& length);

// How the font measures: the width in pixels of `line` at `pixelSize`, and the line metrics.
struct TextMetrics {
  std::function<int(std::string_view line, int pixelSize)> width;
  std::function<int(int pixelSize)> lineSkip;  // from one baseline to the next
  std::function<int(int pixelSize)> height;    // of one line, ascent to descent
};

struct TextBox {
  int width = 0;     // pixels; 0 = no limit
  int height = 0;    // pixels; 0 = no limit
  bool wrap = true;  // several lines allowed; otherwise only the string's own line breaks
};

struct LaidOutText {
  int pixelSize = 0;
  std::vector<std::string> lines;
  int width = 0;  // of the widest line
  int height = 0;
  bool fits = true;
  std::string Joined() const;  // the lines with '\n' between them
};

class TextLayout {
 public:
  // The smallest size a text may shrink to, as a share of its own size.
  static constexpr float MIN_SCALE = 0.6f;
  static constexpr int MIN_PIXEL_SIZE = 8;

  static int FloorSize(int pixelSize);
  // Lays `text` out at `pixelSize`, shrinking one pixel at a time down to the floor until it
  // fits the box. At the floor, a word wider than the box is broken between its characters
  // as a last resort. `fits` is false only when even that overflows.
  static LaidOutText Fit(std::string_view text, int pixelSize, const TextBox& box, const TextMetrics& metrics);
  // The lines of `text` at one size: its own line breaks, and with `width` > 0 breaks between
  // words (or CJK characters) wherever a line would grow wider than `width`.
  static std::vector<std::string> BreakLines(std::string_view text, int pixelSize, int width, bool breakWords,
                                             const TextMetrics& metrics);
};

}  // namespace engine::ui
