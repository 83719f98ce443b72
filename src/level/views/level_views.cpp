#include "level/views/level_views.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "ui/device_prompt.h"
#include "ui/menu.h"

void LevelBackgroundView::SetBackground(const std::string& spritePath) {
  if (!renderer) return;
  renderer->SetSprite(spritePath.empty() ? nullptr : engine::Sprite::Load(spritePath, 1));
}

void LevelBackgroundView::LateUpdate() {
  engine::Camera* camera = engine::Camera::Main();
  if (!renderer || !camera || !renderer->GetSprite()) return;
  // Cover the whole view and a margin past its edges, keeping the picture's proportions.
  const float viewH = camera->orthographicSize * 2;
  const float viewW = viewH * camera->Aspect() + 2 * margin;
  const engine::Vec2 size = renderer->GetSprite()->Size();
  if (size.x <= 0 || size.y <= 0) return;
  const float k = std::max(viewW / size.x, (viewH + 2 * margin) / size.y);
  renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer->SetSize({size.x * k, size.y * k});
}

void LevelNameView::SetText(const std::string& title) {
  if (text) text->SetText(title);
}

void LevelNameView::SetLevelName(const std::string& levelName) {
  if (!text) return;
  std::string term = levelName;
  for (char& c : term)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  text->SetText(engine::Localization::Translate(term));
}

void LevelPauseView::Update() {
  if (_selectFirstOf) {
    if (auto* menu = _selectFirstOf->GetComponent<Zuvo::Menu>()) menu->Select(std::exchange(_selectIndex, 0));
    _selectFirstOf = nullptr;
  }
  if (!IsInteractable()) return;
  Game* game = Game::Get();
  // Cancel answers a question with "no", and otherwise resumes.
  if (game && game->inputs && game->inputs->GetActionStart(InputAction::UI_CANCEL))
    Zuvo::EventDispatcher::Global().Send(MenuButtonEvent{IsAsking() ? Zuvo::ButtonID::BACK : Zuvo::ButtonID::RESUME});
}

void LevelPauseView::Ask(const std::string& question) {
  if (questionText) questionText->SetText(question);
  // The menu stays where it is, out of reach of keys and pointer, under the question.
  if (auto* group = menuCard ? menuCard->GetComponent<engine::ui::CanvasGroup>() : nullptr)
    group->SetInteractable(false);
  if (questionCard) questionCard->SetActive(true);
  // The keys and the pad start on the answer that keeps the level (chosen at the next frame:
  // the press that asked is still being handed out).
  _selectFirstOf = questionCard;
}

void LevelPauseView::OpenTutorial() {
  if (!tutorialView) return;
  tutorialView->SetParent(this);
  tutorialView->SetVisible(true);
}

void LevelPauseView::ChildFinished(Zuvo::INode* child) {
  View::ChildFinished(child);
  // Back on the button that opened the panel (at the next frame: the press that closed it is
  // still being handed out).
  const int index = child == tutorialView ? tutorialButtonIndex : optionsButtonIndex;
  if (index < 0 || !IsVisible()) return;
  _selectFirstOf = menuCard;
  _selectIndex = index;
}

bool LevelPauseView::IsAsking() const { return questionCard && questionCard->ActiveSelf(); }

void LevelPauseView::CloseQuestion() {
  const bool wasAsking = IsAsking();
  if (questionCard) questionCard->SetActive(false);
  if (auto* group = menuCard ? menuCard->GetComponent<engine::ui::CanvasGroup>() : nullptr)
    group->SetInteractable(true);
  if (wasAsking) _selectFirstOf = menuCard;
}

void LevelOutcomeView::Play(const std::string& state) {
  _state = state;
  _shownFor = 0;
  const bool shown = state != "Wait";
  SetVisible(shown);
  if (!shown) return;
  const bool won = state == "Win";
  if (title) title->SetText(engine::Localization::Translate(won ? "level_won" : "level_lost"));
  if (prompt) {
    const std::string term = won ? "level_won_prompt" : "level_lost_prompt";
    if (auto* follow = prompt->GetNode()->GetComponent<DevicePrompt>())
      follow->SetTerms(term, term + "_pad", term + "_touch");
    else
      prompt->SetText(engine::Localization::Translate(term));
  }
  if (picture) picture->GetNode()->SetActive(won);
  if (stats) stats->GetNode()->SetActive(won);
  if (winButtons) winButtons->SetActive(won);
  if (lossButtons) lossButtons->SetActive(!won);
  if (lossLine) lossLine->GetNode()->SetActive(!won);
  if (gold) gold->GetNode()->SetActive(won && _goldPaid >= 0);
  _goldShown = -1;
}

void LevelOutcomeView::SetResult(float seconds, int mistakes, const std::string& rank, int goldPaid) {
  const int s = std::max(0, static_cast<int>(seconds));
  if (stats)
    stats->SetText(fmt::format("{0} {1}:{2:02}    {3} {4}    {5} {6}", engine::Localization::Translate("result_time"),
                               s / 60, s % 60, engine::Localization::Translate("result_mistakes"), mistakes,
                               engine::Localization::Translate("result_rank"), rank));
  _goldPaid = goldPaid;
}

void LevelOutcomeView::SetPicture(std::shared_ptr<engine::Sprite> sprite) {
  if (picture) picture->SetSprite(std::move(sprite));
}

void LevelOutcomeView::SetPicture(const std::string& picturePath) {
  if (!picture) return;
  picture->SetSprite(engine::Sprite::Load(picturePath, 1));
}

void LevelOutcomeView::Update() {
  // The unscaled clock: the panel counts even if the game's time were stopped.
  if (_state != "Wait") _shownFor += engine::Time::UnscaledDeltaTime();
  if (_state == "Win" && gold && _goldPaid >= 0) {
    const float k = std::min(1.0f, _shownFor / GOLD_COUNT_TIME);
    const int shown = static_cast<int>(k * static_cast<float>(_goldPaid) + 0.5f);
    if (shown != _goldShown) {  // a new text only when the number changes
      _goldShown = shown;
      gold->SetText("+" + std::to_string(shown));
    }
  }
}
