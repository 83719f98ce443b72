// The level scene (its camera and the prefab list) and the level's main content, copied at
// every level load: the background, the grid, the level name, the pause menu and the outcome.
#include "audio/mute_button.h"
#include "core/game.h"
#include "core/level_prefabs.h"
#include "effects/sprite_shine_fx.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "grid_view/sprite_grid_view.h"
#include "grid_view/sprite_grid_view_builder.h"
#include "level/fx/fx_hit_player.h"
#include "level/fx/fx_manager.h"
#include "level/views/enemy_box_view.h"
#include "level/views/hero_life_view.h"
#include "level/views/hit_shake.h"
#include "level/views/inventory_view.h"
#include "level/views/level_music_view.h"
#include "level/views/level_views.h"
#include "scenes/level_fx.h"
#include "scenes/scene_parts.h"
#include "scenes/scenes.h"
#include "touch/show_based_on_input_type.h"
#include "ui/button_effect_scale.h"
#include "ui/button_selector.h"
#include "ui/clickable.h"
#include "ui/device_prompt.h"
#include "ui/menu.h"
#include "ui/menu_button.h"
#include "ui/screen_shape_placement.h"
#include "ui/selection_notifier.h"
#include "ui/tutorial_view.h"
#include "ui/ui_builder.h"
#include "ui/unselectable_button.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

// The level's menus take the title's buttons, a little larger.
Zuvo::MenuButton* MakeMenuButton(engine::Node* parent, const std::string& name, const std::string& term,
                                 Zuvo::ButtonID id, float y) {
  return MakeTitleButton(parent, name, term, id, {0, y}, {560, 88}, 40);
}

// A light frame behind whichever of `card`'s buttons holds the selection, hidden when none does.
void AddSelectionFrame(engine::Node* card) {
  std::vector<Zuvo::SelectionNotifier*> notifiers;
  for (int i = 0; i < card->ChildCount(); ++i)
    if (auto* n = card->Child(i)->GetComponent<Zuvo::SelectionNotifier>()) notifiers.push_back(n);
  engine::Node* frame = UI::MakeRect(card, "SelectionFrame", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {0, 0});
  UI::MakePanel(frame, "Glow", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {588, 112}, UI::Palette::Paper)->raycastTarget =
      false;
  auto* selector = frame->AddComponent<Zuvo::ButtonSelector>();
  selector->notifiers = std::move(notifiers);
  selector->placement = Zuvo::ButtonSelector::Placement::FirstSibling;  // behind the buttons
  Zuvo::ShowFrameChildren(frame, false);
}

void BuildPauseView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "PauseView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<LevelPauseView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  // The card's top and the first buttons stay where they have always been on the screen; the
  // card reaches down past Quit, below Options and How to play. Buttons are placed from the
  // screen's centre.
  constexpr float CARD_Y = -87;
  auto* card =
      UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, CARD_Y}, {720, 834}, UI::Palette::Ink);
  engine::Node* menu = card->GetNode();
  UI::MakeTermText(menu, "Title", "pause_title", 64, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -80}, {700, 90});
  AddMenu(menu);
  MakeMenuButton(menu, "Resume", "pause_resume", Zuvo::ButtonID::RESUME, 120 - CARD_Y);
  MakeMenuButton(menu, "Retry", "pause_retry", Zuvo::ButtonID::RETRY, 10 - CARD_Y);
  MakeMenuButton(menu, "BackToMap", "pause_back_to_map", Zuvo::ButtonID::BACK_TO_MAP, -100 - CARD_Y);
  // Opens the level's options panel (BuildOptionsView), which comes back to this button.
  MakeMenuButton(menu, "Options", "pause_options", Zuvo::ButtonID::OPTIONS, -210 - CARD_Y);
  view->optionsButtonIndex = 3;
  MakeMenuButton(menu, "Tutorial", "BTN_TUTORIAL", Zuvo::ButtonID::TUTORIAL, -320 - CARD_Y);
  view->tutorialButtonIndex = 4;
  MakeMenuButton(menu, "Quit", "pause_quit", Zuvo::ButtonID::QUIT, -430 - CARD_Y);
  AddSelectionFrame(menu);
  view->menuCard = menu;
  menu->AddComponent<engine::ui::CanvasGroup>();
  // The question before a level is thrown away; its first answer keeps playing.
  auto* question =
      UI::MakePanel(content, "Question", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {820, 480}, UI::Palette::Ink);
  engine::Node* ask = question->GetNode();
  view->questionText = UI::MakeText(ask, "Text", "", 44, UI::Palette::Paper, TextAnchor::MiddleCenter,
                                    UI::Anchors::Point(0.5f, 1), {0, -110}, {760, 140});
  AddMenu(ask);
  MakeMenuButton(ask, "No", "pause_confirm_no", Zuvo::ButtonID::BACK, -40);
  MakeMenuButton(ask, "Yes", "pause_confirm_yes", Zuvo::ButtonID::CONFIRM, -150);
  AddSelectionFrame(ask);
  view->questionCard = ask;
  ask->SetActive(false);
  // On a touch screen, the choice between the on-screen pad and touching the grid.
  BuildControlsChooser(content);
  content->SetActive(false);
  // How to play, over the menu card, as the pause view's child.
  view->tutorialView = BuildTutorialView(canvas);
}

