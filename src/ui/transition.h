#pragma once
// A screen transition: Show covers the screen, Hide uncovers it; the state machine polls the
// two Finished queries every late frame.
namespace Zuvo {

class ITransition {
 public:
  virtual ~ITransition() = default;
  virtual void Show() = 0;
  virtual bool FinishedShow() = 0;
  virtual void Hide() = 0;
  virtual bool FinishedHide() = 0;
};

// The immediate transition: nothing to cover, always finished.
class TransitionNone final : public ITransition {
 public:
  void Show() override {}
  bool FinishedShow() override { return true; }
  void Hide() override {}
  bool FinishedHide() override { return true; }
};

}  // namespace Zuvo
