#pragma once
// A story told page after page: its direct child objects are the pages, in order. When it is
// enabled it shows the first page alone; a page that reports itself read gives way to the
// next. The last page stays: reading it raises onFinished. The cancel action (Escape, the
// pad's B) either jumps to the last page (the intro goes straight to the hero choice) or
// finishes the story at once (the ending is left).
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "toolkit/inode.h"

namespace engine {
class Node;
}

class StorySequence : public engine::Component, public Zuvo::INode {
 public:
  enum class OnCancel { Nothing, SkipToLast, Finish };
  OnCancel onCancel = OnCancel::SkipToLast;
  engine::Event<> onFinished;
  // Raised each time another page shows.
  engine::Event<> onPageShown;

  int CurrentPageIndex() const { return _currentPageIndex; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  bool IsOnLastPage() const { return _currentPageIndex == PageCount() - 1; }
  void ShowPage(int index);
  void SkipToLast() { ShowPage(PageCount() - 1); }

  // INode
  void SetParent(Zuvo::INode* parent) override { _parent = parent; }
  void AddChild(Zuvo::INode* child) override { (void)child; }
  void Enable() override {}
  void Disable() override {}
  void ChildFinished(Zuvo::INode* child) override;
  void Focus(bool hasFocus) override { (void)hasFocus; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SetPageShown(int index, bool shown);
  std::vector<engine::Node*> _pages;
  int _currentPageIndex = -1;
  Zuvo::INode* _parent = nullptr;
};
