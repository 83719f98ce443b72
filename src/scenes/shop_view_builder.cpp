// The shop screen: a shade over the screen and a wooden card holding the shop's name and the
// gold, two rows of buy slots, the row of sell slots (the bag), and a foot with the selected
// slot's description, its price, the action button and the leave button. A portrait screen
// shows the card larger.
#include "scenes/shop_view_builder.h"

#include <string>
#include <vector>

#include "engine/localization/localize.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/shop_view.h"
#include "shop/shop_view_item.h"
#include "ui/button_selector.h"
#include "ui/device_prompt.h"
#include "ui/screen_shape_placement.h"
#include "ui/selection_frame.h"
#include "ui/selection_notifier.h"
#include "ui/ui_builder.h"
#include "ui/unselectable_button.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

constexpr float CARD_WIDTH = 1180;
constexpr float CARD_HEIGHT = 1010;
constexpr float SLOT_SIZE = 146;
// 168 - 146 leaves 22 between neighbouring slots, across and also down between the two buy rows.
constexpr float SLOT_STEP = 168;
constexpr float ICON_SIZE = 96;
// Heights of the slots' centres, counted down from the card's top edge. The second buy row ends at
// -503, the bag's label fills -513 to -563, and the sell row spans -567 to -713, so moving one
// means moving those below it.
constexpr float BUY_ROW_Y[] = {-262, -430};
constexpr float SELL_ROW_Y = -640;
constexpr engine::Color DIM_TEXT{0.86f, 0.78f, 0.64f, 1};
constexpr engine::Color GREYED{0.55f, 0.52f, 0.48f, 1};
constexpr float ART_SCALE = 6;  // canvas units per art pixel of the frames

// The border is 3 art pixels, drawn 18 units thick at ART_SCALE. Art with another border needs its
// sprite set again afterwards, as the card and the ring do.
engine::ui::Image* MakeSliced(engine::Node* parent, const std::string& name, const char* sprite, UI::Anchors anchors,
                              engine::Vec2 position, engine::Vec2 size, engine::Color tint = UI::Palette::Light) {
  auto* image = UI::MakePanel(parent, name, anchors, position, size, tint);
  image->SetSprite(engine::Sprite::Load(sprite, 100, {3, 3, 3, 3}));
  image->SetType(engine::ui::ImageType::Sliced);
  image->pixelsPerUnitMultiplier = 1.0f / ART_SCALE;
  return image;
}

// Text made here ignores the pointer, so a label never takes a click from the button under it.
engine::ui::Text* MakeTerm(engine::Node* parent, const std::string& name, const std::string& term, int fontSize,
                           engine::Color color, TextAnchor alignment, UI::Anchors anchors, engine::Vec2 position,
                           engine::Vec2 size) {
  auto* text = UI::MakeText(parent, name, "", fontSize, color, alignment, anchors, position, size);
  text->SetWordWrap(false);
  text->raycastTarget = false;
  auto* localize = text->GetNode()->AddComponent<engine::Localize>();
  localize->SetTarget([text](const std::string& translation) { text->SetText(translation); });
  localize->SetTerm(term);
  return text;
}

