// The shop's rules on the shipped item table: the stock and its order, buying, refusals, the
// two upgrades, free rewards, selling, and where the selection goes.
#include "shop/shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/achievements.h"
#include "base/static_state.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "persistence/save.h"
#include "persistence/save_folder.h"

namespace {

using Side = Shop::Side;
using Slot = Shop::Slot;
using Move = Shop::Move;
using Result = Shop::Result;

ItemDB ShippedItems() {
  std::string text;
  EXPECT_TRUE(engine::ReadWholeFile(NONOQUEST_SOURCE_DIR "/content/Items/ItemDB.json", text));
  ItemDB db;
  EXPECT_TRUE(db.ReadFrom(engine::Json::parse(text), "Items/ItemDB.json"));
  return db;
}

// The entries as "Name", "Name free xN".
std::vector<std::string> Stock(const Shop& shop) {
  std::vector<std::string> out;
  for (const Shop::ShopItem& e : shop.ItemsForSale()) {
    std::string s = ItemName(e.item.id);
    if (e.free) s += " free x" + std::to_string(e.count);
    out.push_back(s);
  }
  return out;
}

std::vector<ItemID> Bag(const Save& save) { return save.GetInventoryCopy().Items(); }

// A save in a data folder of its own (the achievements' record is written beside it), and a
// shop open on it.
class ShopTest : public SaveFolder {
 protected:
  void SetUp() override {
    SaveFolder::SetUp();
    engine::Log::SetConsoleEnabled(false);
    Save::Init();
    items = ShippedItems();
  }
  void TearDown() override {
    base::StaticState::ResetAll();
    SaveFolder::TearDown();
  }
  void Carry(std::vector<ItemID> carried) {
    InventoryList bag = save.GetInventoryCopy();
    for (ItemID id : carried) bag.Add(id);
    save.SetInventory(bag);
  }
  Shop& Open() {
    shop.Refresh();
    shop.Select(0);
    return shop;
  }

