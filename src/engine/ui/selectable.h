#pragma once
// A control that can hold the UI selection: interactable or not (a canvas group above can veto),
// explicit navigation links to its neighbours, and a colour tint of its target graphic for the
// normal, highlighted (pointer over), pressed, selected and disabled states.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Graphic;
}

namespace engine::ui {

class Selectable;

enum class NavigationMode { None, Explicit };

struct Navigation {
  NavigationMode mode = NavigationMode::Explicit;
  Selectable* selectOnUp = nullptr;
  Selectable* selectOnDown = nullptr;
  Selectable* selectOnLeft = nullptr;
  Selectable* selectOnRight = nullptr;
};

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  ~Selectable() override;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on);
  // Its own flag and every canvas group above.
  bool IsInteractable() const;

  Navigation navigation;
  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  // Tinted by the state; a graphic on the same node when left unset.
  Graphic* targetGraphic = nullptr;

  // Makes this the event system's selected object.
  void Select();
  bool IsSelected() const;
  bool IsPointerInside() const { return _pointerInside; }
  bool IsPressed() const { return _pointerDown && _pointerInside && IsInteractable(); }
  SelectionState CurrentSelectionState() const;

  virtual Selectable* FindSelectableOnLeft() const;
  virtual Selectable* FindSelectableOnRight() const;
  virtual Selectable* FindSelectableOnUp() const;
  virtual Selectable* FindSelectableOnDown() const;

  // Every enabled selectable, in enabling order.
  static const std::vector<Selectable*>& AllSelectables();

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnMove(AxisEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;  // keeps the tint in step with canvas groups and selection
  virtual void DoStateTransition(SelectionState state);
  void Navigate(AxisEventData& e, Selectable* target);

 private:
  bool _interactable = true;
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _hasSelection = false;
  void RefreshState() { DoStateTransition(CurrentSelectionState()); }
};

}  // namespace engine::ui
