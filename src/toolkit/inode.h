#pragma once
// A node of the input-focus tree: views and sequences pass the focus along a parent chain.
namespace Zuvo {

class INode {
 public:
  virtual ~INode() = default;
  virtual void SetParent(INode* parent) = 0;
  virtual void AddChild(INode* child) = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void ChildFinished(INode* child) = 0;
  virtual void Focus(bool hasFocus) = 0;
};

}  // namespace Zuvo
