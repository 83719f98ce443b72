#pragma once
// A sequence of focus-tree nodes: one node at a time is enabled; when it reports finished the
// next one takes over, and after the last one the sequence reports finished to its own parent.
// The sequence does not own its nodes.
#include <vector>

#include "toolkit/inode.h"

namespace Zuvo {

class NodeSequence final : public INode {
 public:
  // Appends them all.
  void SetChildren(const std::vector<INode*>& children);
  // Appends the child without making the sequence its parent (Enable does that).
  void AddChild(INode* child) override;
  void SetParent(INode* parent) override { _parent = parent; }
  // Enables the first node, disables the others and becomes the parent of all of them.
  void Enable() override;
  void Disable() override;
  void ChildFinished(INode* child) override;
  // A sequence never takes the focus itself: logs an error and does nothing.
  void Focus(bool hasFocus) override;

  int CurrentNode() const { return _currentNode; }

 private:
  int _currentNode = 0;
  std::vector<INode*> _nodes;
  INode* _parent = nullptr;
};

}  // namespace Zuvo
