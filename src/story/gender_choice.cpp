/*
 * Keeps which hero is selected and sends it once as PlayEvent. Clicks and the game's input actions
 * both end in Select and Next, so the two share the same guards. _sent freezes the choice after
 * sending, until OnEnable clears it.
 */
#include "story/gender_choice.h"

#include "core/game.h"
#include "engine/node.h"
#include "story/hero_view.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "ui/menu_button.h"

void GenderChoice::Start() {
  View::Start();
  if (heroBoy && heroBoy->selectionButton)
    _boyClick = heroBoy->selectionButton->onClick.Subscribe([this] { SelectBoy(); });
  if (heroGirl && heroGirl->selectionButton)
    _girlClick = heroGirl->selectionButton->onClick.Subscribe([this] { SelectGirl(); });
  if (buttonNext) _nextClick = buttonNext->onClick.Subscribe([this] { Next(); });
}

void GenderChoice::OnDestroy() {
  // A token of 0 means Start made no subscription, so there is nothing to remove.
  if (heroBoy && heroBoy->selectionButton && _boyClick) heroBoy->selectionButton->onClick.Unsubscribe(_boyClick);
  if (heroGirl && heroGirl->selectionButton && _girlClick) heroGirl->selectionButton->onClick.Unsubscribe(_girlClick);
  if (buttonNext && _nextClick) buttonNext->onClick.Unsubscribe(_nextClick);
  View::OnDestroy();
}

void GenderChoice::OnEnable() {
  _selected = nullptr;
  _sent = false;
  if (heroBoy) heroBoy->Select(false);
  if (heroGirl) heroGirl->Select(false);
  if (buttonNext) buttonNext->GetNode()->SetActive(false);
}

void GenderChoice::Select(HeroView* hero) {
  // A missing hero, or a choice already sent, leaves the selection as it is.
  if (!hero || _sent) return;
  _selected = hero;
  if (heroBoy) heroBoy->Select(heroBoy == hero);
  if (heroGirl) heroGirl->Select(heroGirl == hero);
  if (buttonNext) buttonNext->GetNode()->SetActive(true);
}

Gender GenderChoice::Selected() const {
  // The null check matters when heroBoy is unset: two null pointers would compare equal and give
  // Man with nothing chosen.
  if (_selected && _selected == heroBoy) return Gender::Man;
  if (_selected && _selected == heroGirl) return Gender::Woman;
  return Gender::None;
}

void GenderChoice::Next() {
  const Gender gender = Selected();
  if (gender == Gender::None || _sent) return;
  _sent = true;
  Zuvo::EventDispatcher::Global().Send(PlayEvent{gender});
}

void GenderChoice::Update() {
  Game* game = Game::Get();
  if (!game || !game->inputs || !heroBoy || !heroGirl || _sent) return;
  // Whichever figure stands further left on screen is the left one, however the page is laid out.
  const bool boyLeft = heroBoy->ScreenX() <= heroGirl->ScreenX();
  HeroView* left = boyLeft ? heroBoy : heroGirl;
  HeroView* right = boyLeft ? heroGirl : heroBoy;
  auto* in = game->inputs;
  // The stick chooses once each time it is pushed to a side.
  const Zuvo::Direction4 move = in->GetMove4Direction();
  // Only a change of direction counts: None, Left, Left selects on the second frame and not on the
  // third.
  const bool pushed = move != _lastMove;
  _lastMove = move;
  if (in->GetActionStart(InputAction::LEFT) || (pushed && move == Zuvo::Direction4::Left)) Select(left);
  if (in->GetActionStart(InputAction::RIGHT) || (pushed && move == Zuvo::Direction4::Right)) Select(right);
  // Read after the sides, so a direction and a confirm in the same frame send the newly selected
  // hero.
  if (in->GetActionStart(InputAction::UI_OK)) Next();
}
