#pragma once
// Anything drawn with a colour on the UI canvas (images, texts). Colour tweens and fades
// change graphics through this base without knowing what they draw.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  virtual void SetColor(Color c) { _color = c; }
  // Whether pointer ray casts stop at this graphic.
  bool raycastTarget = true;

 protected:
  Color _color = Color::White();
};

}  // namespace engine
