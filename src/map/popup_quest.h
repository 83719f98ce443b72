#pragma once
// The quest offer: the quest's level name and its condition, and two buttons, accept and
// decline. Left and right (or up and down) move the choice between them, confirm takes the
// chosen one, cancel declines, and a click takes the button clicked. Accepting counts once while
// the popup is shown; declining hides it. Either way the press is used up (the inputs cleared).
#include <functional>
#include <string>

#include "audio/dialog_music_mix.h"
#include "input/i_input_manager.h"
#include "input/input_action.h"
#include "ui/view.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class PopupQuest : public View {
 public:
  engine::ui::Button* acceptButton = nullptr;
  engine::ui::Button* refuseButton = nullptr;
  engine::ui::Image* acceptHighlight = nullptr;  // shown while the choice is on accept
  engine::ui::Image* refuseHighlight = nullptr;
  engine::ui::Text* levelNameText = nullptr;
  engine::ui::Text* conditionText = nullptr;
  // Where the keys and pad are read while the popup is shown; without it, only clicks and calls.
  Zuvo::IInputManager<InputAction>* inputs = nullptr;

  // Called once the buttons exist: clicks accept or decline.
  void Wire();
  void Setup(const std::string& levelName, const std::string& condition, std::function<void()> onAccept,
             std::function<void()> onRefuse);
  void OnAccept();
  void OnRefuse();
  void SelectAccept(bool accept);
  bool IsAcceptSelected() const { return _acceptSelected; }
  const std::string& LevelName() const { return _levelName; }
  const std::string& Condition() const { return _condition; }

 protected:
  void Update() override;
  void OnSetVisible(bool visible) override;
  Zuvo::DialogMusicMix _musicMix;

 private:
  void UseUpInputs();
  std::function<void()> _onAccept;
  std::function<void()> _onRefuse;
  std::string _levelName;
  std::string _condition;
  bool _accepted = false;
  bool _acceptSelected = true;
  // The press that opened the popup is not also taken as its answer.
  long long _shownFrame = -1;
};
