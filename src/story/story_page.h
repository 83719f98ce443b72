#pragma once
// One page of a story told in pictures (the intro, the ending): a child of a StorySequence.
// While it is shown, the confirm action or a press of the pointer reports it read to its
// sequence, once; the press that brought the page up does not also turn it.
#include <cstdint>

#include "engine/component.h"
#include "toolkit/inode.h"

class StoryPage : public engine::Component, public Zuvo::INode {
 public:
  bool IsInteractable() const { return _interactable; }

  // INode: a page has no children.
  void SetParent(Zuvo::INode* parent) override { _parent = parent; }
  void AddChild(Zuvo::INode* child) override;
  void Enable() override;
  void Disable() override;
  void ChildFinished(Zuvo::INode* child) override;
  void Focus(bool hasFocus) override { (void)hasFocus; }

 protected:
  void Update() override;

 private:
  Zuvo::INode* _parent = nullptr;
  bool _interactable = false;
  int64_t _shownFrame = -1;
};
