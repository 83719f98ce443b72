#pragma once
// How to play: a few pages over the screen that opened it (the title, a level's pause menu).
// Left and right (keys, the pad's stick or shoulders) or the two arrow buttons turn the pages;
// the back button (selected from the start, so confirm presses it), Escape or the pad's B
// closes it, and the screen below takes the focus again.
#include <vector>

#include "audio/music_override.h"
#include "engine/event.h"
#include "input/direction.h"
#include "input/input_action.h"
#include "ui/view.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine
namespace Zuvo {
class MenuButton;
}

class TutorialView : public View {
 public:
  std::vector<engine::Node*> pages;
  Zuvo::MenuButton* backButton = nullptr;
  Zuvo::MenuButton* previousButton = nullptr;
  Zuvo::MenuButton* nextButton = nullptr;
  engine::ui::Text* pageNumberText = nullptr;  // "2 / 4"
  const Zuvo::IInputManager<InputAction>* inputs = nullptr;
  // Where pending presses are cleared on closing, so the one that closed it acts no further.
  Zuvo::IInputManager<InputAction>* inputsToClear = nullptr;

  // Before the game's frame work, so the Escape that closes it is not read again below.
  int ExecutionOrder() const override { return -2000; }

  void Back();
  void ShowPage(int index);
  int CurrentPage() const { return _page; }
  int PageCount() const { return static_cast<int>(pages.size()); }

  // Not in the binder: the title and a level's pause menu each hold one.
  void Register() override {}
  void Unregister() override {}

 protected:
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnSetVisible(bool shown) override;

 private:
  Zuvo::MusicOverride _music;
  int _page = 0;
  Zuvo::Direction4 _lastMove = Zuvo::Direction4::None;
  engine::Event<>::Token _backToken = 0, _previousToken = 0, _nextToken = 0;
};
