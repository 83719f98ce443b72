#include "ui/page_navigation.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"

void PageNavigation::OnEnable() {
  _pages.clear();
  for (int i = 0; i < GetNode()->ChildCount(); ++i) _pages.push_back(GetNode()->Child(i));
  SetPage(0);
  _openedThisFrame = true;
}

void PageNavigation::SetPage(int index) {
  if (_pages.empty()) return;
  _currentPageIndex = std::clamp(index, 0, PageCount() - 1);
  for (int i = 0; i < PageCount(); ++i) _pages[static_cast<size_t>(i)]->SetActive(i == _currentPageIndex);
}

void PageNavigation::NextPage() {
  if (_currentPageIndex >= PageCount() - 1) {
    if (engine::Node* parent = GetNode()->Parent()) parent->SetActive(false);
    return;
  }
  SetPage(_currentPageIndex + 1);
}

void PageNavigation::Update() {
  if (std::exchange(_openedThisFrame, false)) return;
  const bool ok = inputs && inputs->GetActionStart(InputAction::UI_OK);
  bool pressLeft = false, pressRight = false;
  if (engine::Input::GetPointerDown(0)) {
    const int width = engine::Engine::ScreenSize().x;
    const float viewportX = width > 0 ? engine::Input::PointerPosition().x / static_cast<float>(width) : 0.5f;
    (viewportX < 0.5f ? pressLeft : pressRight) = true;
  }
  if (pressLeft) {
    if (_currentPageIndex > 0) SetPage(_currentPageIndex - 1);
  } else if (pressRight || ok) {
    NextPage();
  }
}