engine::ui::Image* MakePicture(engine::Node* parent, const std::string& name, const char* sprite, UI::Anchors anchors,
                               engine::Vec2 position, engine::Vec2 size) {
  auto* image = UI::MakePanel(parent, name, anchors, position, size, UI::Palette::Light);
  // A null sprite leaves the picture empty for its owner to fill, as with a slot's item.
  if (sprite) image->SetSprite(engine::Sprite::Load(sprite, 1));
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// Builds the slot on a single node: the background image is both what the slot swaps its two
// sprites on and what the button tints. The slot's notifier is added to `notifiers`, through which
// the selection ring later follows it.
ShopViewItem* MakeSlot(engine::Node* row, const std::string& name, engine::Vec2 at,
                       std::vector<Zuvo::SelectionNotifier*>& notifiers) {
  auto* background =
      MakeSliced(row, name, "Art/Shop/slot_empty", UI::Anchors::Point(0.5f, 0.5f), at, {SLOT_SIZE, SLOT_SIZE});
  engine::Node* node = background->GetNode();
  auto* slot = node->AddComponent<ShopViewItem>();
  slot->imageBackground = background;
  slot->spriteActiveBackground = engine::Sprite::Load("Art/Shop/slot", 100, {3, 3, 3, 3});
  slot->spriteInactiveBackground = engine::Sprite::Load("Art/Shop/slot_empty", 100, {3, 3, 3, 3});
  slot->button = node->AddComponent<ShopSlotButton>();
  slot->button->targetGraphic = background;
  slot->button->colors.highlightedColor = {1.0f, 0.96f, 0.86f, 1};
  // Selected and disabled slots keep the tint the background was made with. The ring marks the
  // selection, not a colour.
  slot->button->colors.selectedColor = UI::Palette::Light;
  slot->button->colors.disabledColor = UI::Palette::Light;
  notifiers.push_back(node->AddComponent<Zuvo::SelectionNotifier>());
  // Item pictures are 16 art pixels: 96 units draws each as 6.
  slot->imageItem = MakePicture(node, "Item", nullptr, UI::Anchors::Point(0.5f, 0.5f), {0, 10}, {ICON_SIZE, ICON_SIZE});
  // Centred just inside the top left corner, the badge hangs over the slot's edge by about 3
  // units.
  slot->imageFree = MakePicture(node, "Free", "Art/Shop/free_badge", UI::Anchors::Point(0, 1), {24, -22}, {55, 50});
  // Right-aligned, ending 12 units from the slot's right edge, so a longer number grows to the
  // left.
  slot->textCount = UI::MakeText(node, "Count", "", 30, UI::Palette::Ink, TextAnchor::MiddleRight,
                                 UI::Anchors::Point(1, 0), {-52, 22}, {80, 36});
  slot->textCount->SetWordWrap(false);
  slot->textCount->raycastTarget = false;
  // Comes last, once the slot's button, pictures and count are assigned.
  slot->SetItem("", false, 1);
  return slot;
}

// With a term the label translates itself; without one it is plain text for the view to write,
// handed back through `label`. Pass null for `label` when nothing needs to reach the text again.
UnselectableButton* MakeButton(engine::Node* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                               engine::Color tint, engine::ui::Text** label, const std::string& term) {
  auto* image = MakeSliced(parent, name, "Art/Shop/button", UI::Anchors::Point(0.5f, 0.5f), at, size, tint);
  auto* text = term.empty() ? UI::MakeText(image->GetNode(), "Label", "", 44, UI::Palette::Ink,
                                           TextAnchor::MiddleCenter, UI::Anchors::Stretch(), {0, 2}, {0, 0})
                            : MakeTerm(image->GetNode(), "Label", term, 44, UI::Palette::Ink, TextAnchor::MiddleCenter,
                                       UI::Anchors::Stretch(), {0, 2}, {0, 0});
  text->SetWordWrap(false);
  text->raycastTarget = false;
  if (label) *label = text;
  return image->GetNode()->AddComponent<UnselectableButton>();
}
}  // namespace

