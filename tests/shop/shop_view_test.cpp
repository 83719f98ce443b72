// The shop screen as the game builds it, on the shipped content, driven by keys, the pad and
// the mouse through the headless engine.
#include "shop/shop_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/static_state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "persistence/save.h"
#include "persistence/save_folder.h"
#include "scenes/shop_view_builder.h"
#include "shop/shop_view_item.h"
#include "ui/ui_builder.h"
#include "ui/ui_fixture.h"
#include "ui/unselectable_button.h"
#include "world/waypoint_data.h"

namespace {

using ui_testing::HostView;

// On a 960x540 screen one pixel is two canvas units of the 1920x1080 reference.
class ShopViewTest : public SaveFolder {
 protected:
  // The content root and the language are set before anything is built, since the assertions
  // compare English texts and shipped icons. The view gets its save and inputs by hand here,
  // before a test opens it. The host is shown last, so each test starts with a visible view for
  // the shop to open over.
  void SetUp() override {
    SaveFolder::SetUp();
    engine::Log::SetConsoleEnabled(false);
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
    engine::Localization::Init("english");
    Save::Init();
    engine::EngineOptions o;
    o.headless = true;
    o.width = 960;
    o.height = 540;
    ASSERT_TRUE(engine::Engine::Init(o));
    engine::World::RegisterScene("Test", [](engine::Scene&) {});
    scene = engine::World::LoadSceneNow("Test");
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
    scene->CreateRoot("Inputs")->AddComponent<ui_testing::InputStep>()->inputs = inputs.get();
    events = engine::ui::CreateEventSystem(*scene);
    engine::Node* canvas = UI::MakeCanvasRoot(*scene, "Canvas", 0);
    engine::Node* hostNode = UI::MakeRect(canvas, "Host", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    host = hostNode->AddComponent<HostView>();
    UI::MakeRect(hostNode, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0})->SetActive(false);
    view = scenes::BuildShopView(canvas);
    view->save = &save;
    view->inputs = inputs.get();
    engine::Input::FeedPadConnected(1);
    Frame(2);
    host->SetVisible(true);
    Frame();
  }
  // The engine goes down first because the scene's input component and the shop view hold raw
  // pointers into the input manager; freeing `inputs` earlier would leave them dangling during
  // shutdown. The save folder is put away last.
  void TearDown() override {
    engine::Engine::Shutdown();
    base::StaticState::ResetAll();
    inputs.reset();
    SaveFolder::TearDown();
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60);
  }
  // Queues the feed and then runs one frame, so the input arrives as part of that frame. A feed
  // may also call the view, which lets a test open the shop on the same frame as a key press.
  void FrameWith(std::function<void()> feed) {
    engine::Engine::QueueInput(std::move(feed));
    Frame();
  }
  // Press and release take a frame each, so one call is one complete key stroke and the next call
  // starts from a released key.
  void Key(engine::KeyCode k) {
    FrameWith([k] { engine::Input::FeedKey(k, true); });
    FrameWith([k] { engine::Input::FeedKey(k, false); });
  }
  void Pad(int button) {
    FrameWith([button] { engine::Input::FeedPadButton(button, true); });
    FrameWith([button] { engine::Input::FeedPadButton(button, false); });
  }
  // Tilts the left stick for one frame and centres it for the next. The return to zero is what
  // makes two calls in a row count as two moves rather than one long hold. Positive y is up, so
  // (0, -1) moves down.
  void Stick(float x, float y) {
    FrameWith([x, y] {
      engine::Input::FeedPadAxis(engine::PadAxis::LeftX, x);
      engine::Input::FeedPadAxis(engine::PadAxis::LeftY, y);
    });
    FrameWith([] {
      engine::Input::FeedPadAxis(engine::PadAxis::LeftX, 0);
      engine::Input::FeedPadAxis(engine::PadAxis::LeftY, 0);
    });
  }
  // A click at a point of the reference canvas (from its centre, y up).
  void ClickCanvas(engine::Vec2 at) {
    // Halves the canvas units and flips y around the screen's centre (480, 270). The action button
    // at (390, -351) becomes pixel (675, 445.5).
    const engine::Vec2 screen{480 + at.x / 2, 270 - at.y / 2};
    FrameWith([screen] {
      engine::Input::FeedPointerPosition(screen);
      engine::Input::FeedPointerButton(0, true);
    });
    FrameWith([] { engine::Input::FeedPointerButton(0, false); });
  }
  void Open(const std::string& name = "shop_name_village") {
    // The callback counts closings, so a test that expects 1 also catches a shop that reports its
    // leaving twice.
    view->Open(name, [this] { ++closed; });
    Frame();
  }
  // Works on a copy of the bag and writes it back, adding to what is already carried. An open view
  // has to be told with RefreshView; before Open no such call is needed.
  void Carry(std::vector<ItemID> carried) {
    InventoryList bag = save.GetInventoryCopy();
    for (ItemID id : carried) bag.Add(id);
    save.SetInventory(bag);
  }

