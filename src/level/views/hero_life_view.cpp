/*
 * Draws the hero's hearts or gold and runs two short animations, the shaking heart row and the
 * rising feedback text. SetMaxLife fixes how many hearts SetLife fills, so it has to run first.
 * ShowHit and ShowGoldLost start an animation by resetting its timer, and Update then moves it on
 * the unscaled clock until that timer runs out.
 */
#include "level/views/hero_life_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {
constexpr float FEEDBACK_TIME = 0.9f;
constexpr float FEEDBACK_RISE = 70;
constexpr float SHAKE_TIME = 0.35f;
constexpr float SHAKE_REACH = 14;  // canvas units
}  // namespace

void HeroLifeView::SetMaxLife(int maxLife) {
  // Life 8 gives 4 hearts; 7 or 12 gives 0, which hides the whole row and leaves SetLife nothing
  // to fill.
  _hearts = (maxLife == 6 || maxLife == 8 || maxLife == 10) ? maxLife / 2 : 0;
  for (int i = 0; i < MAX_HEARTS; ++i)
    if (hearts[i]) hearts[i]->GetNode()->SetActive(i < _hearts);
}

void HeroLifeView::SetLife(int life) {
  static const char* const pictures[] = {"Art/UI/heart_empty", "Art/UI/heart_half", "Art/UI/heart_full"};
  // Looked up once: a hit during play then changes pictures without building a path.
  for (int i = 0; i < 3; ++i)
    if (!_heartPictures[i]) _heartPictures[i] = engine::Sprite::Load(pictures[i], 1);
  for (int i = 0; i < _hearts; ++i) {
    // Each heart takes up to two points and leaves the rest to the next: life 5 on three hearts
    // gives 2, 2, 1, so full, full, half. Negative life clamps to 0 and draws empty hearts.
    const int content = std::clamp(life, 0, 2);  // what this heart holds: none, half or full
    life -= content;
    if (hearts[i]) hearts[i]->SetSprite(_heartPictures[content]);
  }
}

void HeroLifeView::ShowGoldInsteadOfLife(bool gold) {
  if (heartsRoot) heartsRoot->SetActive(!gold);
  if (goldRoot) goldRoot->SetActive(gold);
}

void HeroLifeView::SetGold(int gold) {
  if (goldText) goldText->SetText(std::to_string(gold));
}

void HeroLifeView::ShowHit(HitFeedback hit, int damage) {
  switch (hit) {
    case HitFeedback::Miss: ShowFeedback(engine::Localization::Translate("hit_miss"), {0.9f, 0.95f, 1.0f, 1}); break;
    case HitFeedback::Hit:
      ShowFeedback("-" + std::to_string(damage), {1.0f, 0.42f, 0.36f, 1});
      _shakeTime = 0;
      break;
    case HitFeedback::Critical:
      ShowFeedback(engine::Localization::Translate("hit_critical") + " -" + std::to_string(damage),
                   {1.0f, 0.25f, 0.2f, 1});
      _shakeTime = 0;
      break;
  }
}

void HeroLifeView::ShowGoldLost(int gold) { ShowFeedback("-" + std::to_string(gold), {1.0f, 0.8f, 0.3f, 1}); }

void HeroLifeView::ShowFeedback(const std::string& text, engine::Color color) {
  if (!feedback) return;
  feedback->SetText(text);
  feedback->SetColor(color);
  feedback->GetNode()->SetActive(true);
  _feedbackTime = 0;
}

void HeroLifeView::Update() {
  // The timer starts at 1, past SHAKE_TIME, so the row rests until a hit resets it. Capping at
  // SHAKE_TIME makes the last step's fade 0, which puts the row back at x 0.
  if (_shakeTime < SHAKE_TIME && heartsRoot) {
    _shakeTime = std::min(SHAKE_TIME, _shakeTime + engine::Time::UnscaledDeltaTime());
    const float fade = 1 - _shakeTime / SHAKE_TIME;
    if (auto* rect = heartsRoot->GetComponent<engine::ui::RectTransform>())
      rect->SetAnchoredPosition({std::sin(_shakeTime * 70) * SHAKE_REACH * fade, 0});
  }
  if (!feedback || _feedbackTime >= FEEDBACK_TIME) return;
  _feedbackTime += engine::Time::UnscaledDeltaTime();
  const float t = std::min(1.0f, _feedbackTime / FEEDBACK_TIME);
  if (auto* rect = feedback->GetNode()->GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition(_feedbackStart + engine::Vec2{0, FEEDBACK_RISE * t});
  engine::Color c = feedback->GetColor();
  // Squaring keeps the text readable early on: at half time alpha is still 0.75, with 35 of the 70
  // units risen.
  c.a = 1 - t * t;
  feedback->SetColor(c);
  if (t >= 1) feedback->GetNode()->SetActive(false);
}
