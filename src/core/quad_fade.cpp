#include "core/quad_fade.h"

#include "engine/node.h"

void QuadFade::Awake() {
  if (!image) image = GetNode()->GetComponent<engine::Graphic>();
}

void QuadFade::SetBlendRatio(float ratio) {
  if (!image) return;
  image->SetEnabled(ratio > 0);
  engine::Color c = image->GetColor();
  c.a = ratio;
  image->SetColor(c);
}
