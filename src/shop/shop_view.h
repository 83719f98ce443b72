#pragma once
// The shop screen, a popup over the map: the shop's name and the player's gold, the stock in
// buy slots (icons, free badges, counts), the bag in sell slots, the selected slot's
// description (or why it cannot be had) and price, an action button (buy or sell) and a leave
// button. The rules are Shop's; this view shows them and feeds it the player's input.
//
// Keys and pad: the directions move between the slots, confirm buys or sells the selected
// slot, cancel leaves. Mouse: a click on a slot selects it, the action button buys or sells,
// the leave button leaves.
//
// The map opens it with Open(waypoint, onClosed) and is told when the player has left; the
// shop changes only the save in memory, so whoever opened it writes the save then.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "audio/music_override.h"
#include "input/i_input_manager.h"
#include "input/input_action.h"
#include "shop/item_db.h"
#include "shop/shop.h"
#include "ui/view.h"

class Save;
class ShopViewItem;
class UnselectableButton;
struct WaypointData;

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

class ShopView : public View {
 public:
  // Set by the builder.
  engine::ui::Text* titleText = nullptr;
  engine::ui::Text* coinsText = nullptr;
  engine::ui::Text* descriptionText = nullptr;
  engine::ui::Text* priceText = nullptr;
  engine::ui::Text* actionText = nullptr;          // "Buy" or "Sell" on the enabled button
  engine::ui::Text* actionTextDisabled = nullptr;  // the same on the greyed one
  engine::Node* itemsBuyRoot = nullptr;
  engine::Node* itemsSellRoot = nullptr;
  engine::Node* buttonAndPriceRoot = nullptr;
  UnselectableButton* buttonBuySell = nullptr;
  UnselectableButton* buttonBuySellDisabled = nullptr;
  UnselectableButton* buttonExit = nullptr;
  std::array<ShopViewItem*, Shop::BUY_SLOTS> itemsToBuy{};
  std::array<ShopViewItem*, Shop::SELL_SLOTS> itemsToSell{};
  // The game's when left unset.
  Save* save = nullptr;
  Zuvo::IInputManager<InputAction>* inputs = nullptr;

  // Opens the shop of `shopName` (a localization term, as a shop waypoint names it) over the
  // view that has the focus. `onClosed` runs once the player has left and the shop is hidden.
  void Open(const std::string& shopName, std::function<void()> onClosed = {});
  void Open(const WaypointData& shopWaypoint, std::function<void()> onClosed = {});
  // Hides the shop and calls back, as the leave button and cancel do.
  void OnExitButton();

  // Rebuilds the stock from the save and shows it, with the gold.
  void RefreshView();
  // The slot whose node took the selection now shows its price and description.
  void OnSelectionChanged(engine::Node* slotObject);
  // The action button: buys or sells the selected slot.
  void BuySellSelected();
  void BuyItem(int index);
  void SellItem(int index);
  // Selects buy slot `index`.
  void Select(int index);
  int GetSellItemCount() const;
  const ItemDB::Item& GetSellItemAt(int index) const;

  // Null until the shop is first opened.
  const Shop* Logic() const { return _shop.get(); }
  const std::string& ShopName() const { return _shopName; }

  // Not in the binder: whoever builds one (the map scene, a development command) holds it.
  void Register() override {}
  void Unregister() override {}

 protected:
  void Start() override;
  void Update() override;
  void OnSetVisible(bool visible) override;

 private:
  Zuvo::MusicOverride _music;
  Save* TheSave() const;
  Zuvo::IInputManager<InputAction>* Inputs() const;
  void Wire();
  void SelectSlot(Shop::Slot slot);
  void ShowSelection();
  void AfterAction(Shop::Result result);

  ItemDB _items;
  std::unique_ptr<Shop> _shop;
  Save* _shopSave = nullptr;  // the save _shop was made for
  std::string _shopName;
  std::function<void()> _onClosed;
  bool _wired = false;
  int64_t _shownFrame = -1;
};
