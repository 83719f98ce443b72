#pragma once
// Fonts by file and pixel size (SDL_ttf). A path is a font file: absolute, or relative to the
// content root; empty means the default, DejaVu Sans. A font that cannot be opened is reported
// once and the default is used instead. A copy of a font file in the content's "fonts" folder
// (an installed game's, see docs/install.md) is used before the file its path names.
//
// No one font has every script the game is translated into, so a text is drawn in the first
// font of a chain that has all of its glyphs: the text's own font, then the font of the
// current language's script (Korean, Japanese and Chinese each have one: their characters
// differ in shape between the three even where they share a code point), then the rest.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_layout.h"

struct _TTF_Font;

namespace engine::ui {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Fonts {
 public:
  static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Hangul (fonts-nanum), Japanese kana and kanji (fonts-ipafont-gothic), simplified Chinese
  // (fonts-wqy-microhei); installed by scripts/setup.
  static constexpr const char* KOREAN_FONT = "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf";
  static constexpr const char* JAPANESE_FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
  static constexpr const char* CHINESE_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  // Null only when not even the default font opens (reported once).
  static _TTF_Font* Get(const std::string& path, int pixelSize, FontStyle style);

  // The fonts tried for a text in `language`, in order, after the text's own font.
  static std::vector<std::string> FallbackChain(const std::string& language);
  // The first of `path` and the chain that opens and has every glyph of `text`; when none has
  // them all, the one that misses fewest.
  static std::string FontFor(const std::string& path, std::string_view text, const std::string& language);
  // How many characters of `text` (spaces and line breaks aside) `path` has no glyph for; -1
  // when the font does not open.
  static int MissingGlyphs(const std::string& path, std::string_view text);
  // How a font measures, for laying texts out (TextLayout).
  static TextMetrics Metrics(const std::string& path, FontStyle style);

  static void Reset();
};

}  // namespace engine::ui
