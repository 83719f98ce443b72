#pragma once
// The development commands on screen: one button per bound command, in the order they were
// bound, under `content`. A click (or submit) runs the command, then hides the list; Escape or
// pad B hides it without running anything. Shown, it takes the input focus and the selection
// from whatever had them, and gives both back when hidden. The buttons are made on the first
// showing, so commands bound after that get none.
//
// One view at a time: Create copies the "CheatView" template once, and the enabled view is the
// one Show reaches. The shipped game binds nothing and builds no view.
#include <functional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/scene.h"
#include "ui/view.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Selectable;
}  // namespace ui
}  // namespace engine

class CheatView : public View {
 public:
  struct Binding {
    std::string displayName;
    std::function<void()> callback;
  };

  // Makes one command button under `content`: a node holding an engine::ui::Button, with a
  // Text on it or on a child for the command's name.
  engine::PrefabBuilder buttonPrefab;
  engine::Node* content = nullptr;
  // Raised with the new visibility at every change (the View's onSetVisible).
  engine::Event<bool>& VisibilityChanged() { return onSetVisible; }

  // The view, copied from the "CheatView" template under `parent` when there is none yet.
  static CheatView* Create(engine::Node* parent);
  static CheatView* Get();
  static void Bind(std::function<void()> callback, std::string displayName);
  static const std::vector<Binding>& Bindings();
  static void ResetStatics();

  // Shows the view there is, if any.
  static void Show();

  const std::vector<engine::ui::Button*>& Buttons() const { return _buttons; }
  bool Initialized() const { return _initialized; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnSetVisible(bool visible) override;
  void Update() override;

 private:
  void BuildButtons();
  void Run(size_t binding);

  engine::ui::Selectable* _previousSelection = nullptr;
  std::vector<engine::ui::Button*> _buttons;
  bool _initialized = false;
  bool _shownThisFrame = false;
};
