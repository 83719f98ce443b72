// The development build's tools, in the global scene so that they work on every screen: the
// cheat listener and the list of development commands. Typing "devmenu" opens the list;
// "unlockall" unlocks every level at once. A release build builds none of this.
#include "achievements/achievements.h"
#include "core/game.h"
#include "devtools/cheat_input.h"
#include "devtools/cheat_view.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "map/game_state_map.h"
#include "scenes/scenes.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

// Over every screen and page, under the screen fade.
constexpr int SORTING_ORDER = 9500;
constexpr engine::Vec2 BUTTON_SIZE{760, 76};
constexpr float BUTTON_STEP = 92;

void UnlockAllLevels() {
  Game* game = Game::Get();
  auto* map = game ? dynamic_cast<GameStateMap*>(game->states.GetState(Game::StateID::MAP)) : nullptr;
  if (!map) {
    engine::Log::Error("Unlock all levels: the map is not loaded.");
    return;
  }
  map->UnlockAllLevels();
  engine::Log::Info("Development: every level unlocked.");
}

void ResetAchievements() {
  Achievements::ResetAll();
  engine::Log::Info("Development: every achievement forgotten.");
}

// One command button, placed under the ones already there.
engine::Node* MakeCommandButton(engine::Node* content) {
  const float y = -BUTTON_STEP * static_cast<float>(content->ChildCount());
  auto* image = UI::MakePanel(content, "Command", UI::Anchors::Point(0.5f, 1), {0, y - BUTTON_SIZE.y / 2}, BUTTON_SIZE,
                              UI::Palette::Light);
  auto* button = image->GetNode()->AddComponent<engine::ui::Button>();
  button->targetGraphic = image;
  button->colors.normalColor = {0.93f, 0.88f, 0.76f, 1};
  button->colors.highlightedColor = {1.0f, 0.93f, 0.70f, 1};
  button->colors.selectedColor = UI::Palette::Gold;
  button->colors.pressedColor = {0.85f, 0.70f, 0.30f, 1};
  UI::MakeText(image->GetNode(), "Label", "", 38, UI::Palette::Ink, TextAnchor::MiddleCenter, UI::Anchors::Stretch(),
               {0, 0}, {0, 0});
  return image->GetNode();
}

engine::Node* BuildCheatView(engine::Node* parent) {
  engine::Node* node = UI::MakeCanvas(parent->CreateChild("CheatView"), SORTING_ORDER);
  // The clicks that miss the card stop here, not on the screen below.
  UI::MakePanel(node, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.04f, 0.03f, 0.05f, 0.75f});
  // Tall enough for the commands bound so far (they are bound before the view is made).
  const float cardHeight = 220 + BUTTON_STEP * static_cast<float>(CheatView::Bindings().size());
  auto* card = UI::MakePanel(node, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {900, cardHeight}, UI::Palette::Ink);
  UI::MakeTermText(card->GetNode(), "Title", "DEV_COMMANDS_TITLE", 46, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -60}, {860, 70});
  UI::MakeTermText(card->GetNode(), "Hint", "DEV_COMMANDS_HINT", 26, UI::Palette::Paper, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 0), {0, 40}, {860, 40});
  engine::Node* commands = UI::MakeRect(card->GetNode(), "Commands", UI::Anchors::Point(0.5f, 1), {0, -120}, {0, 0});
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(false);
  auto* view = node->AddComponent<CheatView>();
  view->content = commands;
  view->buttonPrefab = MakeCommandButton;
  return node;
}
}  // namespace

void BuildDevelopmentTools(engine::Node* root) {
  engine::World::RegisterPrefab("CheatView", BuildCheatView);
  auto* input = root->AddComponent<CheatInput>();
  input->cheats.AddCheat("devmenu", [] { CheatView::Show(); });
  input->cheats.AddCheat("unlockall", UnlockAllLevels);
  CheatView::Bind(UnlockAllLevels, engine::Localization::Translate("DEV_UNLOCK_ALL_LEVELS"));
  CheatView::Bind(ResetAchievements, engine::Localization::Translate("DEV_RESET_ACHIEVEMENTS"));
  CheatView::Create(root);
}

}  // namespace scenes