  engine::Node* Selected() const { return events->CurrentSelectedGameObject(); }
  std::string SelectedName() const { return Selected() ? Selected()->Name() : "<none>"; }
  std::string Description() const { return view->descriptionText->GetText(); }
  std::string Coins() const { return view->coinsText->GetText(); }
  bool ActionShown() const { return view->buttonBuySell->GetNode()->ActiveInHierarchy(); }
  bool GreyedShown() const { return view->buttonBuySellDisabled->GetNode()->ActiveInHierarchy(); }
  std::vector<ItemID> Bag() const { return save.GetInventoryCopy().Items(); }

  engine::Scene* scene = nullptr;
  std::unique_ptr<Zuvo::InputManager<InputAction>> inputs;
  engine::ui::EventSystem* events = nullptr;
  HostView* host = nullptr;
  ShopView* view = nullptr;
  Save save;
  int closed = 0;
};

// Canvas places of the controls, as the builder lays them out (the card's top is at y 505).
engine::Vec2 BuySlot(int i) { return {(i % 6 - 2.5f) * 168, 505.0f + (i < 6 ? -262 : -430)}; }
// The bag's slots share the 168-unit spacing of the buy rows, centred on x = 0: slot 0 is at
// (-420, -135) and slot 3 at (84, -135).
engine::Vec2 SellSlot(int i) { return {(i - 2.5f) * 168, 505.0f - 640}; }
// The buy/sell button and its greyed twin are both clicked at this point.
constexpr engine::Vec2 kAction{390, 505 - 856};
constexpr engine::Vec2 kLeave{-400, -418};

