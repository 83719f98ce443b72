/*
 * Connects the option pickers to the stored options; a picker's model, controller and list view
 * share one index. Wire fills the lists and subscribes the handlers once, and each opening then
 * loads the stored values into the controllers. A changed index goes through its handler into the
 * options at once, while Back saves them, hides the panel and tells the parent view.
 */
#include "options/options_view.h"

#include <fmt/format.h>

#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "persistence/options.h"
#include "toolkit/event_dispatcher.h"
#include "ui/list_value_view.h"
#include "ui/menu.h"
#include "ui/menu_button.h"

namespace {
// Ignores case for the letters A to Z only; other bytes must be equal. "EN" matches "en", but
// "en-US" does not. The sizes are compared first because std::equal reads as many characters from
// `b` as `a` has.
bool SameLetters(const std::string& a, const std::string& b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}
}  // namespace

const char* OptionsView::PickerName(Picker p) {
  static const char* const names[] = {"Sound", "Music", "Effects", "Language", "Controls", "Zen", "AutoFill"};
  return p >= 0 && p < PICKER_COUNT ? names[p] : "";
}

// Options set on the view itself go before the game's. The result is null when there is neither,
// so callers test it.
Options* OptionsView::TheOptions() const {
  if (options) return options;
  Game* game = Game::Get();
  return game ? &game->options : nullptr;
}

Zuvo::IInputManager<InputAction>* OptionsView::Inputs() const {
  if (inputs) return inputs;
  Game* game = Game::Get();
  return game ? game->inputs : nullptr;
}

void OptionsView::Start() {
  View::Start();
  Wire();
}

void OptionsView::Wire() {
  // Both Start and the first opening call this, in either order; the flag keeps the handlers from
  // being subscribed twice.
  if (_wired) return;
  _wired = true;
  for (Picker p : {SOUND, MUSIC, EFFECTS}) {
    _models[p].names.clear();
    // The list index is the level itself: entry 3 reads 30%, and both ends are included.
    for (int level = 0; level <= Options::MAX_SOUND_LEVEL; ++level)
      _models[p].names.push_back(fmt::format("{0}%", level * 10));
  }
  _languages = engine::Localization::Languages();
  _models[LANGUAGE].names.clear();
  for (const std::string& language : _languages)
    _models[LANGUAGE].names.push_back(engine::Localization::DisplayName(language));
  _models[CONTROLS].names = {"CONTROLS_PAD_PHONE", "CONTROLS_TOUCH_TABLET"};
  _models[ZEN].names = {"OFF", "ON"};
  _models[AUTOFILL].names = {"OFF", "ON"};

  // Must keep the order of Picker, since the same `p` picks the handler, controller, model and
  // list.
  void (OptionsView::*const handlers[PICKER_COUNT])(int) = {
      &OptionsView::ChangedSoundLevel, &OptionsView::ChangedMusicLevel, &OptionsView::ChangedEffectsLevel,
      &OptionsView::ChangedLang,       &OptionsView::ChangedControls,   &OptionsView::ChangedZen,
      &OptionsView::ChangedAutoFill};
  for (int p = 0; p < PICKER_COUNT; ++p) {
    auto handler = handlers[p];
    _controllers[p].onIndexChanged.Subscribe([this, handler](int index) { (this->*handler)(index); });
    _controllers[p].SetModel(&_models[p]);
    _controllers[p].SetView(lists[p]);
  }
  if (okButton) _okToken = okButton->onClick.Subscribe([this] { Back(); });
  ShowStoredValues();
}

void OptionsView::OnDestroy() {
  // The pickers' rows go before this component is freed; let go of them while they still exist.
  for (auto& controller : _controllers) controller.SetView(nullptr);
  if (okButton && _okToken) okButton->onClick.Unsubscribe(_okToken);
  View::OnDestroy();
}

void OptionsView::OnEnable() {
  // The flag pairs each AddListener with one RemoveListener, even if enabling or disabling is
  // repeated.
  if (_listening) return;
  _listening = true;
  Zuvo::EventDispatcher::Global().AddListener(this, &OptionsView::OnMenuButton);
}

void OptionsView::OnDisable() {
  if (!_listening) return;
  _listening = false;
  Zuvo::EventDispatcher::Global().RemoveListener(this, &OptionsView::OnMenuButton);
}

void OptionsView::OnMenuButton(MenuButtonEvent e) {
  // Without the second test a panel with no opening button set would open on an event that carries
  // NONE.
  if (e.id == openOn && openOn != Zuvo::ButtonID::NONE) Open();
}

