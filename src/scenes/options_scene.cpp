// The options panel: a shade over the screen, a card with the title, one row per option (its
// name, then a previous arrow, the value and a next arrow) and a back button. Every text is a
// term shown through a Localize component, so a change of language shows at once.
#include <string>

#include "engine/localization/localize.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "options/options_view.h"
#include "scenes/scene_parts.h"
#include "scenes/scenes.h"
#include "ui/clickable.h"
#include "ui/list_value_view.h"
#include "ui/menu.h"
#include "ui/menu_button.h"
#include "ui/screen_shape_placement.h"
#include "ui/selected_text_color.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

// Canvas units. Rows are 40 narrower than the card, which leaves a margin of 20 on either side.
constexpr float CARD_WIDTH = 1120;
constexpr float CARD_HEIGHT = 930;
constexpr float ROW_WIDTH = 1040;
constexpr float ROW_HEIGHT = 76;
// One row's height plus a gap: 86 - 76 leaves 10 between neighbours.
constexpr float ROW_STEP = 86;
// Counted from the card's middle. The seven rows run from 284 down to -232, so the last one ends
// at -270, above the back button's top edge at -355. An eighth row would sit at -318 and reach
// -356, touching the button, so adding one means moving these numbers or growing the card.
constexpr float FIRST_ROW_Y = 284;
constexpr engine::Color ROW_COLOR{0.26f, 0.21f, 0.16f, 1};

// The text starts empty and is filled through the Localize's target. The callback holds a bare
// pointer to the text, which works because both components sit on the same node.
engine::ui::Text* MakeTerm(engine::Node* parent, const std::string& name, const std::string& term, int fontSize,
                           engine::Color color, TextAnchor alignment, UI::Anchors anchors, engine::Vec2 position,
                           engine::Vec2 size) {
  auto* text = UI::MakeText(parent, name, "", fontSize, color, alignment, anchors, position, size);
  text->SetWordWrap(false);
  auto* localize = text->GetNode()->AddComponent<engine::Localize>();
  localize->SetTarget([text](const std::string& translation) { text->SetText(translation); });
  // A value label has no fixed term: it gets its Localize here and its term later, from whoever
  // shows the value.
  if (!term.empty()) localize->SetTerm(term);
  return text;
}

// `x` counts from the row's middle. The picture keeps its proportions inside a square of 66, which
// fits the row's height of 76.
Clickable* MakeArrow(engine::Node* row, const std::string& name, const char* sprite, float x) {
  auto* image = UI::MakePanel(row, name, UI::Anchors::Point(0.5f, 0.5f), {x, 0}, {66, 66}, engine::Color::White());
  image->SetSprite(engine::Sprite::Load(sprite, 1));
  image->preserveAspect = true;
  return image->GetNode()->AddComponent<Clickable>();
}

// One panel serves as the row's background, as the node that holds the view and as the graphic the
// view tints. It is made white so that its colour comes from the view's state colours.
UI::ListValueView* MakePickerRow(engine::Node* card, OptionsView::Picker picker, const std::string& term, float y,
                                 bool localizedValues) {
  auto* background = UI::MakePanel(card, OptionsView::PickerName(picker), UI::Anchors::Point(0.5f, 0.5f), {0, y},
                                   {ROW_WIDTH, ROW_HEIGHT}, engine::Color::White());
  engine::Node* row = background->GetNode();
  auto* view = row->AddComponent<UI::ListValueView>();
  view->targetGraphic = background;
  view->colors.normalColor = ROW_COLOR;
  view->colors.highlightedColor = {0.33f, 0.27f, 0.20f, 1};
  view->colors.selectedColor = {0.47f, 0.36f, 0.20f, 1};
  // Pressing a selected row leaves its colour as it is.
  view->colors.pressedColor = view->colors.selectedColor;
  // The option's name turns gold on the row that holds the selection.
  MakeTerm(row, "Name", term, 40, UI::Palette::Paper, TextAnchor::MiddleLeft, UI::Anchors::Point(0.5f, 0.5f), {-310, 0},
           {380, ROW_HEIGHT});
  row->AddComponent<SelectedTextColor>()->selectedColor = UI::Palette::Gold;
  // The arrows at 40 and 480 stand evenly about the value at 260. Their inner edges are at 73 and
  // 447, so the value's box, from 80 to 440, fits between them.
  view->previousClickable = MakeArrow(row, "Previous", "Art/UI/arrow_left", 40);
  view->nextClickable = MakeArrow(row, "Next", "Art/UI/arrow_right", 480);
  // Plain values (percentages, language names) are shown as they are, the others as terms.
  const UI::Anchors at = UI::Anchors::Point(0.5f, 0.5f);
  view->label = localizedValues ? MakeTerm(row, "Value", "", 40, UI::Palette::Paper, TextAnchor::MiddleCenter, at,
                                           {260, 0}, {360, ROW_HEIGHT})
                                : UI::MakeText(row, "Value", "", 40, UI::Palette::Paper, TextAnchor::MiddleCenter, at,
                                               {260, 0}, {360, ROW_HEIGHT});
  // This matters for the plain label; MakeTerm has already turned wrapping off on the other kind.
  view->label->SetWordWrap(false);
  // Has to agree with the kind of label made above: true only where the label's node carries a
  // Localize.
  view->localize = localizedValues;
  return view;
}
}  // namespace

