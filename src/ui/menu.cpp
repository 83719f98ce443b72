#include "ui/menu.h"

#include "audio/audio_event.h"
#include "engine/audio/audio_source.h"
#include "engine/node.h"
#include "engine/ui/selectable.h"

namespace Zuvo {

void Menu::Build() {
  _selectables.clear();
  GetNode()->GetComponentsInChildren(_selectables);
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    engine::ui::Navigation nav;
    nav.mode = engine::ui::NavigationMode::Explicit;
    auto link = [&](int j) { return _selectables[static_cast<size_t>(j)]->GetSelectable(); };
    // A lone control has nowhere to go, even in a looping menu.
    engine::ui::Selectable* prev = n > 1 && (i > 0 || loop) ? link(GetPrevIndex(i, n)) : nullptr;
    engine::ui::Selectable* next = n > 1 && (i < n - 1 || loop) ? link(GetNextIndex(i, n)) : nullptr;
    if (vertical) {
      nav.selectOnUp = prev;
      nav.selectOnDown = next;
    } else {
      nav.selectOnLeft = prev;
      nav.selectOnRight = next;
    }
    IZuvoSelectable* item = _selectables[static_cast<size_t>(i)];
    item->GetSelectable()->navigation = nav;
    item->SetSelectionChangeHandler(
        [this](bool isSelected, engine::ui::RectTransform*) { SelectionChanged(isSelected); });
  }
}

void Menu::Start() {
  _source = GetNode()->AddComponent<engine::AudioSource>();
  _source->playOnEnable = false;
  _started = true;
  Build();
  Select(_indexOnStart);
}

void Menu::OnEnable() {
  // The controls below become active only after this runs: they are gathered at the next frame.
  if (_started) _rebuildPending = true;
}

void Menu::Update() {
  if (!_rebuildPending) return;
  _rebuildPending = false;
  Build();
  Select(_indexOnStart);
}

void Menu::Select(int index) {
  if (!_started) {
    _indexOnStart = index;
    return;
  }
  if (_rebuildPending) {  // shown again this frame: the controls are gathered first
    _rebuildPending = false;
    Build();
  }
  if (index < 0 || index >= Count()) return;
  _noNavigationAudio = true;
  _selectables[static_cast<size_t>(index)]->GetSelectable()->Select();
  _noNavigationAudio = false;
}

void Menu::SelectionChanged(bool isSelected) {
  if (!isSelected || _noNavigationAudio || !_source || !navigationAudio) return;
  navigationAudio->Play(_source);
}

}  // namespace Zuvo
