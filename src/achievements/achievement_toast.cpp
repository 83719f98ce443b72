#include "achievements/achievement_toast.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/event_dispatcher.h"

void AchievementToastQueue::Push(const std::string& id) {
  if (id == _current || std::find(_waiting.begin(), _waiting.end(), id) != _waiting.end()) return;
  _waiting.push_back(id);
}

bool AchievementToastQueue::Update(float dt) {
  if (_current.empty()) {
    if (_waiting.empty()) return false;
    _current = _waiting.front();
    _waiting.pop_front();
    _elapsed = 0;
    return true;
  }
  _elapsed += std::max(0.0f, dt);
  if (_elapsed < SHOW_SECONDS) return false;
  _current.clear();
  _elapsed = 0;
  if (!_waiting.empty()) {
    _current = _waiting.front();
    _waiting.pop_front();
  }
  return true;
}

float AchievementToastQueue::Shown() const {
  if (_current.empty()) return 0;
  if (_elapsed < SLIDE_SECONDS) return _elapsed / SLIDE_SECONDS;
  if (_elapsed > SHOW_SECONDS - SLIDE_SECONDS) return std::max(0.0f, (SHOW_SECONDS - _elapsed) / SLIDE_SECONDS);
  return 1;
}

void AchievementToast::OnEnable() {
  Zuvo::EventDispatcher::Global().AddListener(this, &AchievementToast::OnUnlocked);
  Place();
}

void AchievementToast::OnDisable() {
  Zuvo::EventDispatcher::Global().RemoveListener(this, &AchievementToast::OnUnlocked);
}

void AchievementToast::OnUnlocked(AchievementUnlockedEvent e) { _queue.Push(e.id); }

void AchievementToast::Update() {
  // The unscaled clock: a paused level still shows its notice and sees it go.
  if (_queue.Update(std::min(engine::Time::UnscaledDeltaTime(), 0.1f))) ShowCurrent();
  Place();
}

void AchievementToast::ShowCurrent() {
  const std::string& id = _queue.Current();
  if (id.empty()) return;
  const Achievements::Presentation p = Achievements::PresentationOf(id);
  if (nameText) nameText->SetText(engine::Localization::Translate(p.nameTerm));
  if (icon) {
    icon->SetSprite(engine::Sprite::Load(p.icon, 1));
    icon->SetEnabled(icon->GetSprite() != nullptr);
  }
}

void AchievementToast::Place() {
  if (!card) return;
  const float shown = _queue.Shown();
  card->GetNode()->SetActive(shown > 0);
  // Eased out as it arrives and in as it leaves.
  const float t = 1 - (1 - shown) * (1 - shown);
  const engine::Vec2 at = card->AnchoredPosition();
  card->SetAnchoredPosition({at.x, hiddenY + (shownY - hiddenY) * t});
}
