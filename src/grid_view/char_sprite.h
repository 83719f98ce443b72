#pragma once
// One glyph drawn from an atlas on its node's sprite renderer: a clue number.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class SpriteRenderer;
}
class CharImageAtlas;

class CharSprite : public engine::Component {
 public:
  std::shared_ptr<const CharImageAtlas> atlas;

  // Shows the atlas entry of `key`, or nothing when the atlas has no such key.
  void Set(const std::string& key);
  const std::string& Key() const { return _key; }
  // The node's sprite renderer (null without one).
  engine::SpriteRenderer* GetRenderer() const;
  engine::Color color() const;
  void SetColor(engine::Color c);

 private:
  mutable engine::SpriteRenderer* _renderer = nullptr;  // taken on first use
  std::string _key;
};
