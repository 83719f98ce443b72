#pragma once
// A paged panel (a tutorial, a story sheet): its direct children are the pages, one shown at a
// time. A pointer press in the left half of the screen turns back (not past the first page);
// one in the right half, or UI_OK, turns forward, and past the last page the panel closes by
// deactivating its parent object. The panel opens on its first page.
#include <vector>

#include "engine/component.h"
#include "input/input_action.h"

class PageNavigation : public engine::Component {
 public:
  // Where UI_OK is read; without it only the pointer turns pages.
  const Zuvo::IInputManager<InputAction>* inputs = nullptr;

  // Clamped to the pages there are.
  void SetPage(int index);
  int CurrentPage() const { return _currentPageIndex; }
  int PageCount() const { return static_cast<int>(_pages.size()); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void NextPage();
  std::vector<engine::Node*> _pages;
  int _currentPageIndex = 0;
  // The press that opened the panel is not also its first page turn.
  bool _openedThisFrame = false;
};
