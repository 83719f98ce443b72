#pragma once
// The ending's screen: the closing story page by page. Reading the last page, or cancelling at
// any page, sends EndingFinishedEvent once.
#include "engine/event.h"
#include "ui/view.h"

class StorySequence;

class EndingView : public View {
 public:
  StorySequence* sequence = nullptr;

  void Finish();
  bool IsFinished() const { return _finished; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnSetVisible(bool visible) override;

 private:
  bool _finished = false;
  engine::Event<>::Token _token = 0;
};
