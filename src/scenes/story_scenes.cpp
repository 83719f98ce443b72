// The intro and the ending: a story told in pixel-art pictures, a page at a time, each with its
// line below it. The intro's last page is the choice of hero.
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "scenes/scene_parts.h"
#include "scenes/scenes.h"
#include "story/ending_view.h"
#include "story/gender_choice.h"
#include "story/hero_view.h"
#include "story/story_page.h"
#include "story/story_sequence.h"
#include "story/view_intro.h"
#include "ui/device_prompt.h"
#include "ui/menu_button.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

// The pictures are 160x90, drawn at eight times their size.
constexpr engine::Vec2 PICTURE_SIZE{1280, 720};
// The centre of the picture, measured up from the centre of the page. At 120 the 720-high picture
// runs from 480 down to -240 and its frame ends at -256, just clear of the story line, whose
// 190-high box starts at -280. Move one and the others need moving too.
constexpr float PICTURE_Y = 120;
constexpr engine::Color BACKDROP{0.09f, 0.07f, 0.10f, 1};

// The backdrop has to be the canvas's first child: later children draw over earlier ones, so
// whatever a builder adds afterwards lands on top of it.
engine::Node* MakeCanvasWithBackdrop(engine::Scene& scene, const std::string& name) {
  engine::Node* canvas = UI::MakeCanvasRoot(scene, name, 0);
  UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, BACKDROP);
  return canvas;
}

// A page: the picture in a frame, its line below, and where it stands in the story.
void MakeStoryPage(engine::Node* sequence, const std::string& picture, const std::string& term, int number, int count) {
  // The page takes its text term as its node name, which keeps the pages of one sequence distinct.
  engine::Node* page = UI::MakeRect(sequence, term, UI::Anchors::Stretch(), {0, 0}, {0, 0});
  page->AddComponent<StoryPage>();
  // Made before the picture so that it lies behind it. It is 32 larger each way, which leaves a
  // gold border 16 wide on every side.
  UI::MakePanel(page, "Frame", UI::Anchors::Point(0.5f, 0.5f), {0, PICTURE_Y}, PICTURE_SIZE + engine::Vec2{32, 32},
                UI::Palette::Gold);
  auto* image =
      UI::MakePanel(page, "Picture", UI::Anchors::Point(0.5f, 0.5f), {0, PICTURE_Y}, PICTURE_SIZE, UI::Palette::Light);
  image->SetSprite(engine::Sprite::Load(picture, 1));
  UI::MakeTermText(page, "Line", term, 44, UI::Palette::Paper, TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f),
                   {0, -375}, {1500, 190});
  UI::MakeText(page, "Number", std::to_string(number) + " / " + std::to_string(count), 28, UI::Palette::Gold,
               TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, -495}, {300, 40});
}

// Builds one hero's card from back to front: the gold mark, the card that takes the click, the
// portrait. The root is 444x540, so the 384x480 portrait leaves a margin of 30 all round.
HeroView* MakeHero(engine::Node* parent, const std::string& name, const std::string& picture, float x) {
  const engine::Vec2 size{384, 480};  // a 48x60 portrait at eight times its size
  engine::Node* root = UI::MakeRect(parent, name, UI::Anchors::Point(0.5f, 0.5f), {x, 20}, size + engine::Vec2{60, 60});
  auto* hero = root->AddComponent<HeroView>();
  // Stretched 28 beyond the root, it shows as a rim 14 wide around the card drawn over it. It
  // starts off, so neither hero looks chosen at first.
  engine::Node* feedback =
      UI::MakePanel(root, "Selected", UI::Anchors::Stretch(), {0, 0}, {28, 28}, UI::Palette::Gold)->GetNode();
  feedback->SetActive(false);
  hero->selectionFeedback = feedback;
  auto* card = UI::MakePanel(root, "Card", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.20f, 0.15f, 0.22f, 1});
  auto* button = card->GetNode()->AddComponent<Zuvo::MenuButton>();
  button->targetGraphic = card;
  AddConfirmSound(card->GetNode());
  button->selectOnHover = false;  // a hero is chosen by a click, never by passing over it
  hero->selectionButton = button;
  auto* image = UI::MakePanel(root, "Portrait", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, size, UI::Palette::Light);
  image->SetSprite(engine::Sprite::Load(picture, 1));
  // The portrait covers most of the card, so it must let the pointer through to the button on the
  // card behind it.
  image->raycastTarget = false;
  return hero;
}