void OptionsView::Open() { SetVisible(true); }

void OptionsView::ShowStoredValues() {
  const Options* o = TheOptions();
  if (!o) return;
  _controllers[SOUND].SetIndex(o->SavedSoundLevel());
  _controllers[MUSIC].SetIndex(o->MusicLevel());
  _controllers[EFFECTS].SetIndex(o->EffectsLevel());
  _controllers[LANGUAGE].SetIndex(GetLanguageIndex(o->SavedLanguage()));
  _controllers[CONTROLS].SetIndex(o->Controls());
  _controllers[ZEN].SetIndex(o->IsZen() ? 1 : 0);
  _controllers[AUTOFILL].SetIndex(o->IsAutoFill() ? 1 : 0);
}

void OptionsView::OnSetVisible(bool visible) {
  if (visible) {
    // Opened over the view that has the focus: closing gives it back (the focus moves to this
    // view right after this call).
    if (focusedView && focusedView != this) SetParent(focusedView);
    Wire();
    ShowStoredValues();
    _shownFrame = engine::Time::FrameCount();  // the press that opened the panel does not also close it
    _lastSelected = nullptr;
    if (menu) menu->Select(SOUND);
  }
  // Runs on showing and hiding alike, so the press behind the change is not passed on to the view
  // that takes over.
  if (auto* in = Inputs()) in->ClearInputs();
}

void OptionsView::Update() {
  if (!IsInteractable() || _shownFrame == engine::Time::FrameCount()) return;
  if (auto* in = Inputs();
      in && (in->GetActionStart(InputAction::UI_CANCEL) || in->GetActionStart(InputAction::UI_OK))) {
    // Cancel and OK do the same: the handlers have already applied each change, so neither takes
    // anything back.
    Back();
    return;
  }
  // A click beside the controls drops the selection: the keys and the pad get it back.
  auto* events = engine::ui::EventSystem::Current();
  if (!events) return;
  engine::Node* selected = events->CurrentSelectedGameObject();
  if (!selected) {
    if (_lastSelected && _lastSelected->ActiveInHierarchy()) events->SetSelectedGameObject(_lastSelected);
    return;
  }
  // Only the lists and the OK button are remembered, so a selection elsewhere is not what gets
  // restored.
  for (UI::ListValueView* list : lists)
    if (list && list->GetNode() == selected) _lastSelected = selected;
  if (okButton && okButton->GetNode() == selected) _lastSelected = selected;
}

void OptionsView::Back() {
  // A repeated call on a hidden panel neither saves nor reports to the parent again.
  if (!IsVisible()) return;
  if (Options* o = TheOptions()) o->Save();
  SetVisible(false);
  if (_parent) _parent->ChildFinished(this);
}

void OptionsView::ChangedSoundLevel(int index) {
  if (Options* o = TheOptions()) o->SetSavedSoundLevel(index);
}

void OptionsView::ChangedMusicLevel(int index) {
  if (Options* o = TheOptions()) o->SetMusicLevel(index);
}

void OptionsView::ChangedEffectsLevel(int index) {
  if (Options* o = TheOptions()) o->SetEffectsLevel(index);
}

void OptionsView::ChangedLang(int index) {
  Options* o = TheOptions();
  // The index is checked because the engine may offer no languages, which leaves nothing to look
  // up.
  if (o && index >= 0 && index < static_cast<int>(_languages.size()))
    o->SetSavedLanguage(_languages[static_cast<size_t>(index)]);
}

void OptionsView::ChangedControls(int index) {
  if (Options* o = TheOptions()) o->SetControls(index);
}

void OptionsView::ChangedZen(int index) {
  // Index 1 is the "ON" entry that Wire puts second in the list.
  if (Options* o = TheOptions()) o->SetZen(index == 1);
}

void OptionsView::ChangedAutoFill(int index) {
  if (Options* o = TheOptions()) o->SetAutoFill(index == 1);
}

int OptionsView::GetLanguageIndex(const std::string& language) const {
  // Before Wire has run `_languages` is still empty, so the engine's list is searched. A language
  // not offered falls back to index 0.
  const std::vector<std::string>& offered = _wired ? _languages : engine::Localization::Languages();
  for (size_t i = 0; i < offered.size(); ++i)
    if (SameLetters(offered[i], language)) return static_cast<int>(i);
  return 0;
}
