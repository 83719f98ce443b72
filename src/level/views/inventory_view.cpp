/*
 * Fills the slots from a data source, keeps one slot selected and passes uses to a handler. Init
 * stores both and has to come first, since without a source the panel reads as empty and UseSlot
 * does nothing. Keys read in Update and pointer events on the slot buttons both end in Select and
 * UseSlot, which either calls the handler or starts the refusal shake. Select redraws the texts
 * through Refresh.
 */
#include "level/views/inventory_view.h"

#include <algorithm>

#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {
constexpr engine::Color USABLE{1, 1, 1, 1};
constexpr engine::Color GREYED{0.45f, 0.45f, 0.45f, 0.8f};
constexpr engine::Color USE_ON{1.0f, 0.84f, 0.35f, 1};
constexpr engine::Color USE_OFF{0.55f, 0.52f, 0.48f, 1};
constexpr float REFUSAL_TIME = 0.3f;
}  // namespace

void InventoryView::Init(IInventoryViewDataSource* dataSource, IInventoryViewHandler* handler) {
  _source = dataSource;
  _handler = handler;
  for (int i = 0; i < SLOTS; ++i) {
    const std::string icon = _source ? _source->GetItemSprite(i) : "";
    if (slotIcons[i]) {
      slotIcons[i]->GetNode()->SetActive(!icon.empty());
      if (!icon.empty()) {
        slotIcons[i]->SetSprite(engine::Sprite::Load(icon, 1));
        slotIcons[i]->SetEnabled(slotIcons[i]->GetSprite() != nullptr);  // no blank box for missing art
        slotIcons[i]->SetColor(_source->CanItemBeUsed(i) ? USABLE : GREYED);
      }
    }
  }
  SelectFirstItem();
}

void InventoryView::Select(int slot) {
  // Clamping keeps the index valid for slotFrames, but it may still lie past the item count.
  _selected = std::clamp(slot, 0, SLOTS - 1);
  Refresh();
}

void InventoryView::Refresh() {
  const int count = _source ? _source->GetItemCount() : 0;
  std::string name = engine::Localization::Translate("inventory_empty");
  // With three items, selecting slot 4 shows the empty name and no description; the longer text is
  // for a bag with nothing in it.
  std::string description = count == 0 ? engine::Localization::Translate("inventory_empty_desc") : "";
  bool usable = false;
  if (_source && _selected >= 0 && _selected < count) {
    _source->GetItemTexts(_selected, name, description);
    usable = _source->CanItemBeUsed(_selected);
    // Replaces the item's own description but keeps its name, so the player sees which item is
    // refused.
    if (!usable) description = engine::Localization::Translate("item_not_available");
  }
  if (nameText) nameText->SetText(name);
  if (descriptionText) descriptionText->SetText(description);
  if (useText) useText->SetColor(usable ? USE_ON : USE_OFF);
  if (selection) {
    selection->GetNode()->SetActive(_selected >= 0);
    if (_selected >= 0 && slotFrames[_selected]) {
      auto* frame = slotFrames[_selected]->GetNode()->GetComponent<engine::ui::RectTransform>();
      if (auto* rect = selection->GetNode()->GetComponent<engine::ui::RectTransform>(); rect && frame)
        rect->SetAnchoredPosition(frame->AnchoredPosition());
    }
  }
}

void InventoryView::UseSlot(int slot) {
  if (!IsInteractable() || !_source || !_handler) return;
  if (slot >= 0 && slot < _source->GetItemCount() && _source->CanItemBeUsed(slot)) {
    _handler->UseItem(slot);
  } else {
    _refusedFor = REFUSAL_TIME;  // the band shakes: nothing to use here
  }
}

void InventoryView::UseCurrent() { UseSlot(_selected); }

void InventoryView::OnSetVisible(bool visible) {
  _openedThisFrame = visible;
  if (Game* game = Game::Get(); game && game->inputs) game->inputs->ClearInputs();
  // Hiding drops the selection, so there is none until Select or Init runs again; the keys in
  // Update treat -1 as a start at slot 0.
  if (!visible) _selected = -1;
}

void InventoryView::Update() {
  // Runs before the input check, so a shake under way can still end at x 0 when the panel no
  // longer takes input.
  if (_refusedFor > 0) {
    _refusedFor = std::max(0.0f, _refusedFor - engine::Time::UnscaledDeltaTime());
    // The sign flips every 0.025 s: 0.26 s left gives 10, even, so -8; 0.24 s gives 9, odd, so 8.
    // At 0 the text returns to x 0.
    if (useText) {
      if (auto* rect = useText->GetNode()->GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(
            {_refusedFor > 0 ? ((static_cast<int>(_refusedFor * 40) & 1) ? 8.0f : -8.0f) : 0, -150});
    }
  }
  if (!IsInteractable()) return;
  if (_openedThisFrame) {  // the key that opened the panel does not also close it
    _openedThisFrame = false;
    return;
  }
  Game* game = Game::Get();
  if (!game || !game->inputs) return;
  auto* in = game->inputs;
  if (in->GetActionStart(InputAction::UI_CANCEL) || in->GetActionStart(InputAction::INVENTORY)) {
    Close();
    return;
  }
  bool first = false;
  if (in->GetActionRepeated(InputAction::RIGHT, first)) {
    Select(_selected < 0 ? 0 : (_selected + 1) % SLOTS);
  } else if (in->GetActionRepeated(InputAction::LEFT, first)) {
    // Adding SLOTS - 1 steps left without going negative: from slot 0, 4 % 5 selects slot 4.
    Select(_selected < 0 ? 0 : (_selected + SLOTS - 1) % SLOTS);
  } else if (in->GetActionStart(InputAction::GRID_FILL) || in->GetActionStart(InputAction::UI_OK)) {
    if (_selected < 0) {
      SelectFirstItem();
    } else {
      UseCurrent();
    }
  }
}

void InventorySlotButton::OnPointerEnter(engine::ui::PointerEventData& e) {
  Button::OnPointerEnter(e);
  if (view && view->IsInteractable()) view->Select(slot);
}

void InventoryView::Close() {
  if (IsInteractable() && _handler) _handler->UseItem(-1);
}

void InventorySlotButton::OnPointerClick(engine::ui::PointerEventData& e) {
  if (view && view->IsInteractable()) {
    // Selecting first brings up this item's texts, so a refused click already shows why.
    view->Select(slot);
    view->UseSlot(slot);
  }
}
