#include "ui/dialog_view.h"

#include <utility>

#include "audio/audio_event_manager.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void DialogView::SetCharacterName(const std::string& name) {
  if (characterNameText) characterNameText->SetText(name);
  if (characterNameRoot) characterNameRoot->SetActive(IsVisible() && !name.empty());
}

void DialogView::SetPortrait(bool isLeft, const std::string& picture) {
  engine::Node* shown = isLeft ? leftPortraitRoot : rightPortraitRoot;
  engine::Node* hidden = isLeft ? rightPortraitRoot : leftPortraitRoot;
  engine::ui::Image* image = isLeft ? leftPortraitImage : rightPortraitImage;
  if (hidden) hidden->SetActive(false);
  if (shown) shown->SetActive(!picture.empty());
  if (image && !picture.empty()) image->SetSprite(engine::Sprite::Load(picture, 1));
}

void DialogView::SetText(const std::string& text) { ResetTypewriterEffect(text); }

void DialogView::ResetTypewriterEffect(const std::string& text) {
  typewriter.Start(text);
  ShowTyped();
}

void DialogView::SkipTextAnim() {
  typewriter.Skip();
  ShowTyped();
}

void DialogView::ShowTyped() {
  if (contentText) contentText->SetText(typewriter.Visible());
}

void DialogView::Play(const DialogData* dialog, std::function<void()> onFinished,
                      std::optional<std::string> fixedName) {
  _story.Begin(dialog);
  _fixedName = std::move(fixedName);
  _onFinished = std::move(onFinished);
  _playing = true;
  _startFrame = engine::Time::FrameCount();
  SetVisible(true);
  ShowPage();
}

void DialogView::ShowPage() {
  SetCharacterName(_fixedName ? *_fixedName : _story.GetName());
  SetPortrait(_story.IsPortraitLeft(), _story.GetPortrait());
  SetText(_story.GetText());
}

void DialogView::Press() {
  if (!_playing) return;
  if (!IsTextAnimFinished()) {
    SkipTextAnim();
    return;
  }
  if (_story.Next()) {
    ShowPage();
    return;
  }
  _playing = false;
  SetVisible(false);
  if (auto done = std::exchange(_onFinished, nullptr)) done();
}

void DialogView::Update() {
  if (!IsVisible()) return;
  if (!typewriter.IsFinished()) {
    // The unscaled clock, a hitch counted as one ordinary frame: a paused game still types.
    const float dt = engine::Time::UnscaledDeltaTime();
    typewriter.Update(dt >= 0.1f ? 1.0f / 60.0f : dt);
    ShowTyped();
    // A soft blip every few letters while the line types.
    _blipClock += dt >= 0.1f ? 1.0f / 60.0f : dt;
    if (_blipClock >= BLIP_INTERVAL && !typewriter.IsFinished()) {
      _blipClock = 0;
      Zuvo::AudioEventManager::PlayEvent("DIALOG_BLIP");
    }
  }
  if (!_playing || engine::Time::FrameCount() == _startFrame) return;
  const bool ok = inputs && inputs->GetActionStart(InputAction::UI_OK);
  if (ok || engine::Input::GetPointerDown(0)) Press();
}

void DialogView::OnDisable() {
  if (leftPortraitRoot) leftPortraitRoot->SetActive(false);
  if (rightPortraitRoot) rightPortraitRoot->SetActive(false);
  View::OnDisable();
}

void DialogView::OnSetVisible(bool visible) {
  if (visible) {
    Zuvo::AudioEventManager::PlayEvent("DIALOG_OPEN");
    _musicMix.Shown();
    _blipClock = 0;
    return;
  }
  _musicMix.Hidden();
  typewriter.Clear();
  ShowTyped();
}