// A bar of `width` canvas units: a dark track and a fill that shrinks from the right.
engine::ui::RectTransform* MakeBar(engine::Node* parent, const std::string& name, float y, float width, float height,
                                   engine::Color fill) {
  UI::MakePanel(parent, name + "Track", UI::Anchors::Point(0.5f, 0.5f), {0, y}, {width + 6, height + 6},
                {0.1f, 0.08f, 0.07f, 0.85f});
  auto* image = UI::MakePanel(parent, name, UI::Anchors::Point(0.5f, 0.5f), {-width / 2, y}, {width, height}, fill);
  auto* rect = image->GetNode()->GetComponent<engine::ui::RectTransform>();
  rect->SetPivot({0, 0.5f});
  return rect;
}

void BuildEnemyBox(engine::Node* canvas, EnemyBoxView*& out) {
  engine::Node* root = UI::MakeRect(canvas, "EnemyBox", UI::Anchors::Point(1, 0.5f), {-330, 60}, {600, 600});
  // Beside the grid on a wide screen, above it on a tall one.
  auto* placement = root->AddComponent<ScreenShapePlacement>();
  placement->wide = {{1, 0.5f}, {-290, 60}, 1};
  placement->tall = {{0.5f, 1}, {120, -1000}, 1.6f};
  // On a 4:3 or 16:10 screen the full-size grid leaves the band above its right corner.
  placement->squarish = {{1, 1}, {-200, -250}, 0.8f};
  placement->hasSquarish = true;
  auto* box = root->AddComponent<EnemyBoxView>();
  out = box;
  box->monstersRoot = UI::MakeRect(root, "Monsters", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  for (int slot = 0; slot < EnemyBoxView::PLACES; ++slot) {
    engine::Node* node = UI::MakeRect(box->monstersRoot, "Monster" + std::to_string(slot + 1),
                                      UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {256, 256});
    auto* sprite = node->AddComponent<engine::ui::Image>();
    sprite->preserveAspect = true;
    sprite->raycastTarget = false;
    box->slotNodes[slot] = node;
    box->slotSprites[slot] = sprite;
  }
  for (int place = 0; place < EnemyBoxView::PLACES; ++place) {
    EnemyBoxView::Bars& bars = box->bars[place];
    const float width = place == 0 ? 200 : 150;
    bars.root = UI::MakeRect(box->monstersRoot, "Bars" + std::to_string(place + 1), UI::Anchors::Point(0.5f, 0.5f),
                             {0, -160}, {width, 40});
    bars.fullWidth = width;
    bars.lifeFill = MakeBar(bars.root, "Life", 8, width, 14, {0.86f, 0.24f, 0.22f, 1});
    bars.attackFill = MakeBar(bars.root, "Attack", -12, width, 8, {1.0f, 0.78f, 0.25f, 1});
  }
  box->frozenOverlay = UI::MakePanel(box->monstersRoot, "Frozen", UI::Anchors::Stretch(), {0, 0}, {-40, -40},
                                     {0.6f, 0.85f, 1.0f, 0.18f});
  box->frozenOverlay->raycastTarget = false;
  box->chestRoot = UI::MakeRect(root, "Chest", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  box->chestSoil = UI::MakePanel(box->chestRoot, "Soil", UI::Anchors::Point(0.5f, 0.5f), {0, -110}, {360, 90},
                                 engine::Color::White());
  box->chestSoil->preserveAspect = true;
  box->chestSprite = UI::MakePanel(box->chestRoot, "ChestSprite", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {256, 256},
                                   engine::Color::White());
  box->chestSprite->preserveAspect = true;
  SpriteShineFX::AddTo(box->chestSprite);  // a glint sweeps over the treasure
  box->projectile =
      UI::MakePanel(root, "Projectile", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {96, 96}, engine::Color::White());
  box->projectile->preserveAspect = true;
  box->projectile->raycastTarget = false;
}

HeroLifeView* BuildHeroLife(engine::Node* canvas, EnemyBoxView* box) {
  engine::Node* root = UI::MakeRect(canvas, "HeroLife", UI::Anchors::Point(0, 0.5f), {330, 60}, {560, 300});
  auto* placement = root->AddComponent<ScreenShapePlacement>();
  placement->wide = {{0, 0.5f}, {330, 60}, 1};
  placement->tall = {{0.5f, 1}, {-560, -1000}, 1.4f};
  auto* view = root->AddComponent<HeroLifeView>();
  view->heartsRoot = UI::MakeRect(root, "Hearts", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  for (int i = 0; i < HeroLifeView::MAX_HEARTS; ++i) {
    auto* heart = UI::MakePanel(view->heartsRoot, "Heart" + std::to_string(i + 1), UI::Anchors::Point(0.5f, 0.5f),
                                {(i - 2) * 104.0f, 0}, {96, 96}, engine::Color::White());
    heart->preserveAspect = true;
    heart->raycastTarget = false;
    view->hearts[i] = heart;
  }
  view->goldRoot = UI::MakeRect(root, "Gold", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* coin =
      UI::MakePanel(view->goldRoot, "Coin", UI::Anchors::Point(0.5f, 0.5f), {-90, 0}, {96, 96}, engine::Color::White());
  coin->SetSprite(engine::Sprite::Load("Art/UI/coin", 1));
  coin->preserveAspect = true;
  view->goldText = UI::MakeText(view->goldRoot, "Amount", "0", 72, UI::Palette::Gold, TextAnchor::MiddleLeft,
                                UI::Anchors::Point(0.5f, 0.5f), {80, 0}, {240, 100});
  view->coinLossAnchor = UI::MakeRect(view->goldRoot, "CoinLoss", UI::Anchors::Point(0.5f, 0.5f), {-90, 0}, {10, 10});
  view->coinLossTarget =
      UI::MakeRect(view->goldRoot, "CoinLossTarget", UI::Anchors::Point(0.5f, 0.5f), {-40, -120}, {10, 10});
  view->feedback = UI::MakeText(root, "Feedback", "", 56, UI::Palette::Paper, TextAnchor::MiddleCenter,
                                UI::Anchors::Point(0.5f, 0.5f), {0, 60}, {540, 80});
  view->feedback->GetNode()->SetActive(false);
  if (box) box->heroTarget = view->heartsRoot;
  return view;
}

void BuildInventoryView(engine::Node* canvas, HeroLifeView* hero) {
  engine::Node* root = UI::MakeRect(canvas, "InventoryView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<InventoryView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* shade = UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.05f, 0.04f, 0.03f, 0.45f});
  // A click or a tap beside the card closes the bag, as Escape does.
  shade->GetNode()->AddComponent<Clickable>()->onClick.Subscribe([view] { view->Close(); });
  auto* card = UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {1000, 480}, UI::Palette::Ink);
  engine::Node* panel = card->GetNode();
  UI::MakeTermText(panel, "Title", "inventory_title", 52, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -50}, {900, 70});
  view->selection =
      UI::MakePanel(panel, "Selection", UI::Anchors::Point(0.5f, 0.5f), {0, 40}, {164, 164}, UI::Palette::Gold);
  view->selection->raycastTarget = false;
  for (int i = 0; i < InventoryView::SLOTS; ++i) {
    const engine::Vec2 at{(i - 2) * 180.0f, 40};
    auto* frame = UI::MakePanel(panel, "Slot" + std::to_string(i + 1), UI::Anchors::Point(0.5f, 0.5f), at, {148, 148},
                                {0.93f, 0.88f, 0.76f, 1});
    auto* button = frame->GetNode()->AddComponent<InventorySlotButton>();
    button->view = view;
    button->slot = i;
    button->targetGraphic = frame;
    auto* icon = UI::MakePanel(frame->GetNode(), "Icon", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {120, 120},
                               engine::Color::White());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    view->slotFrames[i] = frame;
    view->slotIcons[i] = icon;
  }
  view->nameText = UI::MakeText(panel, "Name", "", 44, UI::Palette::Paper, TextAnchor::MiddleCenter,
                                UI::Anchors::Point(0.5f, 0.5f), {0, -80}, {940, 60});
  view->descriptionText = UI::MakeText(panel, "Description", "", 32, {0.85f, 0.8f, 0.7f, 1}, TextAnchor::MiddleCenter,
                                       UI::Anchors::Point(0.5f, 0.5f), {0, -130}, {940, 50});
  view->useText = UI::MakeTermText(panel, "Use", "inventory_use", 34, UI::Palette::Gold, TextAnchor::MiddleCenter,
                                   UI::Anchors::Point(0.5f, 0.5f), {0, -150}, {940, 50});
  FollowDevice(view->useText->GetNode(), "inventory_use");
  // The use hint sits at the card's foot.
  if (auto* rect = view->useText->GetNode()->GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetAnchoredPosition({0, 40});
  }
  content->SetActive(false);
  // The bag-full marker stands beside the hearts.
  if (hero) {
    view->fullMarker = UI::MakePanel(hero->GetNode(), "BagFull", UI::Anchors::Point(0.5f, 0.5f), {0, -90}, {300, 44},
                                     {0.55f, 0.16f, 0.12f, 0.9f});
    UI::MakeTermText(view->fullMarker->GetNode(), "Text", "inventory_full", 30, UI::Palette::Paper,
                     TextAnchor::MiddleCenter, UI::Anchors::Stretch(), {0, 0}, {0, 0});
    view->fullMarker->GetNode()->SetActive(false);
  }
}

// The music corner, top right: the note that shows whether the level music plays, and the line
// that tells what the M or N key just did.
void BuildLevelMusicView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "LevelMusic", UI::Anchors::Point(1, 1), {-90, -70}, {96, 96});
  auto* view = root->AddComponent<LevelMusicView>();
  auto* icon = UI::MakePanel(root, "Icon", UI::Anchors::Stretch(), {0, 0}, {0, 0}, engine::Color::White());
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  // Set up before it is enabled: enabling draws the note from the flag it watches.
  engine::Node* muteNode = root->CreateChild("MuteButton");
  muteNode->SetActive(false);
  auto* mute = muteNode->AddComponent<Zuvo::MuteButton>();
  mute->notMutedSprite = engine::Sprite::Load("Art/UI/music_on", 1);
  mute->mutedSprite = engine::Sprite::Load("Art/UI/music_off", 1);
  mute->imageToSwap = icon;
  if (Game* game = Game::Get()) mute->mutedFlag = &game->options.levelMusicMuted;
  muteNode->SetActive(true);
  // The word on a change sits under the level's name, where no monster, chest or clue is at
  // any screen shape (under the icon it covered the chest on a 4:3 screen).
  auto* shade =
      UI::MakePanel(canvas, "MusicNote", UI::Anchors::Point(0.5f, 1), {0, -150}, {440, 64}, UI::Palette::Shade);
  shade->raycastTarget = false;
  view->note = UI::MakeText(shade->GetNode(), "Text", "", 38, UI::Palette::Paper, TextAnchor::MiddleCenter,
                            UI::Anchors::Stretch(), {0, 0}, {0, 0});
  view->note->raycastTarget = false;
  view->noteRoot = shade->GetNode();
  view->noteRoot->SetActive(false);
}

void BuildOutcomeView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "OutcomeView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<LevelOutcomeView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {900, 960}, UI::Palette::Paper);
  view->title = UI::MakeText(content, "Title", "", 80, UI::Palette::Ink, TextAnchor::MiddleCenter,
                             UI::Anchors::Point(0.5f, 0.5f), {0, 380}, {880, 110});
  view->picture =
      UI::MakePanel(content, "Picture", UI::Anchors::Point(0.5f, 0.5f), {0, 70}, {440, 440}, UI::Palette::Light);
  view->picture->preserveAspect = true;
  // Its terms are set when the panel shows the outcome.
  view->prompt = UI::MakeTermText(content, "Prompt", "level_won_prompt", 38, {0.35f, 0.28f, 0.2f, 1},
                                  TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, -300}, {880, 56});
  FollowDevice(view->prompt->GetNode(), "level_won_prompt");
  view->stats = UI::MakeText(content, "Stats", "", 36, UI::Palette::Ink, TextAnchor::MiddleCenter,
                             UI::Anchors::Point(0.5f, 0.5f), {0, -190}, {880, 56});
  view->gold = UI::MakeText(content, "Gold", "", 44, {0.72f, 0.5f, 0.1f, 1}, TextAnchor::MiddleCenter,
                            UI::Anchors::Point(0.5f, 0.5f), {0, -244}, {880, 56});
  // Buttons for the mouse and touch; the keys and the pad have them too.
  view->winButtons = UI::MakeRect(content, "WinButtons", UI::Anchors::Point(0.5f, 0.5f), {0, -400}, {880, 100});
  AddMenu(view->winButtons);
  MakeMenuButton(view->winButtons, "GoOn", "level_go_on", Zuvo::ButtonID::NEXT_LEVEL, 0);
  view->lossLine = UI::MakeTermText(content, "LossLine", "level_lost_line", 40, {0.35f, 0.28f, 0.2f, 1},
                                    TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, 170}, {860, 160});
  view->lossButtons = UI::MakeRect(content, "LossButtons", UI::Anchors::Point(0.5f, 0.5f), {0, -110}, {880, 220});
  AddMenu(view->lossButtons);
  MakeMenuButton(view->lossButtons, "Retry", "pause_retry", Zuvo::ButtonID::RETRY, 60);
  MakeMenuButton(view->lossButtons, "BackToMap", "pause_back_to_map", Zuvo::ButtonID::BACK_TO_MAP, -50);
  content->SetActive(false);
}

