#include "map/popup_quest.h"

#include <utility>

#include "audio/audio_event_manager.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void PopupQuest::Wire() {
  if (acceptButton)
    acceptButton->onClick.Subscribe([this] {
      if (!IsVisible()) return;
      SelectAccept(true);
      OnAccept();
    });
  if (refuseButton)
    refuseButton->onClick.Subscribe([this] {
      if (!IsVisible()) return;
      SelectAccept(false);
      OnRefuse();
    });
}

void PopupQuest::Setup(const std::string& levelName, const std::string& condition, std::function<void()> onAccept,
                       std::function<void()> onRefuse) {
  _levelName = levelName;
  _condition = condition;
  if (levelNameText) levelNameText->SetText(levelName);
  if (conditionText) conditionText->SetText(condition);
  _onAccept = std::move(onAccept);
  _onRefuse = std::move(onRefuse);
}

void PopupQuest::OnAccept() {
  if (!IsVisible() || _accepted) return;
  _accepted = true;
  if (_onAccept) _onAccept();
  UseUpInputs();
}

void PopupQuest::OnRefuse() {
  if (!IsVisible() || _accepted) return;
  SetVisible(false);
  if (_onRefuse) _onRefuse();
  UseUpInputs();
}

void PopupQuest::UseUpInputs() {
  if (inputs) inputs->ClearInputs();
}

void PopupQuest::SelectAccept(bool accept) {
  _acceptSelected = accept;
  if (acceptHighlight) acceptHighlight->GetNode()->SetActive(accept);
  if (refuseHighlight) refuseHighlight->GetNode()->SetActive(!accept);
}

void PopupQuest::OnSetVisible(bool visible) {
  if (!visible) {
    _musicMix.Hidden();
    return;
  }
  Zuvo::AudioEventManager::PlayEvent("POPUP_OPEN");
  _musicMix.Shown();
  _accepted = false;
  _shownFrame = engine::Time::FrameCount();
  SelectAccept(true);
}

void PopupQuest::Update() {
  if (!IsVisible() || !inputs || _accepted || engine::Time::FrameCount() == _shownFrame) return;
  bool first = false;
  // The keys, or the pad's stick.
  const Zuvo::Direction4 move = inputs->GetMove4DirectionRepeated(first);
  if (inputs->GetActionRepeated(InputAction::LEFT, first) || inputs->GetActionRepeated(InputAction::UP, first) ||
      move == Zuvo::Direction4::Left || move == Zuvo::Direction4::Up)
    SelectAccept(true);
  if (inputs->GetActionRepeated(InputAction::RIGHT, first) || inputs->GetActionRepeated(InputAction::DOWN, first) ||
      move == Zuvo::Direction4::Right || move == Zuvo::Direction4::Down)
    SelectAccept(false);
  if (inputs->GetActionStart(InputAction::UI_CANCEL)) {
    OnRefuse();
    return;
  }
  if (inputs->GetActionStart(InputAction::UI_OK)) {
    if (_acceptSelected)
      OnAccept();
    else
      OnRefuse();
  }
}
