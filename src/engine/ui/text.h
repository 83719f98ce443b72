#pragma once
// A UI text (SDL_ttf): a UTF-8 string in a font and size (canvas units), coloured, aligned in its
// RectTransform and wrapped at its width. The string is rasterised at the screen's pixel size, so
// it stays crisp at any resolution, and only when something that shows changes: an unchanged
// text costs no rendering and no allocation per frame.
#include <string>
#include <string_view>

#include "engine/graphic.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/text_cache.h"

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

  // What the current texture shows; compared every frame without allocating.
  TextKey _key;
  TexturePtr _rendered;
  float _renderedScale = 1;
  void Refresh(float pixelScale, float rectWidth);
};

}  // namespace engine::ui
