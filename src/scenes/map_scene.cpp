// The map scene: the world laid out from the map's content by the map view, with the banner,
// the completion, the gold counter, the teleport and quest popups over it, and the dialog box
// above everything.
#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/game_state_map.h"
#include "map/map_art.h"
#include "map/map_banner_view.h"
#include "map/popup_quest.h"
#include "map/popup_teleport.h"
#include "map/view_map.h"
#include "map/world_map_file.h"
#include "scenes/scene_parts.h"
#include "scenes/scenes.h"
#include "scenes/shop_view_builder.h"
#include "ui/ui_builder.h"
#include "ui/unselectable_button.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;
constexpr engine::Color WOOD_INK{0.29f, 0.18f, 0.10f, 1};

engine::ui::Image* Sliced(engine::Node* parent, const std::string& name, const std::string& art, UI::Anchors anchors,
                          engine::Vec2 position, engine::Vec2 size, float border) {
  auto* image = UI::MakePanel(parent, name, anchors, position, size, UI::Palette::Light);
  auto sprite = engine::Sprite::Load(art, 100, {border, border, border, border});
  image->SetSprite(sprite);
  image->SetType(engine::ui::ImageType::Sliced);
  return image;
}

// One of the quest popup's two buttons: a wooden board with its label, and a light frame around
// it while the choice is on it.
engine::ui::Button* MakeQuestButton(engine::Node* parent, const std::string& name, const std::string& term, float x,
                                    engine::ui::Image*& highlight) {
  constexpr engine::Vec2 size{340, 96};
  highlight = UI::MakePanel(parent, name + "Highlight", UI::Anchors::Point(0.5f, 0), {x, 110},
                            size + engine::Vec2{20, 20}, UI::Palette::Gold);
  highlight->raycastTarget = false;
  auto* board = Sliced(parent, name, "Art/Map/UI/banner", UI::Anchors::Point(0.5f, 0), {x, 110}, size, 8);
  auto* button = board->GetNode()->AddComponent<engine::ui::Button>();
  UI::MakeTermText(board->GetNode(), "Label", term, 42, WOOD_INK, TextAnchor::MiddleCenter, UI::Anchors::Stretch(),
                   {0, 0}, {-20, 0})
      ->raycastTarget = false;
  return button;
}

// The quest offer in the middle of the screen: its title, the quest's name and condition, and
// accept and decline side by side. Hidden until a quest giver has spoken.
PopupQuest* BuildPopupQuest(engine::Node* canvas) {
  engine::Node* node = UI::MakeRect(canvas, "PopupQuest", UI::Anchors::Point(0.5f, 0.5f), {0, 40}, {900, 560});
  auto* popup = node->AddComponent<PopupQuest>();
  Sliced(node, "Panel", "Art/Map/UI/popup_teleport", UI::Anchors::Stretch(), {0, 0}, {0, 0}, 10);
  UI::MakeTermText(node, "Title", "QUEST_POPUP_TITLE", 40, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -60}, {800, 60});
  popup->levelNameText = UI::MakeText(node, "LevelName", "", 56, UI::Palette::Light, TextAnchor::MiddleCenter,
                                      UI::Anchors::Point(0.5f, 1), {0, -150}, {820, 80});
  popup->conditionText = UI::MakeText(node, "Condition", "", 44, UI::Palette::Light, TextAnchor::MiddleCenter,
                                      UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {820, 120});
  popup->acceptButton = MakeQuestButton(node, "Accept", "BTN_QUEST_ACCEPT", -200, popup->acceptHighlight);
  popup->refuseButton = MakeQuestButton(node, "Refuse", "BTN_QUEST_REFUSE", 200, popup->refuseHighlight);
  popup->Wire();
  popup->SelectAccept(true);
  if (Game* game = Game::Get()) popup->inputs = game->inputs;
  // Hidden until used: as with the teleport popup, the children are put out here.
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(false);
  return popup;
}
}  // namespace

