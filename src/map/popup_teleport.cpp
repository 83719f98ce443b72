#include "map/popup_teleport.h"

#include <utility>

#include "audio/audio_event_manager.h"
#include "engine/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"

void PopupTeleport::Wire() {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].button) continue;
    entries[i].button->SetInteractable(false);
    entries[i].button->onClick.Subscribe([this, i] {
      if (!IsVisible() || !IsUnlocked(static_cast<int>(i))) return;
      Select(static_cast<int>(i));
      SubmitCurrentSelection();
    });
  }
}

void PopupTeleport::Unlock(int i, const std::string& text, engine::SpritePtr badge) {
  if (i < 0 || i >= static_cast<int>(entries.size())) return;
  Entry& e = entries[static_cast<size_t>(i)];
  e.unlocked = true;
  if (e.text) {
    e.text->SetText(text);
    e.text->SetColor(unlockedColor);
  }
  if (e.badge && badge) e.badge->SetSprite(std::move(badge));
  if (e.button) e.button->SetInteractable(true);
}

bool PopupTeleport::IsUnlocked(int i) const {
  return i >= 0 && i < static_cast<int>(entries.size()) && entries[static_cast<size_t>(i)].unlocked;
}

void PopupTeleport::Select(int i) {
  if (i < 0 || i >= static_cast<int>(entries.size())) return;
  _current = i;
  for (size_t k = 0; k < entries.size(); ++k)
    if (entries[k].highlight) entries[k].highlight->GetNode()->SetActive(static_cast<int>(k) == i);
}

void PopupTeleport::MoveSelection(int step) {
  const int n = static_cast<int>(entries.size());
  for (int k = 1; k <= n; ++k) {
    const int i = ((_current + step * k) % n + n) % n;
    if (IsUnlocked(i)) {
      Select(i);
      return;
    }
  }
}

void PopupTeleport::SubmitCurrentSelection() {
  if (!IsUnlocked(_current)) return;
  Zuvo::EventDispatcher::Global().Send(ButtonEvent{"tp" + std::to_string(_current)});
}

bool PopupTeleport::EntryScreenCenter(int i, engine::Vec2& out) const {
  if (i < 0 || i >= static_cast<int>(entries.size()) || !entries[static_cast<size_t>(i)].button) return false;
  const engine::Node* node = entries[static_cast<size_t>(i)].button->GetNode();
  const auto* rect = node->GetComponent<engine::ui::RectTransform>();
  if (!rect || !node->ActiveInHierarchy()) return false;
  engine::Vec2 corners[4];
  rect->GetScreenCorners(corners);
  out = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  return true;
}

void PopupTeleport::OnSetVisible(bool visible) {
  if (!visible) {
    _musicMix.Hidden();
    return;
  }
  Zuvo::AudioEventManager::PlayEvent("POPUP_OPEN");
  _musicMix.Shown();
}