// The pointer's way into the pause menu (the keys and the pad have Escape and Start): a button
// in the top-left corner, clear of the level name, the hearts and the monsters on every shape.
void BuildPauseButton(engine::Node* canvas) {
  // On a touch screen the touch controls bring their own pause button, placed with them.
  engine::Node* slot = UI::MakeRect(canvas, "PauseButtonSlot", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* frame = UI::MakePanel(slot, "PauseButton", UI::Anchors::Point(0, 1), {96, -96}, {128, 128}, UI::Palette::Shade);
  engine::Node* button = frame->GetNode();
  slot->AddComponent<ShowBasedOnInputType>()->pcObjectRoot = button;
  button->AddComponent<UnselectableButton>()->buttonID = Zuvo::ButtonID::PAUSE;
  button->AddComponent<ButtonEffectScale>()->target = button->GetComponent<engine::ui::RectTransform>();
  for (float x : {-18.0f, 18.0f})
    UI::MakePanel(button, "Bar", UI::Anchors::Point(0.5f, 0.5f), {x, 0}, {22, 64}, UI::Palette::Paper)->raycastTarget =
        false;
}

// The bag beside the pause button for the mouse: it opens the items as the inventory key does.
// On a touch screen the touch controls place their own beside their pause button.
void BuildBagButton(engine::Node* canvas) {
  engine::Node* slot = UI::MakeRect(canvas, "BagButtonSlot", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* frame = UI::MakePanel(slot, "BagButton", UI::Anchors::Point(0, 1), {256, -96}, {128, 128}, UI::Palette::Shade);
  engine::Node* button = frame->GetNode();
  button->AddComponent<UnselectableButton>()->buttonID = Zuvo::ButtonID::INVENTORY;
  button->AddComponent<ButtonEffectScale>()->target = button->GetComponent<engine::ui::RectTransform>();
  auto* icon = UI::MakePanel(button, "Icon", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {96, 96}, engine::Color::White());
  icon->SetSprite(engine::Sprite::Load("Art/UI/bag", 1));
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  slot->AddComponent<ShowBasedOnInputType>()->pcObjectRoot = button;
}

}  // namespace

engine::Node* BuildLevelMainContent(engine::Node* parent) {
  engine::Node* main = parent->CreateChild("LevelMainContent");

  engine::Node* backgroundNode = main->CreateChild("Background");
  backgroundNode->SetLocalPosition({0, 0, 50});
  auto* background = backgroundNode->AddComponent<LevelBackgroundView>();
  background->renderer = backgroundNode->AddComponent<engine::SpriteRenderer>();
  background->renderer->SetSortingOrder(-1000);

  engine::Node* gridNode = BuildSpriteGridView(main);

  engine::Node* hud = UI::MakeCanvas(main->CreateChild("HudCanvas"), 10);
  engine::Node* nameRoot = UI::MakeRect(hud, "LevelName", UI::Anchors::Top(), {0, -60}, {0, 100});
  auto* nameView = nameRoot->AddComponent<LevelNameView>();
  UI::MakePanel(nameRoot, "Ribbon", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {760, 92}, UI::Palette::Shade);
  nameView->text = UI::MakeText(nameRoot, "Text", "", 52, UI::Palette::Paper, TextAnchor::MiddleCenter,
                                UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {740, 92});
  EnemyBoxView* enemyBox = nullptr;
  BuildEnemyBox(hud, enemyBox);
  HeroLifeView* hero = BuildHeroLife(hud, enemyBox);
  FxManager* fx = BuildLevelFx(hud, gridNode->GetComponent<SpriteGridView>());
  // Hits show their burst just above the hearts (the heart lost stays in sight), on the
  // effects layer.
  engine::Node* hitFxNode = hero->heartsRoot->CreateChild("FXHitPlayer");
  hitFxNode->SetLocalPosition({-104, 100, 0});
  auto* hitFx = hitFxNode->AddComponent<FXHitPlayer>();
  hitFx->fxManager = fx;
  hitFx->fxParent = fx->GetNode();
  BuildInventoryView(hud, hero);
  BuildPauseButton(hud);
  BuildBagButton(hud);
  BuildLevelMusicView(hud);
  // Under the menus, so their shade covers the controls too.
  auto* grid = gridNode->GetComponent<SpriteGridView>();
  engine::Node* touchControls = UI::MakeRect(hud, "TouchControlsSlot", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  BuildOutcomeView(hud);
  BuildPauseView(hud);
  BuildOptionsView(hud);  // over the pause menu
  auto* pause = hud->GetComponentInChildren<LevelPauseView>(true);
  auto* outcome = hud->GetComponentInChildren<LevelOutcomeView>(true);
  auto* inventory = hud->GetComponentInChildren<InventoryView>(true);
  BuildTouchControls(touchControls, grid, [grid, pause, outcome, inventory] {
    const bool menus =
        (pause && pause->IsVisible()) || (outcome && outcome->IsVisible()) || (inventory && inventory->IsVisible());
    // The win grows the grid to its reveal size before the outcome shows.
    return !menus && grid && grid->GetNode()->LocalScale().x == 1;
  });
  return main;
}

void BuildLevelScene(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("LevelRoot");
  auto* camera = root->CreateChild("LevelCamera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;  // ten world units high: one unit is 108 pixels at 1080p
  camera->GetNode()->SetLocalPosition({0, 0, -10});
  // A hit on the hero jolts the view of the level.
  camera->GetNode()->AddComponent<HitShake>();
  camera->backgroundColor = {0.12f, 0.11f, 0.10f, 1};
  auto* prefabs = root->AddComponent<LevelPrefabs>();
  prefabs->levelCamera = camera;
  prefabs->rootPrefab = "LevelMainContent";
  root->SetActive(false);  // the level state shows its roots when it loads
}

}  // namespace scenes