void BuildMapScene(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("MapRoot");
  auto* view = root->AddComponent<ViewMap>();
  WorldMap world;
  LoadWorldMap(world);
  Game* game = Game::Get();
  view->Build(std::move(world), [game]() -> const core::LevelDescriptionRegistry* {
    return game ? game->levelDescriptions.get() : nullptr;
  });

  engine::Node* canvas = UI::MakeCanvas(root->CreateChild("MapCanvas"), 0);
  // The banner: the nearest waypoint's name, at the top.
  engine::Node* bannerNode = UI::MakeRect(canvas, "Banner", UI::Anchors::Point(0.5f, 1), {0, -90}, {760, 130});
  auto* banner = bannerNode->AddComponent<MapBannerView>();
  banner->canvasGroup = bannerNode->AddComponent<engine::ui::CanvasGroup>();
  Sliced(bannerNode, "Board", "Art/Map/UI/banner", UI::Anchors::Stretch(), {0, 0}, {0, 0}, 8)->raycastTarget = false;
  banner->textLevelName = UI::MakeText(bannerNode, "LevelName", "", 46, WOOD_INK, TextAnchor::MiddleCenter,
                                       UI::Anchors::Point(0.5f, 0.5f), {0, 22}, {700, 60});
  banner->textLevelDetails = UI::MakeText(bannerNode, "LevelDetails", "", 32, WOOD_INK, TextAnchor::MiddleCenter,
                                          UI::Anchors::Point(0.5f, 0.5f), {0, -28}, {700, 44});
  banner->textName = UI::MakeText(bannerNode, "Name", "", 46, WOOD_INK, TextAnchor::MiddleCenter,
                                  UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {700, 60});
  banner->SetVisible(false);

  // Gold and completion in the top corners.
  engine::Node* goldNode = UI::MakeRect(canvas, "Gold", UI::Anchors::Point(0, 1), {150, -60}, {240, 70});
  Sliced(goldNode, "Board", "Art/Map/UI/banner", UI::Anchors::Stretch(), {0, 0}, {0, 0}, 8)->raycastTarget = false;
  auto* coin = UI::MakePanel(goldNode, "Coin", UI::Anchors::Point(0, 0.5f), {44, 0}, {40, 40}, UI::Palette::Light);
  coin->SetSprite(engine::Sprite::Load("Art/UI/coin"));
  auto* gold = goldNode->AddComponent<GoldCounter>();
  gold->text = UI::MakeText(goldNode, "Amount", "", 40, WOOD_INK, TextAnchor::MiddleLeft,
                            UI::Anchors::Point(0.5f, 0.5f), {30, 0}, {150, 60});
  // The pointer's way back to the title (Escape and the pad's B do the same): bottom left.
  auto* toTitle =
      Sliced(canvas, "ToTitle", "Art/Map/UI/banner", UI::Anchors::Point(0, 0), {150, 60}, {240, 70}, 8)->GetNode();
  toTitle->AddComponent<UnselectableButton>()->buttonID = Zuvo::ButtonID::BACK;
  UI::MakeTermText(toTitle, "Label", "map_to_title", 36, WOOD_INK, TextAnchor::MiddleCenter, UI::Anchors::Stretch(),
                   {0, 0}, {-16, 0});
  // The completion's text sits on its own board, so that hiding the text hides the board too.
  auto* doneBoard =
      Sliced(canvas, "Completion", "Art/Map/UI/banner", UI::Anchors::Point(1, 1), {-130, -60}, {200, 70}, 8);
  doneBoard->raycastTarget = false;
  auto* completion = doneBoard->GetNode()->AddComponent<engine::ui::Text>();
  completion->SetText("0%");
  completion->SetFontSize(40);
  completion->SetColor(WOOD_INK);
  completion->SetAlignment(TextAnchor::MiddleCenter);
  completion->raycastTarget = false;
  auto* message = UI::MakeText(canvas, "Message", "", 36, UI::Palette::Gold, TextAnchor::MiddleCenter,
                               UI::Anchors::Point(0.5f, 0), {0, 80}, {1400, 60});

  // The teleport popup: ten biome entries, two columns of five.
  engine::Node* popupNode = UI::MakeRect(canvas, "PopupTeleport", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {900, 640});
  auto* popup = popupNode->AddComponent<PopupTeleport>();
  Sliced(popupNode, "Panel", "Art/Map/UI/popup_teleport", UI::Anchors::Stretch(), {0, 0}, {0, 0}, 10);
  UI::MakeTermText(popupNode, "Title", "teleporter", 48, UI::Palette::Light, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -60}, {800, 70});
  for (int i = 0; i < BIOME_COUNT; ++i) {
    const float x = i < 5 ? -210 : 210, y = 170 - 100.0f * static_cast<float>(i % 5);
    PopupTeleport::Entry e;
    auto* hit = UI::MakePanel(popupNode, "Entry" + std::to_string(i), UI::Anchors::Point(0.5f, 0.5f), {x, y - 30},
                              {400, 84}, {0, 0, 0, 0});
    e.button = hit->GetNode()->AddComponent<engine::ui::Button>();
    // Under the entry, behind its badge and name: it is hidden with the entry.
    e.highlight = UI::MakePanel(hit->GetNode(), "Highlight", UI::Anchors::Stretch(), {0, 0}, {0, 0},
                                {0.36f, 0.85f, 0.90f, 0.35f});
    e.highlight->raycastTarget = false;
    e.badge =
        UI::MakePanel(hit->GetNode(), "Badge", UI::Anchors::Point(0, 0.5f), {50, 0}, {64, 64}, UI::Palette::Light);
    e.badge->SetSprite(MapArt::Load("Art/Map/UI/badge_locked"));
    e.badge->raycastTarget = false;
    e.text = UI::MakeText(hit->GetNode(), "Name", "???", 38, popup->lockedColor, TextAnchor::MiddleLeft,
                          UI::Anchors::Point(0.5f, 0.5f), {40, 0}, {300, 60});
    popup->entries.push_back(e);
  }
  popup->Wire();
  popup->Select(0);
  // Hidden until a teleporter is used. The view counts itself visible when it first wakes with
  // an active child (at the map's first showing), and SetVisible(false) on a view not yet awake
  // changes nothing: so its children are put out here.
  for (int i = 0; i < popupNode->ChildCount(); ++i) popupNode->Child(i)->SetActive(false);

  ShopView* shop = BuildShopView(canvas);
  PopupQuest* popupQuest = BuildPopupQuest(canvas);
  // Over everything else: a level's intro and the quest givers' words.
  DialogView* dialog = BuildDialogView(canvas);

  if (game)
    if (auto* map = dynamic_cast<GameStateMap*>(game->states.GetState(Game::StateID::MAP))) {
      map->completionText = completion;
      map->completionBoard = doneBoard->GetNode();
      map->messageText = message;
      map->goldCounter = gold;
      map->popupQuest = popupQuest;
      map->shopView = shop;
      map->dialogView = dialog;
    }
  root->SetActive(false);  // the map state shows its roots when it loads
}

}  // namespace scenes
