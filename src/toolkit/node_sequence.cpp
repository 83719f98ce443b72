#include "toolkit/node_sequence.h"

#include "engine/log.h"

namespace Zuvo {

void NodeSequence::SetChildren(const std::vector<INode*>& children) {
  for (INode* child : children) AddChild(child);
}

void NodeSequence::AddChild(INode* child) {
  if (child) _nodes.push_back(child);
}

void NodeSequence::Enable() {
  _currentNode = 0;
  for (size_t i = 0; i < _nodes.size(); ++i) {
    if (i == 0)
      _nodes[i]->Enable();
    else
      _nodes[i]->Disable();
    _nodes[i]->SetParent(this);
  }
}

void NodeSequence::Disable() {
  if (_currentNode >= 0 && _currentNode < static_cast<int>(_nodes.size())) _nodes[_currentNode]->Disable();
}

void NodeSequence::ChildFinished(INode* child) {
  (void)child;
  if (_nodes.empty()) return;
  if (_currentNode >= static_cast<int>(_nodes.size()) - 1) {
    if (_parent) _parent->ChildFinished(this);
    return;
  }
  _nodes[_currentNode]->Disable();
  ++_currentNode;
  _nodes[_currentNode]->Enable();
}

void NodeSequence::Focus(bool hasFocus) {
  (void)hasFocus;
  engine::Log::Error("A node sequence cannot take the focus.");
}

}  // namespace Zuvo
