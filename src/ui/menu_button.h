#pragma once
// A menu's button: a click (or submit) sends MenuButtonEvent with its id on the global dispatcher.
#include "engine/math.h"
#include "engine/ui/button.h"
#include "toolkit/button_id.h"

namespace Zuvo {

class MenuButton : public engine::ui::Button {
 public:
  ButtonID eventID = ButtonID::NONE;
  // The pointer over the button selects it, once the pointer moves: a menu that opens under a
  // resting pointer keeps its own first selection (Escape then Return resumes, never quits).
  bool selectOnHover = true;

  // Sends the button's event, unless its id is NONE.
  void Notify();
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Event<>::Token _click = 0;
  // Entered by a pointer that had not moved: it selects when it leaves this position.
  bool _waitingForPointerMove = false;
  engine::Vec2 _restingPointer;
  void SelectOnHover();
};

// Keyboard and pad navigation over the buttons below it: explicit up/down links between the active
// selectables in hierarchy order, looping from the last back to the first, and the first one
// selected when the menu starts (or when it is shown again).
class Menu : public engine::Component {
 public:
  bool loop = true;
  bool vertical = true;

  void Select(int index);
  static int GetNextIndex(int i, int count) { return count <= 0 ? 0 : (i + 1) % count; }
  static int GetPrevIndex(int i, int count) { return count <= 0 ? 0 : (i + count - 1) % count; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Build();
  bool _rebuildPending = false;
  std::vector<engine::ui::Selectable*> _selectables;
  int _indexOnStart = 0;
  bool _started = false;
};

}  // namespace Zuvo
