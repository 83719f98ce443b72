#include "engine/ui/text.h"

#include <cmath>

#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_geometry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
TextAlign Horizontal(TextAnchor a) { return static_cast<TextAlign>(static_cast<int>(a) % 3); }
int Vertical(TextAnchor a) { return static_cast<int>(a) / 3; }  // 0 upper, 1 middle, 2 lower
}  // namespace

void Text::SetText(std::string_view text) {
  if (_text != text) _text.assign(text.data(), text.size());
}

void Text::Refresh(float pixelScale, float rectWidth, float rectHeight) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * pixelScale)));
  const int boxWidth = std::max(0, static_cast<int>(std::floor(rectWidth * pixelScale + 0.001f)));
  const int boxHeight = std::max(0, static_cast<int>(std::floor(rectHeight * pixelScale + 0.001f)));
  const TextAlign align = Horizontal(_alignment);
  // Before the languages are known (engine tests) texts use the default chain.
  static const std::string kNoLanguage;
  const std::string& language = Localization::IsInitialized() ? Localization::CurrentLanguage() : kNoLanguage;
  LayoutInputs& in = _inputs;
  if (in.fontSize == _fontSize && in.pixelScale == pixelScale && in.boxWidth == boxWidth && in.boxHeight == boxHeight &&
      in.style == _style && in.wrap == _wordWrap && in.align == align && in.text == _text && in.font == _font &&
      in.language == language)
    return;
  in.text = _text;
  in.font = _font;
  in.language = language;
  in.fontSize = _fontSize;
  in.style = _style;
  in.wrap = _wordWrap;
  in.align = align;
  in.pixelScale = pixelScale;
  in.boxWidth = boxWidth;
  in.boxHeight = boxHeight;

  const std::string font = Fonts::FontFor(_font, _text, language);
  _layout = TextLayout::Fit(_text, pixelSize, {boxWidth, boxHeight, _wordWrap}, Fonts::Metrics(font, _style));
  _key.font = font;
  _key.pixelSize = _layout.pixelSize;
  _key.style = _style;
  _key.wrapWidth = 0;  // the layout has broken the lines already
  _key.align = align;
  _key.text = _layout.Joined();
  _rendered = TextCache::Get(_key);
  _renderedScale = pixelScale;
}

const LaidOutText& Text::LayOut(float pixelScale) {
  auto* rt = GetNode()->GetComponent<RectTransform>();
  const Rect r = rt ? rt->GetRect() : Rect{};
  Refresh(pixelScale, r.w, r.h);
  return _layout;
}

Vec2 Text::PreferredSize() {
  if (!_rendered) LayOut(_renderedScale);
  if (!_rendered) return {};
  return {_rendered->Width() / _renderedScale, _rendered->Height() / _renderedScale};
}

void Text::DrawOnCanvas(const CanvasDrawContext& ctx) {
  auto* rt = GetNode()->GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->GetRect();
  Refresh(ctx.pixelScale, r.w, r.h);
  if (!_rendered) return;
  const float w = _rendered->Width() / ctx.pixelScale, h = _rendered->Height() / ctx.pixelScale;
  const int col = static_cast<int>(Horizontal(_alignment)), row = Vertical(_alignment);
  const float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
  const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  Color c = _color * canvasTint;
  c.a *= ctx.alpha;
  // The quad is placed by one corner and keeps the texture's whole-pixel size, so snapping never
  // stretches a glyph.
  Vec2 origin = ctx.toScreen.Apply({x, y + h});
  Affine2 m = ctx.toScreen;
  if (m.AxisAligned()) {
    origin = SnapToPixel(origin);
    m.tx += origin.x - ctx.toScreen.Apply({x, y + h}).x;
    m.ty += origin.y - ctx.toScreen.Apply({x, y + h}).y;
  }
  Sprite s;
  s.texture = _rendered;
  s.rect = {0, 0, static_cast<float>(_rendered->Width()), static_cast<float>(_rendered->Height())};
  SpriteQuad q;
  q.sprite = &s;
  q.rect = {x, y, w, h};
  q.color = c;
  DrawSprite(ctx.list, ctx.key, q, m);
}

}  // namespace engine::ui
