#pragma once
// The options screen: one previous/next picker per option (the three volumes in steps of 10%,
// the language by its own name, the control layout, zen mode and auto-fill) in a vertical
// menu, and a back button. A change takes effect at once; leaving (back, cancel or confirm)
// writes the save, which holds the options.
//
// Any scene may hold one (scenes::BuildOptionsView): it opens itself on the OPTIONS menu
// button of its scene, over whichever view has the focus, and on leaving gives the focus back
// to that view and tells it that it has finished. Since several scenes hold one, it stays out
// of the view binder.
#include <array>
#include <string>
#include <vector>

#include "input/i_input_manager.h"
#include "input/input_action.h"
#include "toolkit/button_id.h"
#include "toolkit/game_events.h"
#include "ui/list_value_controller.h"
#include "ui/view.h"

class Options;

namespace engine {
class Node;
}
namespace Zuvo {
class Menu;
class MenuButton;
}  // namespace Zuvo
namespace UI {
class ListValueView;
}

class OptionsView : public View {
 public:
  // A list of display strings or terms.
  class StringListModel : public UI::IListModel {
   public:
    std::vector<std::string> names;
    int GetCount() const override { return static_cast<int>(names.size()); }
    std::string GetName(int index) const override {
      return index >= 0 && index < GetCount() ? names[static_cast<size_t>(index)] : std::string();
    }
  };

  // The pickers, top to bottom.
  enum Picker { SOUND, MUSIC, EFFECTS, LANGUAGE, CONTROLS, ZEN, AUTOFILL, PICKER_COUNT };
  static const char* PickerName(Picker p);

  // Set by the builder.
  std::array<UI::ListValueView*, PICKER_COUNT> lists{};
  Zuvo::MenuButton* okButton = nullptr;
  Zuvo::Menu* menu = nullptr;
  // The game's when left unset.
  Options* options = nullptr;
  Zuvo::IInputManager<InputAction>* inputs = nullptr;
  // The menu button that opens the panel while its scene is shown.
  Zuvo::ButtonID openOn = Zuvo::ButtonID::OPTIONS;

  // Shows the panel over the view that has the focus (the same as SetVisible(true)).
  void Open();
  // Writes the options, hides the panel and tells the view it opened over.
  void Back();

  void ChangedSoundLevel(int index);
  void ChangedMusicLevel(int index);
  void ChangedEffectsLevel(int index);
  void ChangedLang(int index);
  void ChangedControls(int index);
  void ChangedZen(int index);
  void ChangedAutoFill(int index);

  // The position of `language` among the languages offered, without regard to case; 0 when
  // it is not there.
  int GetLanguageIndex(const std::string& language) const;
  const StringListModel& Model(Picker p) const { return _models[p]; }
  UI::ListValueController& Controller(Picker p) { return _controllers[p]; }

  // Not in the binder: a title and a level may each hold one.
  void Register() override {}
  void Unregister() override {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnSetVisible(bool visible) override;

 private:
  Options* TheOptions() const;
  Zuvo::IInputManager<InputAction>* Inputs() const;
  void Wire();
  void ShowStoredValues();
  void OnMenuButton(MenuButtonEvent e);

  std::array<StringListModel, PICKER_COUNT> _models;
  std::array<UI::ListValueController, PICKER_COUNT> _controllers;
  std::vector<std::string> _languages;  // the localization's names, in the language list's order
  bool _wired = false;
  bool _listening = false;
  engine::Event<>::Token _okToken = 0;
  int64_t _shownFrame = -1;
  engine::Node* _lastSelected = nullptr;
};
