#pragma once
// A UI text (SDL_ttf): a UTF-8 string in a font and size (canvas units), coloured, aligned in its
// RectTransform and wrapped at its width. A string too big for its rectangle (a translation is
// often longer than the English) is wrapped onto more lines where the rectangle has room, and
// otherwise drawn smaller, down to a floor (TextLayout); it is never cut. The font is the first
// of the fallback chain that has every glyph of the string (Fonts::FontFor), so Korean, Japanese
// and Chinese draw in a font of their own script. The string is rasterised at the screen's pixel
// size, so it stays crisp at any resolution, and only when something that shows changes: an
// unchanged text costs no rendering and no allocation per frame.
#include <string>
#include <string_view>

#include "engine/graphic.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/text_cache.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic, public CanvasElement {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  // A font file (absolute, or inside the content root); empty for the default font.
  const std::string& Font() const { return _font; }
  void SetFont(std::string path) { _font = std::move(path); }
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
  FontStyle Style() const { return _style; }
  void SetStyle(FontStyle style) { _style = style; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a) { _alignment = a; }
  // Wraps at the rectangle's width; without it only line breaks start new lines.
  bool WordWrap() const { return _wordWrap; }
  void SetWordWrap(bool wrap) { _wordWrap = wrap; }

  // Size of the rendered string in canvas units at the scale it was last drawn (1 before).
  Vec2 PreferredSize();
  // How the string was last laid out in its rectangle: the lines, the pixel size it shrank to
  // and whether it fits. Updated when drawn, or on demand at a given pixel scale.
  const LaidOutText& Layout() const { return _layout; }
  const LaidOutText& LayOut(float pixelScale);
  // The font file the string is drawn in.
  const std::string& DrawnFont() const { return _key.font; }
  // The texture of the last drawn string (null when empty); shared through the TextCache.
  const TexturePtr& RenderedTexture() const { return _rendered; }

  void DrawOnCanvas(const CanvasDrawContext& context) override;

 private:
  std::string _text;
  std::string _font;
  int _fontSize = 32;
  FontStyle _style = FontStyle::Normal;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wordWrap = true;

  // What the layout was made for; compared every frame without allocating.
  struct LayoutInputs {
    std::string text, font, language;
    int fontSize = 0;
    FontStyle style = FontStyle::Normal;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    float pixelScale = 0;
    int boxWidth = -1, boxHeight = -1;
  } _inputs;
  LaidOutText _layout;
  TextKey _key;
  TexturePtr _rendered;
  float _renderedScale = 1;
  void Refresh(float pixelScale, float rectWidth, float rectHeight);
};

}  // namespace engine::ui
