/*
 * Enable arms the page; the first press in a later frame disarms it and calls the parent's
 * ChildFinished.
 */
#include "story/story_page.h"

#include "core/game.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/time.h"

void StoryPage::AddChild(Zuvo::INode*) { engine::Log::Error("A story page has no children."); }
void StoryPage::ChildFinished(Zuvo::INode*) { engine::Log::Error("A story page has no children."); }

void StoryPage::Enable() {
  GetNode()->SetActive(true);
  _interactable = true;
  _shownFrame = engine::Time::FrameCount();
}

void StoryPage::Disable() {
  GetNode()->SetActive(false);
  _interactable = false;
}

void StoryPage::Update() {
  if (!_interactable || engine::Time::FrameCount() == _shownFrame) return;
  Game* game = Game::Get();
  const bool ok = game && game->inputs && game->inputs->GetActionStart(InputAction::UI_OK);
  if (!ok && !engine::Input::GetPointerDown(0)) return;
  // Disarmed before the parent is called. The last page of a sequence stays shown, and further
  // presses on it report nothing until Enable runs again.
  _interactable = false;
  if (_parent) _parent->ChildFinished(this);
}