OptionsView* BuildOptionsView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "OptionsView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<OptionsView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  // The shade takes the pointer, so nothing behind the panel can be clicked.
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  // Made after the shade, so that it draws over it.
  auto* cardImage = UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {CARD_WIDTH, CARD_HEIGHT},
                                  UI::Palette::Ink);
  engine::Node* card = cardImage->GetNode();
  // A portrait screen has the room to show the panel larger, for fingers and eyes alike.
  auto* placement = card->AddComponent<ScreenShapePlacement>();
  // The scale takes the rows and the button along: the card becomes 1792 by 1488.
  placement->tall.scale = 1.6f;
  MakeTerm(card, "Title", "options_title", 64, UI::Palette::Gold, TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 1),
           {0, -66}, {CARD_WIDTH - 40, 90});

  struct Row {
    OptionsView::Picker picker;
    const char* term;
    bool localizedValues;
  };
  // The order here is the order on the card, from the top down. The view finds its lists by picker
  // and not by position, so entries can be reordered freely, but a picker left out would leave its
  // list unset.
  static constexpr Row rows[] = {
      {OptionsView::SOUND, "options_sound", false},      {OptionsView::MUSIC, "options_music", false},
      {OptionsView::EFFECTS, "options_effects", false},  {OptionsView::LANGUAGE, "options_language", false},
      {OptionsView::CONTROLS, "options_controls", true}, {OptionsView::ZEN, "options_zen", true},
      {OptionsView::AUTOFILL, "options_autofill", true},
  };
  float y = FIRST_ROW_Y;
  for (const Row& r : rows) {
    view->lists[r.picker] = MakePickerRow(card, r.picker, r.term, y, r.localizedValues);
    y -= ROW_STEP;
  }

  auto* backImage = UI::MakePanel(card, "Back", UI::Anchors::Point(0.5f, 0), {0, 70}, {420, 80}, UI::Palette::Light);
  auto* back = backImage->GetNode()->AddComponent<Zuvo::MenuButton>();
  back->targetGraphic = backImage;
  AddConfirmSound(backImage->GetNode());
  back->colors.normalColor = {0.93f, 0.88f, 0.76f, 1};
  back->colors.highlightedColor = {1.0f, 0.93f, 0.70f, 1};
  back->colors.selectedColor = UI::Palette::Gold;
  back->colors.pressedColor = {0.85f, 0.70f, 0.30f, 1};
  MakeTerm(backImage->GetNode(), "Label", "options_back", 40, UI::Palette::Ink, TextAnchor::MiddleCenter,
           UI::Anchors::Stretch(), {0, 0}, {0, 0});
  view->okButton = back;

  // The menu is rooted at the card, which holds the seven rows and the back button.
  view->menu = AddMenu(card);
  // Only the content is put out. The root stays active, so the view on it can still open the
  // panel.
  content->SetActive(false);
  return view;
}

}  // namespace scenes
