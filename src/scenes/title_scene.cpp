// The title screen: the game's name, its emblem and the menu, with the credits over it, and a
// line at the top the title state fills when the save had to keep a damaged file aside, and the
// build's version in a corner.
#include "audio/audio_event_ref.h"
#include "audio/play_audio_event.h"
#include "devtools/build_number_text.h"
#include "devtools/build_version.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/scene_parts.h"
#include "scenes/scenes.h"
#include "story/credits_view.h"
#include "story/view_title.h"
#include "ui/button_effect_scale.h"
#include "ui/button_selector.h"
#include "ui/enable_for_platform.h"
#include "ui/menu.h"
#include "ui/menu_button.h"
#include "ui/screen_shape_placement.h"
#include "ui/selection_notifier.h"
#include "ui/tutorial_view.h"
#include "ui/ui_builder.h"

namespace scenes {

using engine::ui::TextAnchor;

namespace {
constexpr engine::Vec2 BUTTON_SIZE{520, 64};
constexpr float BUTTON_STEP = 72;  // from one button's centre to the next
}  // namespace

Zuvo::Menu* AddMenu(engine::Node* node) {
  auto* menu = node->AddComponent<Zuvo::Menu>();
  menu->navigationAudio = std::make_shared<Zuvo::AudioEventRef>("UI_NAVIGATE");
  return menu;
}

void AddConfirmSound(engine::Node* node) {
  auto* sound = node->AddComponent<Zuvo::PlayAudioEvent>();
  sound->audioEvent = std::make_shared<Zuvo::AudioEventRef>("UI_CONFIRM");
  sound->onEnable = false;
  sound->onClick = true;
  sound->onSubmit = true;
}

Zuvo::MenuButton* MakeTitleButton(engine::Node* parent, const std::string& name, const std::string& term,
                                  Zuvo::ButtonID id, engine::Vec2 position, engine::Vec2 size, int fontSize) {
  auto* image = UI::MakePanel(parent, name, UI::Anchors::Point(0.5f, 0.5f), position, size, UI::Palette::Light);
  auto* button = image->GetNode()->AddComponent<Zuvo::MenuButton>();
  button->eventID = id;
  button->targetGraphic = image;
  button->colors.normalColor = {0.93f, 0.88f, 0.76f, 1};
  button->colors.highlightedColor = {1.0f, 0.93f, 0.70f, 1};
  button->colors.selectedColor = UI::Palette::Gold;
  button->colors.pressedColor = {0.85f, 0.70f, 0.30f, 1};
  UI::MakeTermText(image->GetNode(), "Label", term, fontSize, UI::Palette::Ink, TextAnchor::MiddleCenter,
                   UI::Anchors::Stretch(), {0, 0}, {0, 0});
  // A pointer holding the button swells it a little; a covered menu does not react.
  auto* press = image->GetNode()->AddComponent<ButtonEffectScale>();
  press->target = image->GetNode()->GetComponent<engine::ui::RectTransform>();
  press->pressLocalScale = 1.08f;
  image->GetNode()->AddComponent<Zuvo::SelectionNotifier>();
  AddConfirmSound(image->GetNode());
  return button;
}

void AddSelectionFrame(engine::Node* parent, const std::vector<Zuvo::MenuButton*>& buttons, engine::Vec2 size) {
  std::vector<Zuvo::SelectionNotifier*> notifiers;
  for (Zuvo::MenuButton* b : buttons)
    if (auto* n = b->GetNode()->GetComponent<Zuvo::SelectionNotifier>()) notifiers.push_back(n);
  engine::Node* frame = UI::MakeRect(parent, "SelectionFrame", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {0, 0});
  UI::MakePanel(frame, "Glow", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {size.x + 28, size.y + 24}, UI::Palette::Paper)
      ->raycastTarget = false;
  auto* selector = frame->AddComponent<Zuvo::ButtonSelector>();
  selector->notifiers = std::move(notifiers);
  selector->placement = Zuvo::ButtonSelector::Placement::FirstSibling;  // behind the buttons
  Zuvo::ShowFrameChildren(frame, false);
}

namespace {
ViewTitle* BuildTitleView(engine::Node* canvas) {
  engine::Node* root = UI::MakeRect(canvas, "TitleView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<ViewTitle>();
  engine::Node* menuNode = UI::MakeRect(root, "Menu", UI::Anchors::Point(0.5f, 0.5f), {0, -85}, {0, 0});
  view->menu = AddMenu(menuNode);
  view->menuGroup = menuNode->AddComponent<engine::ui::CanvasGroup>();
  // Entries top to bottom; the menu links whatever buttons it finds. How to play and the credits
  // are views in `subViews`; the options panel opens by itself on its button; the achievements
  // page is the global scene's (the title state opens it).
  auto* play = MakeTitleButton(menuNode, "Play", "BTN_START_GAME", Zuvo::ButtonID::PLAY, {0, 0}, BUTTON_SIZE);
  auto* tutorial =
      MakeTitleButton(menuNode, "Tutorial", "BTN_TUTORIAL", Zuvo::ButtonID::TUTORIAL, {0, -BUTTON_STEP}, BUTTON_SIZE);
  auto* options = MakeTitleButton(menuNode, "Options", "options_title", Zuvo::ButtonID::OPTIONS, {0, -2 * BUTTON_STEP},
                                  BUTTON_SIZE);
  auto* achievements = MakeTitleButton(menuNode, "Achievements", "ACHIEVEMENTS_TITLE", Zuvo::ButtonID::ACHIEVEMENTS,
                                       {0, -3 * BUTTON_STEP}, BUTTON_SIZE);
  auto* credits =
      MakeTitleButton(menuNode, "Credits", "BTN_CREDITS", Zuvo::ButtonID::CREDITS, {0, -4 * BUTTON_STEP}, BUTTON_SIZE);
  auto* quit = MakeTitleButton(menuNode, "Quit", "BTN_QUIT", Zuvo::ButtonID::QUIT, {0, -5 * BUTTON_STEP}, BUTTON_SIZE);
  // Closing the application is for the desktop; phones leave by their own means.
  auto* platform = quit->GetNode()->AddComponent<EnableForPlatform>();
  platform->enableOnStandalone = true;
  platform->enableOnMobile = false;
  platform->selfApply = true;
  view->buttons = {play, tutorial, options, achievements, credits, quit};
  view->textNewOrContinue = play->GetNode()->Child(0)->GetComponent<engine::ui::Text>();
  AddSelectionFrame(menuNode, view->buttons, BUTTON_SIZE);
  return view;
}

// A centred line of the credits; `y` from the card's top.
void CreditLine(engine::Node* card, const std::string& name, const std::string& text, int size, engine::Color color,
                float y) {
  UI::MakeText(card, name, text, size, color, TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 1), {0, y},
               {880, static_cast<float>(size) + 16});
}

CreditsView* BuildCreditsView(engine::Node* canvas) {
  auto Translate = [](const char* term) { return engine::Localization::Translate(term); };
  engine::Node* root = UI::MakeRect(canvas, "CreditsView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<CreditsView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  UI::MakePanel(content, "Shade", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Shade);
  engine::Node* card =
      UI::MakePanel(content, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {940, 900}, UI::Palette::Ink)->GetNode();
  const engine::Color heading = UI::Palette::Gold;
  const engine::Color body = UI::Palette::Paper;
  float y = -70;
  CreditLine(card, "Title", Translate("CREDITS_TITLE"), 60, heading, y);
  y -= 90;
  CreditLine(card, "MadeBy", Translate("CREDITS_MADE_BY"), 34, body, y);
  y -= 46;
  CreditLine(card, "Team", Translate("CREDITS_TEAM"), 40, heading, y);
  y -= 80;
  CreditLine(card, "BuiltWith", Translate("CREDITS_BUILT_WITH"), 34, body, y);
  // Library names are names: never translated.
  for (const char* line : {"SDL2, SDL2_image, SDL2_ttf, SDL2_mixer", "nlohmann json  ·  fmt  ·  CLI11",
                           "GoogleTest  ·  libpng  ·  pugixml"}) {
    y -= 46;
    CreditLine(card, "Library", line, 32, heading, y);
  }
  y -= 80;
  CreditLine(card, "FontsBy", Translate("CREDITS_FONTS"), 34, body, y);
  for (const char* line : {"DejaVu Sans (fonts-dejavu-core)", "WenQuanYi Micro Hei (fonts-wqy-microhei)"}) {
    y -= 46;
    CreditLine(card, "Font", line, 32, heading, y);
  }
  y -= 80;
  CreditLine(card, "Thanks", Translate("CREDITS_THANKS"), 34, body, y);

  engine::Node* backRow = UI::MakeRect(card, "BackRow", UI::Anchors::Point(0.5f, 0), {0, 80}, {0, 0});
  AddMenu(backRow);
  view->backButton = MakeTitleButton(backRow, "Back", "CREDITS_BACK", Zuvo::ButtonID::NONE, {0, 0});
  AddSelectionFrame(backRow, {view->backButton});
  content->SetActive(false);
  return view;
}
}  // namespace

void BuildTitleScene(engine::Scene& scene) {
  engine::Node* canvas = UI::MakeCanvasRoot(scene, "TitleCanvas", 0);
  UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.13f, 0.10f, 0.16f, 1});
  // The name and the menu, laid out for a 1920x1080 screen; a portrait screen has the room to
  // show them larger.
  engine::Node* content = UI::MakeRect(canvas, "Content", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {1920, 1080});
  content->AddComponent<ScreenShapePlacement>()->tall.scale = 1.6f;
  UI::MakePanel(content, "Band", UI::Anchors::Point(0.5f, 0.5f), {0, 205}, {4000, 440}, {0.20f, 0.15f, 0.22f, 1});

