/*
 * Keeps one child page shown at a time and moves on when the current page reports itself read.
 * Pages without a StoryPage are only switched on and off, so they never report.
 */
#include "story/story_sequence.h"

#include "core/game.h"
#include "engine/node.h"
#include "story/story_page.h"

void StorySequence::OnEnable() {
  _pages.clear();
  for (int i = 0; i < GetNode()->ChildCount(); ++i) {
    engine::Node* page = GetNode()->Child(i);
    _pages.push_back(page);
    if (auto* story = page->GetComponent<StoryPage>()) story->SetParent(this);
  }
  // Starts at -1 so that ShowPage(0) is not refused as the page already shown.
  _currentPageIndex = -1;
  for (int i = 0; i < PageCount(); ++i) SetPageShown(i, false);
  ShowPage(0);
}

void StorySequence::SetPageShown(int index, bool shown) {
  engine::Node* page = _pages[static_cast<size_t>(index)];
  if (auto* story = page->GetComponent<StoryPage>()) {
    shown ? story->Enable() : story->Disable();
  } else {
    page->SetActive(shown);
  }
}

void StorySequence::ShowPage(int index) {
  // With no pages, SkipToLast passes -1 and stops here.
  if (index < 0 || index >= PageCount() || index == _currentPageIndex) return;
  if (_currentPageIndex >= 0) SetPageShown(_currentPageIndex, false);
  // Set before onPageShown, so listeners read the new index.
  _currentPageIndex = index;
  SetPageShown(index, true);
  onPageShown.Invoke();
}

void StorySequence::ChildFinished(Zuvo::INode* child) {
  if (_currentPageIndex < 0) return;
  auto* current = _pages[static_cast<size_t>(_currentPageIndex)]->GetComponent<StoryPage>();
  if (static_cast<Zuvo::INode*>(current) != child) return;
  if (IsOnLastPage()) {
    onFinished.Invoke();
  } else {
    ShowPage(_currentPageIndex + 1);
  }
}

void StorySequence::Update() {
  if (onCancel == OnCancel::Nothing) return;
  Game* game = Game::Get();
  if (!game || !game->inputs || !game->inputs->GetActionStart(InputAction::UI_CANCEL)) return;
  if (onCancel == OnCancel::SkipToLast) {
    SkipToLast();
  } else {
    // Raised at each cancel press, so a listener must cope with repeats.
    onFinished.Invoke();
  }
}