TEST_F(ShopViewTest, OpensOverTheFocusedViewShowsTheStockAndTheGoldAndSelectsTheFirstSlot) {
  save.SetGold(1234);
  save.AddReward(ItemID::Ice);
  save.AddReward(ItemID::Ice);
  Carry({ItemID::Heart, ItemID::Fire});
  WaypointData shopWaypoint;
  shopWaypoint.shopName = "shop_name_village";
  // Goes through the overload that takes a waypoint and reads the shop's name from it; the other
  // tests pass the name directly.
  view->Open(shopWaypoint, [this] { ++closed; });
  Frame();
  ASSERT_TRUE(view->IsVisible());
  EXPECT_TRUE(view->IsInteractable());
  EXPECT_FALSE(host->IsInteractable());
  EXPECT_EQ(view->titleText->GetText(), "Hearthwick General Store");
  EXPECT_EQ(Coins(), "1234");
  EXPECT_EQ(SelectedName(), "Buy0");
  EXPECT_EQ(Description(), "A small healing draught: half a heart back.");
  EXPECT_EQ(view->priceText->GetText(), "10");
  EXPECT_TRUE(ActionShown());
  EXPECT_FALSE(GreyedShown());
  EXPECT_EQ(view->actionText->GetText(), "Buy");

  // Slots: the stock's icons, the free badge and count, the bag; empty slots cannot be chosen.
  EXPECT_EQ(view->itemsToBuy[0]->Icon(), "Art/Items/hearthalf");
  EXPECT_EQ(view->itemsToBuy[5]->Icon(), "Art/Items/additionalheart");
  // Five goods and the upgrade fill slots 0 to 5, so the free entry lands on 6. The two ice
  // rewards share that one entry, which is why its count reads x2 and slot 7 stays empty.
  EXPECT_EQ(view->itemsToBuy[6]->Icon(), "Art/Items/ice");
  EXPECT_TRUE(view->itemsToBuy[6]->imageFree->GetNode()->ActiveInHierarchy());
  EXPECT_FALSE(view->itemsToBuy[2]->imageFree->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(view->itemsToBuy[6]->textCount->GetText(), "x2");
  EXPECT_FALSE(view->itemsToBuy[1]->textCount->GetNode()->ActiveInHierarchy());
  EXPECT_FALSE(view->itemsToBuy[7]->HasItem());
  EXPECT_FALSE(view->itemsToBuy[7]->button->Interactable());
  EXPECT_EQ(view->itemsToSell[1]->Icon(), "Art/Items/fire");
  EXPECT_FALSE(view->itemsToSell[2]->button->Interactable());
  EXPECT_EQ(view->GetSellItemCount(), 2);
  EXPECT_EQ(view->GetSellItemAt(0).id, ItemID::Heart);
}

TEST_F(ShopViewTest, TheKeysMoveBuyAndSellAndEscapeLeavesGivingTheFocusBack) {
  save.SetGold(100);
  Carry({ItemID::Fire});
  // The confirm that opens the shop (on its waypoint) does not also buy.
  FrameWith([this] {
    // Key press and opening happen in one frame. If the shop acted on that press, the preselected
    // half heart would be bought and the gold would drop from 100 to 90.
    engine::Input::FeedKey(engine::Keys::Return, true);
    view->Open("shop_name_village", [this] { ++closed; });
  });
  FrameWith([] { engine::Input::FeedKey(engine::Keys::Return, false); });
  EXPECT_EQ(save.Gold(), 100);
  Key(engine::Keys::Return);  // a confirm of its own buys the half heart
  EXPECT_EQ(save.Gold(), 90);
  EXPECT_EQ(Coins(), "90");
  EXPECT_EQ(Bag(), (std::vector<ItemID>{ItemID::Fire, ItemID::HeartHalf}));
  EXPECT_EQ(SelectedName(), "Buy0");

  Key(engine::Keys::Right);
  EXPECT_EQ(SelectedName(), "Buy1");
  EXPECT_EQ(view->priceText->GetText(), "25");
  Key(engine::Keys::Down);  // no rewards: straight down to the bag
  // Down keeps the column: Buy1 leads to Sell1, which holds the half heart just bought, behind the
  // fire.
  EXPECT_EQ(SelectedName(), "Sell1");
  EXPECT_EQ(Description(), "Sell this item for gold.");
  EXPECT_EQ(view->actionText->GetText(), "Sell");
  EXPECT_EQ(view->priceText->GetText(), "5");
  Key(engine::Keys::Return);  // sells the half heart back
  EXPECT_EQ(save.Gold(), 95);
  EXPECT_EQ(Coins(), "95");
  // Selling slot 1 leaves one item, so the selection falls back to the last filled slot.
  EXPECT_EQ(SelectedName(), "Sell0");
  Key(engine::Keys::Return);  // and the fire: the bag is empty, back to the first buy slot
  // The fire sells for 20, half its price of 40: 95 + 20 = 115.
  EXPECT_EQ(save.Gold(), 115);
  EXPECT_EQ(SelectedName(), "Buy0");
  EXPECT_EQ(Bytes("save.json"), "<none>");  // the one who opened the shop writes the save

  Key(engine::Keys::Escape);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(host->IsInteractable());
  // The host is told exactly once that the view above it has finished.
  EXPECT_EQ(host->finished, (std::vector<Zuvo::INode*>{view}));
  Key(engine::Keys::Return);  // a closed shop buys nothing
  EXPECT_EQ(save.Gold(), 115);
}

TEST_F(ShopViewTest, ThePadAloneMovesBuysAndLeaves) {
  save.SetGold(100);
  Open();
  // Two separate pushes, from Buy0 over Buy1 to Buy2.
  Stick(1, 0);
  Stick(1, 0);
  EXPECT_EQ(SelectedName(), "Buy2");
  Pad(0);  // A: the ice
  EXPECT_EQ(save.Gold(), 70);
  EXPECT_EQ(Bag(), (std::vector<ItemID>{ItemID::Ice}));
  Stick(0, -1);
  // The bag holds only the ice, so moving down from column 2 stops at its last filled slot, 0.
  EXPECT_EQ(SelectedName(), "Sell0");
  Pad(1);  // B leaves
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(closed, 1);
}

TEST_F(ShopViewTest, TheMouseAloneSelectsBuysSellsAndLeaves) {
  save.SetGold(60);
  Carry({ItemID::Thunder});
  Open();
  ClickCanvas(BuySlot(3));  // a click on a slot only selects it
  EXPECT_EQ(SelectedName(), "Buy3");
  EXPECT_EQ(save.Gold(), 60);
  EXPECT_EQ(view->priceText->GetText(), "40");
  ClickCanvas(kAction);
  EXPECT_EQ(save.Gold(), 20);
  EXPECT_EQ(Bag(), (std::vector<ItemID>{ItemID::Thunder, ItemID::Fire}));
  EXPECT_EQ(Coins(), "20");
  EXPECT_EQ(SelectedName(), "Buy3");  // kept on the slot, even after a click beside it

  ClickCanvas(SellSlot(0));
  EXPECT_EQ(SelectedName(), "Sell0");
  ClickCanvas(kAction);
  // The thunder in slot 0 sells for 25, giving 20 + 25 = 45, and the fire moves up into its place.
  EXPECT_EQ(save.Gold(), 45);
  EXPECT_EQ(Bag(), (std::vector<ItemID>{ItemID::Fire}));
  ClickCanvas(SellSlot(3));  // an empty slot cannot be chosen
  EXPECT_EQ(SelectedName(), "Sell0");

  ClickCanvas(kLeave);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(closed, 1);
}

TEST_F(ShopViewTest, RefusalsSayWhyOnTheDescriptionLine) {
  save.SetGold(20);
  Open();
  ClickCanvas(BuySlot(4));  // thunder, 50
  EXPECT_FALSE(ActionShown());
  EXPECT_TRUE(GreyedShown());
  // The greyed button still takes the click: it buys nothing but puts the reason on the
  // description line.
  ClickCanvas(kAction);  // the greyed button
  EXPECT_EQ(Description(), "Not enough gold!");
  EXPECT_EQ(save.Gold(), 20);
  Key(engine::Keys::Return);
  EXPECT_EQ(Description(), "Not enough gold!");
  // Moving from thunder to fire replaces the refusal with the fire's own text, although 20 gold
  // does not pay for its price of 40 either. Want of gold is only reported on an attempt to buy.
  Key(engine::Keys::Left);  // the next selection says what its slot is
  EXPECT_EQ(Description(), "Light up what is left to fill in a row and a column.");

  Carry({ItemID::Ice, ItemID::Ice, ItemID::Ice, ItemID::Ice, ItemID::Ice});
  // The bag was filled through the save while the shop was open, so the view must reread it before
  // the next move.
  view->RefreshView();
  Key(engine::Keys::Left);
  EXPECT_EQ(SelectedName(), "Buy2");
  // Ice costs 30 and only 20 gold is left, so both refusals apply; on selection the full bag is
  // the one named.
  EXPECT_EQ(Description(), "Your bag is full. Sell something first.");
  Key(engine::Keys::Return);
  EXPECT_EQ(Bag().size(), 5u);
  EXPECT_EQ(save.Gold(), 20);
}

TEST_F(ShopViewTest, TheSelectionFrameSitsOnTheSelectedSlotFromTheFirstFrame) {
  // Open runs a single frame after opening, so the checks below see the view's first frame, with
  // no later one to correct a misplaced frame.
  Open();
  engine::Node* slot = view->itemsToBuy[0]->GetNode();
  engine::Node* ring = nullptr;
  for (int i = 0; i < slot->ChildCount(); ++i)
    if (slot->Child(i)->Name() == "SelectionFrame") ring = slot->Child(i);
  ASSERT_NE(ring, nullptr);
  ASSERT_GT(ring->ChildCount(), 0);
  // The frame's first child is checked, since the "SelectionFrame" node exists on the slot as a
  // holder and its presence alone would not prove that anything is shown.
  EXPECT_TRUE(ring->Child(0)->ActiveInHierarchy());
}

}  // namespace