// Builds the tree and hands the view pointers to the parts it has to change. Anchors differ: most
// of the card's parts count down from its top edge, the leave button from its middle.
ShopView* BuildShopView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "ShopView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<ShopView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  // The shade takes the pointer, so nothing behind the shop can be clicked.
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  auto* cardImage =
      MakeSliced(content, "Card", "Art/Shop/card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {CARD_WIDTH, CARD_HEIGHT});
  // The card's art has a border of 4 pixels, so the sprite from MakeSliced is replaced; its sliced
  // type and scale stay.
  cardImage->SetSprite(engine::Sprite::Load("Art/Shop/card", 100, {4, 4, 4, 4}));
  engine::Node* card = cardImage->GetNode();
  auto* placement = card->AddComponent<ScreenShapePlacement>();
  // The card becomes 1829 units wide on a portrait screen.
  placement->tall.scale = 1.55f;

  const UI::Anchors top = UI::Anchors::Point(0.5f, 1);
  view->titleText =
      UI::MakeText(card, "Name", "", 60, UI::Palette::Gold, TextAnchor::MiddleLeft, top, {-140, -78}, {820, 90});
  view->titleText->SetWordWrap(false);
  view->titleText->raycastTarget = false;
  MakePicture(card, "Coin", "Art/UI/coin", top, {356, -78}, {64, 64});
  // Left-aligned beside the coin: the box runs from 396 to 576, and the card ends at 590, so large
  // amounts have 180 units to fit in.
  view->coinsText =
      UI::MakeText(card, "Gold", "0", 56, UI::Palette::Gold, TextAnchor::MiddleLeft, top, {486, -78}, {180, 80});
  view->coinsText->SetWordWrap(false);
  view->coinsText->raycastTarget = false;

  std::vector<Zuvo::SelectionNotifier*> notifiers;
  MakeTerm(card, "ForSale", "shop_for_sale", 34, DIM_TEXT, TextAnchor::MiddleLeft, top, {0, -160}, {6 * SLOT_STEP, 50});
  // A root of no size at the card's top middle, so the slots' positions count from there.
  view->itemsBuyRoot = UI::MakeRect(card, "ItemsToBuy", top, {0, 0}, {0, 0});
  for (int i = 0; i < Shop::BUY_SLOTS; ++i) {
    const int column = i % Shop::BUY_COLUMNS;
    // 2.5 is the middle of six columns, numbered 0 to 5, so x runs from -420 to 420. With six
    // columns, slot 7 is column 1 of the second row: x = -1.5 * 168 = -252, y = -430. BUY_ROW_Y
    // has two entries, so the buy slots must not need a third row.
    const engine::Vec2 at{(column - 2.5f) * SLOT_STEP, BUY_ROW_Y[i / Shop::BUY_COLUMNS]};
    view->itemsToBuy[static_cast<size_t>(i)] = MakeSlot(view->itemsBuyRoot, "Buy" + std::to_string(i), at, notifiers);
  }
  MakeTerm(card, "YourBag", "shop_your_bag", 34, DIM_TEXT, TextAnchor::MiddleLeft, top, {0, -538}, {6 * SLOT_STEP, 50});
  view->itemsSellRoot = UI::MakeRect(card, "ItemsToSell", top, {0, 0}, {0, 0});
  for (int i = 0; i < Shop::SELL_SLOTS; ++i) {
    // This row too is centred for six slots; another count would need another middle than 2.5.
    const engine::Vec2 at{(i - 2.5f) * SLOT_STEP, SELL_ROW_Y};
    view->itemsToSell[static_cast<size_t>(i)] =
        MakeSlot(view->itemsSellRoot, "Sell" + std::to_string(i), at, notifiers);
  }

  // The foot: what the selected slot says on the left; its price and the action on the right.
  view->descriptionText = UI::MakeText(card, "Description", "", 34, UI::Palette::Paper, TextAnchor::UpperLeft, top,
                                       {-180, -800}, {660, 130});
  view->descriptionText->raycastTarget = false;
  // The price, its coin and both action buttons share this root, so one switch can hide them
  // together.
  view->buttonAndPriceRoot = UI::MakeRect(card, "ButtonAndPrice", top, {0, 0}, {0, 0});
  MakePicture(view->buttonAndPriceRoot, "Coin", "Art/UI/coin", UI::Anchors::Point(0.5f, 0.5f), {300, -770}, {56, 56});
  view->priceText = UI::MakeText(view->buttonAndPriceRoot, "Price", "0", 52, UI::Palette::Gold, TextAnchor::MiddleLeft,
                                 UI::Anchors::Point(0.5f, 0.5f), {428, -770}, {180, 70});
  view->priceText->SetWordWrap(false);
  view->priceText->raycastTarget = false;
  view->buttonBuySell = MakeButton(view->buttonAndPriceRoot, "BuySell", {390, -856}, {300, 90}, UI::Palette::Light,
                                   &view->actionText, "");
  // Same place and size as the button above, but greyed. Being made later it would cover the other
  // if both were active. Its label is a separate text, so a change of action has to be written to
  // both.
  view->buttonBuySellDisabled = MakeButton(view->buttonAndPriceRoot, "BuySellDisabled", {390, -856}, {300, 90}, GREYED,
                                           &view->actionTextDisabled, "");
  // Counted from the card's middle: 505 + 418 puts it 923 below the top edge, level with the hint
  // at 928.
  view->buttonExit =
      MakeButton(card, "Leave", {-400, -418}, {240, 76}, {0.93f, 0.82f, 0.62f, 1}, nullptr, "shop_leave");
  FollowDevice(
      MakeTerm(card, "Hint", "shop_hint", 28, DIM_TEXT, TextAnchor::MiddleLeft, top, {80, -928}, {660, 40})->GetNode(),
      "shop_hint");

  // A gold ring round the selected slot, drawn over it.
  engine::Node* frame = UI::MakeRect(card, "SelectionFrame", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {0, 0});
  // The ring is 164 across, 9 units beyond the slot on every side. It is centred on a frame of no
  // size, so it centres on whichever slot the frame is moved to.
  MakeSliced(frame, "Ring", "Art/Shop/cursor", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {SLOT_SIZE + 18, SLOT_SIZE + 18})
      ->raycastTarget = false;
  if (auto* ring = frame->Child(0)->GetComponent<engine::ui::Image>())
    ring->SetSprite(engine::Sprite::Load("Art/Shop/cursor", 100, {4, 4, 4, 4}));
  auto* selector = frame->AddComponent<Zuvo::ButtonSelector>();
  // Moved only after both loops, when buy and sell slots have added theirs; the local list is not
  // to be used after this.
  selector->notifiers = std::move(notifiers);
  // The frame becomes a child of the selected slot, and as its last child it draws over the item,
  // badge and count.
  selector->parentToButton = true;
  selector->placement = Zuvo::ButtonSelector::Placement::LastSibling;
  // The ring is hidden while the frame itself, which carries the selector, stays active.
  Zuvo::ShowFrameChildren(frame, false);

  // As with the ring, only the content is put out: the view's own node stays active, so it can
  // show the shop later.
  content->SetActive(false);
  return view;
}

}  // namespace scenes
