// The dialog box: a card along the bottom of the screen with the line, a name plate above its
// top corner on the speaker's side, and the speaker's portrait standing on the card's edge.
#include "core/game.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "scenes/scene_parts.h"
#include "ui/dialog_view.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
constexpr engine::Vec2 CARD_SIZE{1500, 250};
constexpr float CARD_Y = 170;                    // the card's centre above the screen's bottom
constexpr engine::Vec2 PORTRAIT_SIZE{240, 300};  // a 48x60 portrait at five times its size

engine::Node* MakePortrait(engine::Node* parent, const std::string& name, float x, engine::ui::Image*& image) {
  engine::Node* root = UI::MakeRect(parent, name, UI::Anchors::Point(0.5f, 0), {x, CARD_Y + CARD_SIZE.y / 2 + 130},
                                    PORTRAIT_SIZE + engine::Vec2{24, 24});
  UI::MakePanel(root, "Frame", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Ink);
  image = UI::MakePanel(root, "Picture", UI::Anchors::Stretch(), {0, 0}, {-24, -24}, UI::Palette::Light);
  image->preserveAspect = true;
  image->raycastTarget = false;
  root->SetActive(false);
  return root;
}
}  // namespace

DialogView* BuildDialogView(engine::Node* canvas) {
  using engine::ui::TextAnchor;
  engine::Node* root = UI::MakeRect(canvas, "DialogView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<DialogView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  const float side = CARD_SIZE.x / 2 - PORTRAIT_SIZE.x / 2 - 20;
  view->leftPortraitRoot = MakePortrait(content, "LeftPortrait", -side, view->leftPortraitImage);
  view->rightPortraitRoot = MakePortrait(content, "RightPortrait", side, view->rightPortraitImage);
  engine::Node* card =
      UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0), {0, CARD_Y}, CARD_SIZE, UI::Palette::Paper)
          ->GetNode();
  UI::MakePanel(card, "Rim", UI::Anchors{{0, 1}, {1, 1}}, {0, -4}, {0, 8}, UI::Palette::Gold)->raycastTarget = false;
  view->contentText = UI::MakeText(card, "Line", "", 44, UI::Palette::Ink, TextAnchor::UpperLeft,
                                   UI::Anchors::Stretch(), {0, -10}, {-90, -80});
  view->characterNameRoot =
      UI::MakePanel(card, "NamePlate", UI::Anchors::Point(0, 1), {260, 10}, {440, 64}, UI::Palette::Ink)->GetNode();
  view->characterNameText = UI::MakeText(view->characterNameRoot, "Name", "", 36, UI::Palette::Gold,
                                         TextAnchor::MiddleCenter, UI::Anchors::Stretch(), {0, 0}, {-20, 0});
  UI::MakeText(card, "More", "\u25BC", 30, {0.55f, 0.45f, 0.3f, 1}, TextAnchor::MiddleCenter, UI::Anchors::Point(1, 0),
               {-40, 34}, {40, 40});
  content->SetActive(false);
  if (Game* game = Game::Get()) view->inputs = game->inputs;
  return view;
}

}  // namespace scenes
