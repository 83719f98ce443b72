#pragma once
// Rendered strings, shared: every text showing the same string in the same font, size, style,
// wrap width and alignment uses one texture. Rendering happens on a miss only; entries that no
// text holds any more are dropped once the cache grows past its soft limit.
#include <cstdint>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine::ui {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

struct TextKey {
  std::string font;
  int pixelSize = 0;
  FontStyle style = FontStyle::Normal;
  int wrapWidth = 0;  // pixels; 0 wraps at line breaks only
  TextAlign align = TextAlign::Left;
  std::string text;
  friend bool operator<(const TextKey& a, const TextKey& b);
  friend bool operator==(const TextKey&, const TextKey&) = default;
};

class TextCache {
 public:
  static constexpr size_t SOFT_LIMIT = 256;
  // White text on a transparent texture (tinted when drawn); null for an empty string or when no
  // font is available.
  static TexturePtr Get(const TextKey& key);
  static size_t Count();
  // How many strings were rendered since the last reset (a miss renders one).
  static uint64_t RenderCount();
  static void Reset();
};

}  // namespace engine::ui
