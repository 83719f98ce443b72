#pragma once
// The title screen's menu: the first button starts a new game or continues the one under way,
// the others open the credits or quit. For a moment after it is shown the title ignores keys and
// pad (a press meant for the screen before must not pick an entry); a pointer may still click.
#include <vector>

#include "toolkit/button_id.h"
#include "ui/view.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace Zuvo {
class Menu;
class MenuButton;
}  // namespace Zuvo

class ViewTitle : public View {
 public:
  engine::ui::Text* textNewOrContinue = nullptr;  // label of the first button
  Zuvo::Menu* menu = nullptr;
  engine::ui::CanvasGroup* menuGroup = nullptr;  // lets the menu take input only while the title has the focus
  // The menu's buttons in menu order; a sub-screen that closes hands the selection back to
  // the button that opened it.
  std::vector<Zuvo::MenuButton*> buttons;
  // The sub-screens the menu opens (the credits), each with the id of the button that opens
  // it; they hand the focus back to the title when they close.
  struct SubView {
    Zuvo::ButtonID opener = Zuvo::ButtonID::NONE;
    View* view = nullptr;
  };
  std::vector<SubView> subViews;
  float timeBeforeEnableInput = 2.6f;

  // Names the first button after the save: continue once a game was started.
  void Refresh(bool canContinue);
  // A sub-screen closed: the button that opened it takes the selection again.
  void ChildFinished(Zuvo::INode* child) override;
  // The title is being left: no more keys, pad or pointer on its menu.
  void StopInput();
  bool IsInputDelayed() const { return _remainingTime > 0; }
  // The position of the button that sends `id` in the menu, or -1.
  int IndexOf(Zuvo::ButtonID id) const;
  // The sub-screen the button `id` opens, or null.
  View* SubViewFor(Zuvo::ButtonID id) const;
  bool CanContinue() const { return _canContinue; }

 protected:
  void Start() override;
  void Update() override;
  void OnSetVisible(bool visible) override;
  void OnSetInteractable(bool interactable) override;

 private:
  float _remainingTime = 0;
  bool _canContinue = false;
  bool _stopped = false;
  int _openerIndex = 0;  // the entry selected when the menu last lost the focus
};
