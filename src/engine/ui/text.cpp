#include "engine/ui/text.h"

#include <cmath>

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

void Text::Refresh(float pixelScale, float rectWidth) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * pixelScale)));
  const int wrap = _wordWrap ? std::max(1, static_cast<int>(std::floor(rectWidth * pixelScale + 0.001f))) : 0;
  const TextAlign align = Horizontal(_alignment);
  if (_key.pixelSize == pixelSize && _key.wrapWidth == wrap && _key.style == _style && _key.align == align &&
      _key.text == _text && _key.font == _font)
    return;
  _key.font = _font;
  _key.pixelSize = pixelSize;
  _key.style = _style;
  _key.wrapWidth = wrap;
  _key.align = align;
  _key.text = _text;
  _rendered = TextCache::Get(_key);
  _renderedScale = pixelScale;
}

Vec2 Text::PreferredSize() {
  if (!_rendered) {
    auto* rt = GetNode()->GetComponent<RectTransform>();
    Refresh(_renderedScale, rt ? rt->GetRect().w : 0);
  }
  if (!_rendered) return {};
  return {_rendered->Width() / _renderedScale, _rendered->Height() / _renderedScale};
}

void Text::DrawOnCanvas(const CanvasDrawContext& ctx) {
  auto* rt = GetNode()->GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->GetRect();
  Refresh(ctx.pixelScale, r.w);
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
