#include "devtools/cheat_view.h"

#include <algorithm>

#include "base/static_state.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace {
struct CheatViewState {
  CheatView* instance = nullptr;
  std::vector<CheatView::Binding> bindings;
};
CheatViewState& S() {
  static CheatViewState s;
  return s;
}

engine::ui::Selectable* SelectedSelectable() {
  auto* events = engine::ui::EventSystem::Current();
  engine::Node* node = events ? events->CurrentSelectedGameObject() : nullptr;
  return node ? node->GetComponent<engine::ui::Selectable>() : nullptr;
}

// Whether `s` is still an enabled selectable: the object may have gone while the list was shown.
bool StillThere(engine::ui::Selectable* s) {
  const auto& all = engine::ui::Selectable::AllSelectables();
  return s && std::find(all.begin(), all.end(), s) != all.end();
}

engine::ui::Text* LabelOf(engine::Node* node) {
  if (auto* t = node->GetComponent<engine::ui::Text>()) return t;
  for (int i = 0; i < node->ChildCount(); ++i)
    if (auto* t = node->Child(i)->GetComponent<engine::ui::Text>()) return t;
  return nullptr;
}
}  // namespace

CheatView* CheatView::Create(engine::Node* parent) {
  if (!S().instance) {
    engine::Node* node = engine::World::Instantiate("CheatView", parent);
    CheatView* view = node ? node->GetComponent<CheatView>() : nullptr;
    if (!view) engine::Log::Error("The \"CheatView\" template is missing or holds no CheatView.");
    S().instance = view;
  }
  return S().instance;
}

CheatView* CheatView::Get() { return S().instance; }

void CheatView::Bind(std::function<void()> callback, std::string displayName) {
  S().bindings.push_back({std::move(displayName), std::move(callback)});
}

const std::vector<CheatView::Binding>& CheatView::Bindings() { return S().bindings; }

void CheatView::ResetStatics() { S() = CheatViewState{}; }

void CheatView::Show() {
  if (CheatView* view = S().instance) view->SetVisible(true);
}

void CheatView::OnEnable() { S().instance = this; }

void CheatView::OnDestroy() {
  if (S().instance == this) S().instance = nullptr;
  View::OnDestroy();
}

void CheatView::OnSetVisible(bool visible) {
  auto* events = engine::ui::EventSystem::Current();
  if (visible) {
    _previousSelection = SelectedSelectable();
    // The focus goes back to the view that had it (View::Disable hands it to the parent).
    if (focusedView && focusedView != this) SetParent(focusedView);
    if (!_initialized) BuildButtons();
    if (!_buttons.empty() && events) events->SetSelectedGameObject(_buttons.front()->GetNode());
    _shownThisFrame = true;
  } else {
    if (events && StillThere(_previousSelection)) events->SetSelectedGameObject(_previousSelection->GetNode());
    _previousSelection = nullptr;
  }
  if (content) content->SetActive(visible);
}

void CheatView::BuildButtons() {
  _initialized = true;
  if (!content || !buttonPrefab) {
    engine::Log::Error("The cheat view has no content or no button template; it shows no commands.");
    return;
  }
  const auto& bindings = S().bindings;
  for (size_t i = 0; i < bindings.size(); ++i) {
    engine::Node* node = buttonPrefab(content);
    auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) continue;
    node->SetName("Command" + std::to_string(i));
    if (auto* label = LabelOf(node)) label->SetText(bindings[i].displayName);
    button->onClick.Subscribe([this, i] { Run(i); });
    _buttons.push_back(button);
  }
  for (size_t i = 0; i < _buttons.size(); ++i) {
    engine::ui::Navigation& n = _buttons[i]->navigation;
    n.mode = engine::ui::NavigationMode::Explicit;
    n.selectOnUp = i > 0 ? _buttons[i - 1] : nullptr;
    n.selectOnDown = i + 1 < _buttons.size() ? _buttons[i + 1] : nullptr;
    n.selectOnLeft = n.selectOnRight = nullptr;
  }
}

void CheatView::Run(size_t binding) {
  if (!IsVisible()) return;
  // Copied: the command may bind more, which grows the list.
  const std::function<void()> callback = binding < S().bindings.size() ? S().bindings[binding].callback : nullptr;
  if (callback) callback();
  SetVisible(false);
}

void CheatView::Update() {
  // Not on the frame it opened: the key that opened it may still be down.
  if (_shownThisFrame) {
    _shownThisFrame = false;
    return;
  }
  if (IsVisible() &&
      (engine::Input::GetKeyDown(engine::Keys::Escape) || engine::Input::GetPadButtonDown(engine::PadButtons::B)))
    SetVisible(false);
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kCheatViewState{"CheatView", base::StaticState::GAME,
                                                             [] { CheatView::ResetStatics(); }};
