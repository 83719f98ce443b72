// The level scene (its camera and the prefab list) and the level's main content, copied at
// every level load: the background, the grid, the level name, the pause menu and the outcome.
#include "core/level_prefabs.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "grid_view/sprite_grid_view_builder.h"
#include "level/views/level_views.h"
#include "scenes/scenes.h"
#include "ui/menu_button.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

Zuvo::MenuButton* MakeMenuButton(engine::Node* parent, const std::string& name, const std::string& term,
                                 Zuvo::ButtonID id, float y) {
  auto* image = UI::MakePanel(parent, name, UI::Anchors::Point(0.5f, 0.5f), {0, y}, {560, 88}, UI::Palette::Light);
  auto* button = image->GetNode()->AddComponent<Zuvo::MenuButton>();
  button->eventID = id;
  button->targetGraphic = image;
  button->colors.normalColor = {0.93f, 0.88f, 0.76f, 1};
  button->colors.highlightedColor = {1.0f, 0.93f, 0.70f, 1};
  button->colors.selectedColor = UI::Palette::Gold;
  button->colors.pressedColor = {0.85f, 0.70f, 0.30f, 1};
  UI::MakeText(image->GetNode(), "Label", engine::Localization::Translate(term), 40, UI::Palette::Ink,
               TextAnchor::MiddleCenter, UI::Anchors::Stretch(), {0, 0}, {0, 0});
  return button;
}

void BuildPauseView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "PauseView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  root->AddComponent<LevelPauseView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  auto* card = UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {720, 660}, UI::Palette::Ink);
  engine::Node* menu = card->GetNode();
  UI::MakeText(menu, "Title", engine::Localization::Translate("pause_title"), 64, UI::Palette::Gold,
               TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 1), {0, -80}, {700, 90});
  menu->AddComponent<Zuvo::Menu>();
  MakeMenuButton(menu, "Resume", "pause_resume", Zuvo::ButtonID::RESUME, 120);
  MakeMenuButton(menu, "Retry", "pause_retry", Zuvo::ButtonID::RETRY, 10);
  MakeMenuButton(menu, "BackToMap", "pause_back_to_map", Zuvo::ButtonID::BACK_TO_MAP, -100);
  MakeMenuButton(menu, "Quit", "pause_quit", Zuvo::ButtonID::QUIT, -210);
  content->SetActive(false);
}

void BuildOutcomeView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "OutcomeView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<LevelOutcomeView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {900, 820}, UI::Palette::Paper);
  view->title = UI::MakeText(content, "Title", "", 80, UI::Palette::Ink, TextAnchor::MiddleCenter,
                             UI::Anchors::Point(0.5f, 0.5f), {0, 320}, {880, 110});
  view->picture = UI::MakePanel(content, "Picture", UI::Anchors::Point(0.5f, 0.5f), {0, 10}, {460, 460}, UI::Palette::Light);
  view->picture->preserveAspect = true;
  view->prompt = UI::MakeText(content, "Prompt", "", 38, {0.35f, 0.28f, 0.2f, 1}, TextAnchor::MiddleCenter,
                              UI::Anchors::Point(0.5f, 0.5f), {0, -320}, {880, 70});
  content->SetActive(false);
}
}  // namespace

engine::Node* BuildLevelMainContent(engine::Node* parent) {
  engine::Node* main = parent->CreateChild("LevelMainContent");

  engine::Node* backgroundNode = main->CreateChild("Background");
  backgroundNode->SetLocalPosition({0, 0, 50});
  auto* background = backgroundNode->AddComponent<LevelBackgroundView>();
  background->renderer = backgroundNode->AddComponent<engine::SpriteRenderer>();
  background->renderer->SetSortingOrder(-1000);

  BuildSpriteGridView(main);

  engine::Node* hud = UI::MakeCanvas(main->CreateChild("HudCanvas"), 10);
  engine::Node* nameRoot = UI::MakeRect(hud, "LevelName", UI::Anchors::Top(), {0, -60}, {0, 100});
  auto* nameView = nameRoot->AddComponent<LevelNameView>();
  UI::MakePanel(nameRoot, "Ribbon", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {760, 92}, UI::Palette::Shade);
  nameView->text = UI::MakeText(nameRoot, "Text", "", 52, UI::Palette::Paper, TextAnchor::MiddleCenter,
                                UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {740, 92});
  BuildOutcomeView(hud);
  BuildPauseView(hud);
  return main;
}

void BuildLevelScene(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("LevelRoot");
  auto* camera = root->CreateChild("LevelCamera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;  // ten world units high: one unit is 108 pixels at 1080p
  camera->GetNode()->SetLocalPosition({0, 0, -10});
  camera->backgroundColor = {0.12f, 0.11f, 0.10f, 1};
  auto* prefabs = root->AddComponent<LevelPrefabs>();
  prefabs->levelCamera = camera;
  prefabs->rootPrefab = "LevelMainContent";
  root->SetActive(false);  // the level state shows its roots when it loads
}

}  // namespace scenes