  auto* emblem =
      UI::MakePanel(content, "Emblem", UI::Anchors::Point(0.5f, 0.5f), {0, 335}, {270, 243}, UI::Palette::Light);
  emblem->SetSprite(engine::Sprite::Load("Art/UI/title_emblem", 1));
  emblem->preserveAspect = true;

  UI::MakeTermText(content, "TitleShadow", "GAME_TITLE", 150, {0.05f, 0.03f, 0.06f, 1}, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 0.5f), {6, 119}, {1400, 200});
  UI::MakeTermText(content, "Title", "GAME_TITLE", 150, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 0.5f), {0, 125}, {1400, 200});
  UI::MakeTermText(content, "Subtitle", "TITLE_SUBTITLE", 40, UI::Palette::Paper, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 0.5f), {0, 20}, {1400, 60});

  ViewTitle* title = BuildTitleView(content);
  TutorialView* tutorial = BuildTutorialView(canvas);  // drawn over the title
  CreditsView* credits = BuildCreditsView(canvas);
  title->subViews = {{Zuvo::ButtonID::TUTORIAL, tutorial}, {Zuvo::ButtonID::CREDITS, credits}};
  BuildOptionsView(canvas);  // opens itself on the menu's Options button
  // The build's version, small in the bottom right-hand corner; a portrait screen, whose canvas
  // is scaled by its narrow width, shows it larger to keep it readable.
  engine::Node* corner = UI::MakeRect(canvas, "BuildNumberCorner", UI::Anchors::Point(1, 0), {0, 0}, {0, 0});
  auto* cornerPlacement = corner->AddComponent<ScreenShapePlacement>();
  cornerPlacement->wide.anchor = cornerPlacement->tall.anchor = {1, 0};
  cornerPlacement->tall.scale = 1.6f;
  auto* version = UI::MakeText(corner, "BuildNumber", "", 30, {0.98f, 0.95f, 0.86f, 0.7f}, TextAnchor::LowerRight,
                               UI::Anchors::Point(0.5f, 0.5f), {-250, 34}, {460, 40});
  version->GetNode()->AddComponent<BuildNumberText>()->versionFile = BuildVersion::BuiltText();
  UI::MakeText(canvas, "SaveNotice", "", 30, UI::Palette::Gold, TextAnchor::MiddleCenter,
               UI::Anchors::Point(0.5f, 1.0f), {0, -90}, {1500, 130});
}

}  // namespace scenes
