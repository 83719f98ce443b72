/*
 * Shows a Shop on screen and passes the player's choices to it. Opening reads the item table,
 * makes the Shop if needed, fills the slots and selects the first one. From then on a selected
 * slot goes to Shop::Select and an action to the Shop's buy and sell methods, after which the
 * slots, the navigation links and the description are drawn again from the Shop's answers. The
 * Shop holds the selection that counts, and the event system's focus is brought in line with it.
 */
#include "shop/shop_view.h"

#include <string>

#include "audio/audio_event_manager.h"
#include "audio/music_manager.h"
#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "persistence/save.h"
#include "shop/shop_view_item.h"
#include "ui/unselectable_button.h"
#include "world/waypoint_data.h"

namespace {
constexpr const char* kItemTable = "Items/ItemDB";

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

// A save set on the view goes before the game's own. The result is null when there is neither, and
// callers check for that.
Save* ShopView::TheSave() const {
  if (save) return save;
  Game* game = Game::Get();
  return game ? &game->save : nullptr;
}

Zuvo::IInputManager<InputAction>* ShopView::Inputs() const {
  if (inputs) return inputs;
  Game* game = Game::Get();
  return game ? game->inputs : nullptr;
}

void ShopView::Start() {
  View::Start();
  Wire();
}

void ShopView::Wire() {
  // Both Start and the first opening call this, whichever comes first; without the flag each slot
  // would be subscribed twice.
  if (_wired) return;
  _wired = true;
  // The handler captures the slot's node, and OnSelectionChanged finds the index again by
  // comparing nodes.
  for (ShopViewItem* slot : itemsToBuy)
    if (slot && slot->button)
      slot->button->onSelected.Subscribe([this, node = slot->GetNode()] { OnSelectionChanged(node); });
  for (ShopViewItem* slot : itemsToSell)
    if (slot && slot->button)
      slot->button->onSelected.Subscribe([this, node = slot->GetNode()] { OnSelectionChanged(node); });
  if (buttonBuySell) buttonBuySell->onClick = [this] { BuySellSelected(); };
  // The greyed button takes the same path as the live one, so that the Shop can answer with its
  // refusal.
  if (buttonBuySellDisabled) buttonBuySellDisabled->onClick = [this] { BuySellSelected(); };
  if (buttonExit) buttonExit->onClick = [this] { OnExitButton(); };
}

void ShopView::Open(const WaypointData& shopWaypoint, std::function<void()> onClosed) {
  Open(shopWaypoint.shopName, std::move(onClosed));
}

void ShopView::Open(const std::string& shopName, std::function<void()> onClosed) {
  _shopName = shopName;
  // Replaces the callback of an earlier Open without calling it.
  _onClosed = std::move(onClosed);
  SetText(titleText, engine::Localization::Translate(shopName));
  // Already open: stock and selection start afresh, but the item table is not read again and the
  // music is left alone.
  if (IsVisible()) {
    RefreshView();
    SelectSlot({Shop::Side::Buy, 0});
    return;
  }
  SetVisible(true);
}

void ShopView::OnSetVisible(bool visible) {
  if (visible) {
    // Opened over the view that has the focus: leaving gives it back.
    if (focusedView && focusedView != this) SetParent(focusedView);
    Wire();
    // The table is read at every opening, as the level reads it at every load.
    _items = ItemDB{};
    if (std::optional<engine::Json> table = engine::Resources::LoadJson(kItemTable))
      _items.ReadFrom(*table, "Items/ItemDB.json");
    else
      engine::Log::Error("Items/ItemDB.json is missing or unreadable; the shop has nothing to sell.");
    Save* s = TheSave();
    if (!s) {
      engine::Log::Error("The shop was opened without a save.");
      _shop.reset();
    } else if (!_shop || _shopSave != s) {
      _shop = std::make_unique<Shop>(*s, _items);
      _shopSave = s;
    }
    _shownFrame = engine::Time::FrameCount();  // the press that opened the shop does not also buy
    // The stock has to be rebuilt before a slot is selected, because Select judges the slot by the
    // stock.
    RefreshView();
    SelectSlot({Shop::Side::Buy, 0});
    if (auto* music = Zuvo::MusicManager::Get()) _music.Begin(music->musics.shop);
  } else {
    _music.End();
  }
  if (auto* in = Inputs()) in->ClearInputs();
}

// The order matters: the view is hidden first, then the parent is told, and the callback runs
// last, when a new Open finds the view closed.
void ShopView::OnExitButton() {
  if (!IsVisible()) return;
  SetVisible(false);
  if (_parent) _parent->ChildFinished(this);
  // Taken first: the callback may open the shop again with a new one.
  std::function<void()> onClosed = std::move(_onClosed);
  _onClosed = nullptr;
  if (onClosed) onClosed();
}

// Rebuilds the stock, then brings every slot and link in line with it. It leaves the Shop's
// selected slot alone and does not recompute its price or text, so callers follow it with
// SelectSlot.
void ShopView::RefreshView() {
  if (!_shop) return;
  _shop->Refresh();
  const auto& stock = _shop->ItemsForSale();
  for (int i = 0; i < Shop::BUY_SLOTS; ++i) {
    ShopViewItem* slot = itemsToBuy[static_cast<size_t>(i)];
    if (!slot) continue;
    const bool filled = i < static_cast<int>(stock.size());
    const Shop::ShopItem* entry = filled ? &stock[static_cast<size_t>(i)] : nullptr;
    // An empty slot gets an empty icon path and the default count, which clears what it showed
    // before.
    slot->SetItem(entry ? entry->item.icon : std::string(), entry && entry->free, entry ? entry->count : 1);
    if (slot->button) slot->button->SetInteractable(filled);
  }
  for (int i = 0; i < Shop::SELL_SLOTS; ++i) {
    ShopViewItem* slot = itemsToSell[static_cast<size_t>(i)];
    if (!slot) continue;
    const bool filled = i < _shop->GetSellItemCount();
    slot->SetItem(filled ? _shop->GetSellItemAt(i).icon : std::string(), false, 1);
    if (slot->button) slot->button->SetInteractable(filled);
  }
  // The keys and the pad go where the shop's rules say, never onto an empty slot.
  auto selectableAt = [this](Shop::Slot slot) -> engine::ui::Selectable* {
    if (!_shop->IsFilled(slot)) return nullptr;
    ShopViewItem* item = slot.side == Shop::Side::Buy ? itemsToBuy[static_cast<size_t>(slot.index)]
                                                      : itemsToSell[static_cast<size_t>(slot.index)];
    return item ? item->button : nullptr;
  };
  // Neighbour returns the starting slot when there is nowhere to go; that becomes no link rather
  // than a link to itself.
  auto link = [&](Shop::Slot from, Shop::Move move) {
    const Shop::Slot to = _shop->Neighbour(from, move);
    return to == from ? nullptr : selectableAt(to);
  };
  for (int side = 0; side < 2; ++side) {
    const Shop::Side s = side == 0 ? Shop::Side::Buy : Shop::Side::Sell;
    const int count = s == Shop::Side::Buy ? Shop::BUY_SLOTS : Shop::SELL_SLOTS;
    for (int i = 0; i < count; ++i) {
      ShopViewItem* item =
          s == Shop::Side::Buy ? itemsToBuy[static_cast<size_t>(i)] : itemsToSell[static_cast<size_t>(i)];
      if (!item || !item->button) continue;
      engine::ui::Navigation& nav = item->button->navigation;
      // These links depend on how many slots are filled, so they are set again at each refresh. An
      // empty slot ends up with none, as Neighbour does not move from it.
      nav.mode = engine::ui::NavigationMode::Explicit;
      nav.selectOnLeft = link({s, i}, Shop::Move::Left);
      nav.selectOnRight = link({s, i}, Shop::Move::Right);
      nav.selectOnUp = link({s, i}, Shop::Move::Up);
      nav.selectOnDown = link({s, i}, Shop::Move::Down);
    }
  }
  // Taken from the save itself, so it is right after a purchase or a sale too.
  if (Save* s = TheSave()) SetText(coinsText, std::to_string(s->Gold()));
}

// Selects the slot in the Shop but does not set the focus, so the focus change that led here does
// not start another. A node that matches no slot leaves the Shop's selection as it was.
void ShopView::OnSelectionChanged(engine::Node* slotObject) {
  if (!_shop || !slotObject) return;
  for (int i = 0; i < Shop::BUY_SLOTS; ++i)
    if (itemsToBuy[static_cast<size_t>(i)] && itemsToBuy[static_cast<size_t>(i)]->GetNode() == slotObject)
      _shop->Select(Shop::Slot{Shop::Side::Buy, i});
  for (int i = 0; i < Shop::SELL_SLOTS; ++i)
    if (itemsToSell[static_cast<size_t>(i)] && itemsToSell[static_cast<size_t>(i)]->GetNode() == slotObject)
      _shop->Select(Shop::Slot{Shop::Side::Sell, i});
  ShowSelection();
}

// Selects in the Shop first and moves the focus last. If the focus change calls
// OnSelectionChanged, that only selects the same slot again.
void ShopView::SelectSlot(Shop::Slot slot) {
  if (!_shop) return;
  _shop->Select(slot);
  ShowSelection();
  // Stays null for an index outside the screen's slots, and the focus is then left where it is.
  ShopViewItem* item = nullptr;
  if (slot.index >= 0 && slot.side == Shop::Side::Buy && slot.index < Shop::BUY_SLOTS)
    item = itemsToBuy[static_cast<size_t>(slot.index)];
  if (slot.index >= 0 && slot.side == Shop::Side::Sell && slot.index < Shop::SELL_SLOTS)
    item = itemsToSell[static_cast<size_t>(slot.index)];
  if (auto* events = engine::ui::EventSystem::Current(); events && item) events->SetSelectedGameObject(item->GetNode());
}

void ShopView::Select(int index) { SelectSlot({Shop::Side::Buy, index}); }

void ShopView::ShowSelection() {
  if (!_shop) return;
  const bool shown = _shop->ShowsAction();
  if (buttonAndPriceRoot) buttonAndPriceRoot->SetActive(shown);
  // At most one of the two buttons is active: the live one when the action is allowed, the greyed
  // one when it is not, neither on an empty slot.
  if (buttonBuySell) buttonBuySell->GetNode()->SetActive(shown && _shop->CanAct());
  if (buttonBuySellDisabled) buttonBuySellDisabled->GetNode()->SetActive(shown && !_shop->CanAct());
  const std::string action =
      engine::Localization::Translate(_shop->Selected().side == Shop::Side::Buy ? "shop_buy" : "shop_sell");
  SetText(actionText, action);
  SetText(actionTextDisabled, action);
  SetText(priceText, std::to_string(_shop->Price()));
  const std::string& term = _shop->DescriptionTerm();
  SetText(descriptionText, term.empty() ? std::string() : engine::Localization::Translate(term));
}

void ShopView::BuySellSelected() {
  // The buttons and the OK key both come through here, so neither acts while the view is not
  // interactable.
  if (!_shop || !IsInteractable()) return;
  AfterAction(_shop->BuySellSelected());
}

void ShopView::BuyItem(int index) {
  if (!_shop) return;
  AfterAction(_shop->BuyItem(index));
}

void ShopView::SellItem(int index) {
  if (!_shop) return;
  AfterAction(_shop->SellItem(index));
}

void ShopView::AfterAction(Shop::Result result) {
  if (result == Shop::Result::Bought || result == Shop::Result::Sold) {
    Zuvo::AudioEventManager::PlayEvent("SHOP_BUY");
    RefreshView();
    // The Shop has already chosen where the selection goes, for instance one slot back after the
    // last item was sold; this moves the focus there and redraws the price and text.
    SelectSlot(_shop->Selected());
    return;
  }
  // A refusal keeps the selection, bumps and says why on the description line.
  if (result != Shop::Result::Nothing) Zuvo::AudioEventManager::PlayEvent("SHOP_REFUSE");
  // For want of gold the Shop has just changed its term; with a full bag Select had already set
  // it.
  SetText(descriptionText, engine::Localization::Translate(_shop->DescriptionTerm()));
}

int ShopView::GetSellItemCount() const { return _shop ? _shop->GetSellItemCount() : 0; }

const ItemDB::Item& ShopView::GetSellItemAt(int index) const {
  // Without a Shop the lookup by None still yields a valid, empty record to refer to.
  return _shop ? _shop->GetSellItemAt(index) : _items.Find(ItemID::None);
}

void ShopView::Update() {
  // Nothing is read in the frame the view was opened.
  if (!IsInteractable() || _shownFrame == engine::Time::FrameCount()) return;
  auto* in = Inputs();
  // Cancel is looked at before OK, and each ends the update, so pressing both in one frame only
  // closes the shop.
  if (in && in->GetActionStart(InputAction::UI_CANCEL)) {
    OnExitButton();
    return;
  }
  if (in && in->GetActionStart(InputAction::UI_OK)) {
    BuySellSelected();
    return;
  }
  // A click beside the slots drops the selection: the shop keeps its own and gives it back.
  auto* events = engine::ui::EventSystem::Current();
  // Only a filled slot gets the focus back; with nothing on offer the focus stays empty.
  if (events && !events->CurrentSelectedGameObject() && _shop && _shop->IsFilled(_shop->Selected()))
    SelectSlot(_shop->Selected());
}
