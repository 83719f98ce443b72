#include "effects/anim_ui_blink.h"

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

void AnimUIBlink::Start() {
  std::vector<engine::Graphic*> graphics;
  std::vector<engine::SpriteRenderer*> sprites;
  GetNode()->GetComponentsInChildren(graphics, true);
  GetNode()->GetComponentsInChildren(sprites, true);
  _graphics.assign(graphics.begin(), graphics.end());
  _graphics.insert(_graphics.end(), sprites.begin(), sprites.end());
}

void AnimUIBlink::OnEnable() {
  if (playOnEnable) IsPlaying = true;
}

void AnimUIBlink::Stop() {
  IsPlaying = false;
  SetShowingGraphics(true);
}

void AnimUIBlink::SetShowingGraphics(bool show) {
  if (show == _showing) return;
  _showing = show;
  for (engine::Component* g : _graphics) g->SetEnabled(show);
}

void AnimUIBlink::Update() {
  if (!IsPlaying) return;
  timerCounter += engine::Time::DeltaTime();
  if (timerCounter > period) timerCounter -= period;
  SetShowingGraphics(timerCounter <= period * visibleRatio);
}