  Save save;
  ItemDB items;
  Shop shop{save, items};
};

constexpr int kUpgrade = 5;  // the upgrade's place, after the five items

TEST_F(ShopTest, TheStockIsTheFiveItemsTheUpgradeWhileOneIsLeftThenOneFreeEntryPerRewardKind) {
  struct Case {
    const char* name;
    int upgradesBought;
    std::vector<ItemID> rewards;
    std::vector<std::string> stock;
  };
  const std::vector<std::string> goods = {"HeartHalf", "Heart", "Ice", "Fire", "Thunder"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = goods;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"new save", 0, {}, with({"AdditionalHeart"})},
      {"one upgrade bought", 1, {}, with({"AdditionalHeart"})},
      {"both bought", 2, {}, goods},
      // Rewards in the items' order whatever order they came in; an upgrade reward is never given.
      {"rewards",
       0,
       {ItemID::Thunder, ItemID::Ice, ItemID::AdditionalHeart, ItemID::HeartHalf, ItemID::Ice},
       with({"AdditionalHeart", "HeartHalf free x1", "Ice free x2", "Thunder free x1"})},
      {"rewards, no upgrade left", 2, {ItemID::Heart}, with({"Heart free x1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save s;
    s.numMaxLifeItems = c.upgradesBought;
    for (ItemID id : c.rewards) s.AddReward(id);
    Shop open(s, items);
    open.Refresh();
    EXPECT_EQ(Stock(open), c.stock);
  }
  // The content's prices, as the shop reads them.
  Open();
  std::vector<int> prices;
  for (const Shop::ShopItem& e : shop.ItemsForSale()) prices.push_back(e.item.GetPrice());
  EXPECT_EQ(prices, (std::vector<int>{10, 25, 30, 40, 50, 450}));
}

TEST_F(ShopTest, BuyingTakesTheGoldPutsTheItemInTheBagAndLeavesTheFileAlone) {
  save.SetGold(100);
  Carry({ItemID::Fire});
  Open();
  shop.Select(Slot{Side::Buy, 1});
  EXPECT_EQ(shop.Price(), 25);
  EXPECT_EQ(shop.DescriptionTerm(), "item_heart_shop");
  EXPECT_TRUE(shop.CanAct());
  EXPECT_TRUE(shop.ShowsAction());

  EXPECT_EQ(shop.BuySellSelected(), Result::Bought);
  EXPECT_EQ(save.Gold(), 75);
  EXPECT_EQ(Bag(save), (std::vector<ItemID>{ItemID::Fire, ItemID::Heart}));
  EXPECT_EQ(shop.Selected(), (Slot{Side::Buy, 1}));  // the entry is still there
  EXPECT_EQ(shop.GetSellItemCount(), 2);
  EXPECT_EQ(shop.GetSellItemAt(1).id, ItemID::Heart);
  // The save reaches the disk when the shop is left, not at each purchase.
  EXPECT_EQ(Bytes("save.json"), "<none>");
}

TEST_F(ShopTest, WantOfGoldAndAFullBagAreRefusedAndChangeNothing) {
  save.SetGold(20);
  Open();
  shop.Select(Slot{Side::Buy, 2});  // ice, 30
  EXPECT_FALSE(shop.CanAct());
  EXPECT_EQ(shop.BuySellSelected(), Result::NoMoney);
  EXPECT_EQ(shop.DescriptionTerm(), Shop::TERM_NO_MONEY);
  EXPECT_EQ(shop.BuyItem(2), Result::NoMoney);
  EXPECT_EQ(save.Gold(), 20);
  EXPECT_TRUE(Bag(save).empty());

  // Five carried items: the items are refused (and say why when selected), the upgrade is not.
  save.SetGold(1000);
  Carry({ItemID::Heart, ItemID::Heart, ItemID::Heart, ItemID::Heart, ItemID::Heart});
  shop.Select(Slot{Side::Buy, 2});
  EXPECT_EQ(shop.DescriptionTerm(), Shop::TERM_INVENTORY_FULL);
  EXPECT_TRUE(shop.CanAct());  // the button keeps its state: the gold is there
  EXPECT_EQ(shop.BuySellSelected(), Result::BagFull);
  EXPECT_EQ(save.Gold(), 1000);
  shop.Select(Slot{Side::Buy, kUpgrade});
  EXPECT_EQ(shop.DescriptionTerm(), "item_additionalheart_shop");
  EXPECT_EQ(shop.BuySellSelected(), Result::Bought);
  EXPECT_EQ(save.Gold(), 550);
  EXPECT_EQ(save.MaxLife(), 8);
  EXPECT_EQ(Bag(save).size(), 5u);
}

TEST_F(ShopTest, TheTwoUpgradesAreSoldOnceEachUpToTenLifePoints) {
  save.SetGold(2000);
  Open();
  EXPECT_EQ(save.MaxLife(), 6);
  EXPECT_EQ(shop.BuyItem(kUpgrade), Result::Bought);
  EXPECT_EQ(save.MaxLife(), 8);
  EXPECT_EQ(shop.Selected(), (Slot{Side::Buy, kUpgrade}));  // the second is still for sale
  EXPECT_FALSE(Achievements::IsUnlocked("MAX_HEART"));
  EXPECT_EQ(shop.BuyItem(kUpgrade), Result::Bought);
  EXPECT_EQ(save.MaxLife(), 10);
  EXPECT_EQ(save.Gold(), 1100);
  EXPECT_TRUE(Achievements::IsUnlocked("MAX_HEART"));  // checked at the purchase
  // Gone from the stock; the selection moves to the last entry left.
  EXPECT_EQ(shop.ItemsForSale().size(), 5u);
  EXPECT_EQ(shop.Selected(), (Slot{Side::Buy, 4}));
  EXPECT_EQ(shop.BuyItem(kUpgrade), Result::Nothing);
  EXPECT_EQ(save.numMaxLifeItems, 2);
  EXPECT_EQ(save.Gold(), 1100);
}

TEST_F(ShopTest, AFreeRewardIsHandedOutOncePerRewardEvenWithNoGold) {
  save.SetGold(0);
  save.AddReward(ItemID::Ice);
  save.AddReward(ItemID::Ice);
  Open();
  const int free = 6;
  shop.Select(free);
  EXPECT_EQ(shop.Price(), 0);
  EXPECT_EQ(shop.DescriptionTerm(), Shop::TERM_FREE);
  EXPECT_TRUE(shop.CanAct());
  EXPECT_EQ(shop.ItemsForSale()[free].count, 2);

  EXPECT_EQ(shop.BuySellSelected(), Result::Bought);
  EXPECT_EQ(save.Gold(), 0);
  EXPECT_EQ(save.CountReward(ItemID::Ice), 1);
  EXPECT_EQ(Bag(save), (std::vector<ItemID>{ItemID::Ice}));
  EXPECT_EQ(shop.ItemsForSale()[free].count, 1);
  EXPECT_EQ(shop.Selected(), (Slot{Side::Buy, free}));

  EXPECT_EQ(shop.BuySellSelected(), Result::Bought);
  EXPECT_FALSE(save.HasReward(ItemID::Ice));
  EXPECT_EQ(Bag(save), (std::vector<ItemID>{ItemID::Ice, ItemID::Ice}));
  EXPECT_EQ(Stock(shop).size(), 6u);                        // the free entry is gone
  EXPECT_EQ(shop.Selected(), (Slot{Side::Buy, kUpgrade}));  // onto the last entry left
  EXPECT_EQ(shop.BuyItem(2), Result::NoMoney);              // the paid ice still costs
}

TEST_F(ShopTest, SellingPaysTheSellPriceAndTheSelectionStaysOnTheBag) {
  save.SetGold(10);
  Carry({ItemID::Heart, ItemID::Fire, ItemID::Ice});
  Open();
  shop.Select(Slot{Side::Sell, 1});
  EXPECT_EQ(shop.Price(), 20);
  EXPECT_EQ(shop.DescriptionTerm(), Shop::TERM_SELL_DESCRIPTION);
  EXPECT_TRUE(shop.CanAct());

  EXPECT_EQ(shop.BuySellSelected(), Result::Sold);
  EXPECT_EQ(save.Gold(), 30);
  EXPECT_EQ(Bag(save), (std::vector<ItemID>{ItemID::Heart, ItemID::Ice}));
  EXPECT_EQ(shop.Selected(), (Slot{Side::Sell, 1}));  // now the ice
  EXPECT_EQ(shop.Price(), 15);

  EXPECT_EQ(shop.BuySellSelected(), Result::Sold);
  EXPECT_EQ(shop.Selected(), (Slot{Side::Sell, 0}));  // the last filled slot
  EXPECT_EQ(shop.BuySellSelected(), Result::Sold);
  EXPECT_EQ(save.Gold(), 57);
  EXPECT_TRUE(Bag(save).empty());
  EXPECT_EQ(shop.Selected(), (Slot{Side::Buy, 0}));  // nothing left to sell
  EXPECT_FALSE(shop.IsFilled(Slot{Side::Sell, 0}));
  EXPECT_EQ(shop.SellItem(0), Result::Nothing);

  // Gold stops at the save's most.
  save.SetGold(99990);
  Carry({ItemID::Thunder});
  shop.Refresh();
  EXPECT_EQ(shop.SellItem(0), Result::Sold);
  EXPECT_EQ(save.Gold(), Save::MAX_GOLD);
}

TEST_F(ShopTest, SpendingTheLastGoldMeetsBrokeAtThatPurchase) {
  save.SetGold(10);
  Open();
  EXPECT_EQ(shop.BuyItem(0), Result::Bought);
  EXPECT_EQ(save.Gold(), 0);
  EXPECT_TRUE(Achievements::IsUnlocked("BROKE"));
}

TEST_F(ShopTest, MovesFollowTheRowsAndNeverLandOnAnEmptySlot) {
  save.AddReward(ItemID::Heart);
  save.AddReward(ItemID::Fire);
  Carry({ItemID::Ice, ItemID::Ice, ItemID::Ice});
  Open();  // buy row 0: six entries; buy row 1: two free entries; bag: three
  struct Case {
    Slot from;
    Move move;
    Slot to;
  };
  const Case cases[] = {
      {{Side::Buy, 0}, Move::Left, {Side::Buy, 0}},  // no wrapping
      {{Side::Buy, 0}, Move::Right, {Side::Buy, 1}},
      {{Side::Buy, 5}, Move::Right, {Side::Buy, 5}},
      {{Side::Buy, 0}, Move::Up, {Side::Buy, 0}},
      {{Side::Buy, 1}, Move::Down, {Side::Buy, 7}},
      {{Side::Buy, 4}, Move::Down, {Side::Buy, 7}},   // the row is shorter: its last slot
      {{Side::Buy, 7}, Move::Right, {Side::Buy, 7}},  // slot 8 is empty
      {{Side::Buy, 7}, Move::Down, {Side::Sell, 1}},
      {{Side::Buy, 6}, Move::Up, {Side::Buy, 0}},
      {{Side::Sell, 2}, Move::Up, {Side::Buy, 7}},
      {{Side::Sell, 2}, Move::Down, {Side::Sell, 2}},
      {{Side::Sell, 2}, Move::Right, {Side::Sell, 2}},
      {{Side::Sell, 4}, Move::Left, {Side::Sell, 4}},  // an empty slot goes nowhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.from.side)) + ":" + std::to_string(c.from.index) + " move " +
                 std::to_string(static_cast<int>(c.move)));
    EXPECT_EQ(shop.Neighbour(c.from, c.move), c.to);
  }
  // Without rewards the second buy row is skipped on the way down.
  Save plain;
  InventoryList one;
  one.Add(ItemID::Heart);
  plain.SetInventory(one);
  Shop bare(plain, items);
  bare.Refresh();
  EXPECT_EQ(bare.Neighbour(Slot{Side::Buy, 3}, Move::Down), (Slot{Side::Sell, 0}));
  EXPECT_EQ(bare.Neighbour(Slot{Side::Sell, 0}, Move::Up), (Slot{Side::Buy, 0}));
}

TEST_F(ShopTest, AnItemTheTableDoesNotKnowIsNotGivenAway) {
  ItemDB partial;
  ASSERT_TRUE(partial.ReadFrom(engine::Json::parse(R"({"itemList": [{"id": 2, "priceMobile": 25}]})"), "t.json"));
  save.AddReward(ItemID::Ice);
  Shop sparse(save, partial);
  sparse.Refresh();
  EXPECT_EQ(Stock(sparse), (std::vector<std::string>{"Heart"}));
}

}  // namespace
