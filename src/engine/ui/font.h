#pragma once
// Fonts by file and pixel size (SDL_ttf). A path is a font file: absolute, or relative to the
// content root; empty means the default, DejaVu Sans. A font that cannot be opened is reported
// once and the default is used instead.
#include <string>

struct _TTF_Font;

namespace engine::ui {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Fonts {
 public:
  static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Null only when not even the default font opens (reported once).
  static _TTF_Font* Get(const std::string& path, int pixelSize, FontStyle style);
  static void Reset();
};

}  // namespace engine::ui
