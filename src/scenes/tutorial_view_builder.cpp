// How to play: a card of four pages over the screen that opened it, with arrows to turn them
// and a back button.
#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "scenes/scene_parts.h"
#include "ui/menu_button.h"
#include "ui/tutorial_view.h"
#include "ui/ui_builder.h"

namespace scenes {

// Builds the node tree from the outside in and hands each part to the view as soon as it exists.
// The view component sits on the root while everything it shows sits under Content, so Content can
// be switched off without touching the node that carries the component.
TutorialView* BuildTutorialView(engine::Node* canvas) {
  using engine::ui::TextAnchor;
  engine::Node* root = UI::MakeRect(canvas, "TutorialView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<TutorialView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  engine::Node* card =
      UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {1300, 900}, UI::Palette::Ink)->GetNode();
  UI::MakeTermText(card, "Heading", "TUTORIAL_TITLE", 56, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -70}, {1200, 80});
  engine::Node* pages = UI::MakeRect(card, "Pages", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  // Each page: a heading, a picture where one helps, and a few lines.
  struct PageText {
    const char* heading;
    const char* body;
    const char* picture;
  };
  const PageText texts[] = {{"TUTORIAL_CLUES_TITLE", "TUTORIAL_CLUES_TEXT", "Art/UI/title_emblem"},
                            {"TUTORIAL_MARKS_TITLE", "TUTORIAL_MARKS_TEXT", ""},
                            {"TUTORIAL_FIGHT_TITLE", "TUTORIAL_FIGHT_TEXT", ""},
                            {"TUTORIAL_ITEMS_TITLE", "TUTORIAL_ITEMS_TEXT", ""}};
  for (const PageText& t : texts) {
    // The pages fill the same rectangle, one over the other, and would overlap if shown together.
    // The heading term also serves as the node's name.
    engine::Node* page = UI::MakeRect(pages, t.heading, UI::Anchors::Stretch(), {0, 0}, {0, 0});
    UI::MakeTermText(page, "Heading", t.heading, 42, UI::Palette::Paper, TextAnchor::MiddleCenter,
                     UI::Anchors::Point(0.5f, 1), {0, -160}, {1100, 60});
    // Where the text starts, measured from the card's top edge. The page heading covers 130 to 190
    // below that edge, so text without a picture can begin at 200.
    float textTop = -200;
    // Tests the first character, so an entry without a picture needs an empty string here, not a
    // null pointer.
    if (*t.picture) {
      auto* picture =
          UI::MakePanel(page, "Picture", UI::Anchors::Point(0.5f, 1), {0, -300}, {200, 180}, UI::Palette::Light);
      picture->SetSprite(engine::Sprite::Load(t.picture, 1));
      picture->preserveAspect = true;
      // The picture is 180 high and centred 300 below the top, so it ends at 390 and the text
      // begins at 400. On the 900-high card the stretched text is then 900 - 620 = 280 high with
      // its centre 90 below the middle: it runs from 400 below the top to 220 above the bottom,
      // just clear of the page number.
      textTop = -400;
    }
    // From `textTop` below the card's top down to the page number.
    UI::MakeTermText(page, "Text", t.body, 34, UI::Palette::Paper, TextAnchor::UpperCenter, UI::Anchors::Stretch(),
                     {0, (textTop + 220) / 2}, {-140, textTop - 220});
    // The order of `texts` becomes the order of the view's pages.
    view->pages.push_back(page);
  }
  view->pageNumberText = UI::MakeText(card, "PageNumber", "", 30, UI::Palette::Gold, TextAnchor::MiddleCenter,
                                      UI::Anchors::Point(0.5f, 0), {0, 170}, {300, 50});
  // The row has no size of its own: the buttons are placed from its centre. Back covers -180 to
  // 180 and the arrows begin at 290 on either side.
  engine::Node* row = UI::MakeRect(card, "Buttons", UI::Anchors::Point(0.5f, 0), {0, 80}, {0, 0});
  view->previousButton = MakeTitleButton(row, "Previous", "BTN_PREVIOUS", Zuvo::ButtonID::NONE, {-420, 0}, {260, 76});
  view->backButton = MakeTitleButton(row, "Back", "CREDITS_BACK", Zuvo::ButtonID::NONE, {0, 0}, {360, 76});
  view->nextButton = MakeTitleButton(row, "Next", "BTN_NEXT", Zuvo::ButtonID::NONE, {420, 0}, {260, 76});
  // Left and right turn the pages: only the back button takes the selection.
  view->previousButton->selectOnHover = false;
  view->nextButton->selectOnHover = false;
  AddSelectionFrame(row, {view->backButton}, {360, 76});
  // Hidden only once everything is built; whoever uses the view has to show it.
  content->SetActive(false);
  if (Game* game = Game::Get()) {
    view->inputs = game->inputs;
    view->inputsToClear = game->inputs;
  }
  return view;
}

}  // namespace scenes
