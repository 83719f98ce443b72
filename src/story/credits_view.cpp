/*
 * Closes the credits from the back button or the cancel action, both through Back, which hides the
 * view before it reports to the parent.
 */
#include "story/credits_view.h"

#include "core/game.h"
#include "ui/menu_button.h"

void CreditsView::Start() {
  View::Start();
  if (backButton) _clickToken = backButton->onClick.Subscribe([this] { Back(); });
}

void CreditsView::OnDestroy() {
  if (backButton && _clickToken) backButton->onClick.Unsubscribe(_clickToken);
  View::OnDestroy();
}

void CreditsView::Update() {
  if (!IsInteractable()) return;
  Game* game = Game::Get();
  if (game && game->inputs && game->inputs->GetActionStart(InputAction::UI_CANCEL)) Back();
}

void CreditsView::OnSetVisible(bool shown) {
  if (shown) {
    if (backButton) backButton->Select();
    return;
  }
  // The press that closed the credits must not act again on the title.
  if (Game* game = Game::Get(); game && game->inputs) game->inputs->ClearInputs();
}

void CreditsView::Back() {
  // A call while the view is hidden stops here, so the parent is not told again.
  if (!IsVisible()) return;
  SetVisible(false);
  if (_parent) _parent->ChildFinished(this);
}
