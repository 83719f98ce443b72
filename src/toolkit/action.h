#pragma once
// One step of a scripted sequence: Play starts it, Update advances it and reports when done.
namespace Zuvo {

class IAction {
 public:
  virtual ~IAction() = default;
  virtual void Play() = 0;
  // True when the step is done.
  virtual bool Update(float dt) = 0;
};

}  // namespace Zuvo
