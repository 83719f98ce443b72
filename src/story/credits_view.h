#pragma once
// The credits over the title: who made the game and what it is built with. Escape, the pad's B
// or its back button closes it, and the title's menu takes the focus again.
#include "engine/event.h"
#include "ui/view.h"

namespace Zuvo {
class MenuButton;
}

class CreditsView : public View {
 public:
  Zuvo::MenuButton* backButton = nullptr;

  // Before the game's frame work, so the Escape that closes the credits is not read again.
  int ExecutionOrder() const override { return -2000; }

  void Back();

 protected:
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnSetVisible(bool shown) override;

 private:
  engine::Event<>::Token _clickToken = 0;
};