// Both heroes and the Next button hang under Content, while GenderChoice sits on the page node
// above it and holds pointers to all three.
GenderChoice* MakeHeroChoicePage(engine::Node* sequence) {
  engine::Node* page = UI::MakeRect(sequence, "HeroChoice", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  engine::Node* content = UI::MakeRect(page, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* choice = page->AddComponent<GenderChoice>();
  UI::MakeTermText(content, "Prompt", "intro_choose_hero", 64, UI::Palette::Gold, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 0.5f), {0, 385}, {1500, 100});
  // At -300 and 300 the two 444-wide cards stand 156 apart, which leaves room for the gold rims
  // between them.
  choice->heroBoy = MakeHero(content, "Boy", "Art/Story/hero_boy", -300);
  choice->heroGirl = MakeHero(content, "Girl", "Art/Story/hero_girl", 300);
  FollowDevice(UI::MakeTermText(content, "Hint", "intro_choose_hero_hint", 34, UI::Palette::Paper,
                                TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, -320}, {1500, 50})
                   ->GetNode(),
               "intro_choose_hero_hint");
  choice->buttonNext = MakeTitleButton(content, "Next", "BTN_NEXT", Zuvo::ButtonID::NONE, {0, -430});
  choice->buttonNext->selectOnHover = false;
  return choice;
}

// The caller adds the pages as children of the returned component's node, in the order they are to
// be told.
StorySequence* MakeSequence(engine::Node* parent) {
  engine::Node* node = UI::MakeRect(parent, "StorySequence", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  return node->AddComponent<StorySequence>();
}

// A small button in the bottom right corner; its click does what cancel does.
Zuvo::MenuButton* MakeCornerButton(engine::Node* parent, const std::string& term) {
  // MakeTitleButton anchors to the middle of its parent, so this empty node carries the corner
  // anchor instead. The 300x70 button centred on it ends 40 from the right edge and 35 above the
  // bottom.
  engine::Node* corner = UI::MakeRect(parent, "Corner", UI::Anchors::Point(1, 0), {-190, 70}, {0, 0});
  auto* button = MakeTitleButton(corner, "Skip", term, Zuvo::ButtonID::NONE, {0, 0}, {300, 70});
  button->selectOnHover = false;
  return button;
}
}  // namespace

// ViewIntro sits on the root and the pages under Content, so switching Content off leaves the
// view's own node on.
void BuildIntroScene(engine::Scene& scene) {
  engine::Node* canvas = MakeCanvasWithBackdrop(scene, "IntroCanvas");
  engine::Node* root = UI::MakeRect(canvas, "IntroView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<ViewIntro>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  StorySequence* sequence = MakeSequence(content);
  sequence->onCancel = StorySequence::OnCancel::SkipToLast;
  // Counts the picture pages only. The hero choice comes after them without a number, so the last
  // picture reads "5 / 5".
  constexpr int PAGES = 5;
  for (int i = 1; i <= PAGES; ++i) {
    // Pads to two digits to match the names of the pictures and terms: page 3 gives
    // "Art/Story/intro_03" and "story_intro_03".
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    MakeStoryPage(sequence->GetNode(), "Art/Story/intro_" + n, "story_intro_" + n, i, PAGES);
  }
  // Must follow the loop, because skipping goes to the last page and that has to be the hero
  // choice.
  view->genderChoice = MakeHeroChoicePage(sequence->GetNode());
  view->sequence = sequence;
  // Skipping by the pointer: the button leaves with the story pages.
  Zuvo::MenuButton* skip = MakeCornerButton(content, "BTN_SKIP");
  // The corner node above the button, so that hiding it takes the whole corner away.
  engine::Node* skipNode = skip->GetNode()->Parent();
  skip->onClick.Subscribe([sequence] { sequence->SkipToLast(); });
  // Set afresh for each page shown, so the button would also come back if an earlier page were
  // shown again. The handlers hold plain pointers to nodes and components of this same canvas.
  sequence->onPageShown.Subscribe([sequence, skipNode] { skipNode->SetActive(!sequence->IsOnLastPage()); });
  content->SetActive(false);
}

void BuildEndingScene(engine::Scene& scene) {
  engine::Node* canvas = MakeCanvasWithBackdrop(scene, "EndingCanvas");
  engine::Node* root = UI::MakeRect(canvas, "EndingView", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* view = root->AddComponent<EndingView>();
  engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  StorySequence* sequence = MakeSequence(content);
  // The ending has no choice to stop at, so cancel finishes the story instead of jumping to its
  // last page.
  sequence->onCancel = StorySequence::OnCancel::Finish;
  constexpr int PAGES = 6;
  for (int i = 1; i <= PAGES; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    MakeStoryPage(sequence->GetNode(), "Art/Story/ending_" + n, "story_ending_" + n, i, PAGES);
  }
  view->sequence = sequence;
  Zuvo::MenuButton* leave = MakeCornerButton(content, "BTN_LEAVE");
  // Goes through the view, not the sequence. Nothing here hides this button, so it stays on the
  // last page as well.
  leave->onClick.Subscribe([view] { view->Finish(); });
  content->SetActive(false);
}

}  // namespace scenes
