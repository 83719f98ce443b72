// The achievements page and the toast, as the global scene holds them.
#include "scenes/achievements_page.h"

#include "achievements/achievement_toast.h"
#include "achievements/achievements_view.h"
#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/clickable.h"
#include "ui/device_prompt.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

// The page sits over every screen; the toast over the page; the fade (10000) over both, but
// the toast over the fade too, so that an unlock met while the screen is covered still shows.
constexpr int PAGE_SORTING_ORDER = 8000;
constexpr int TOAST_SORTING_ORDER = 10500;
constexpr int ROWS_PER_PAGE = 7;
constexpr engine::Color ROW{0.24f, 0.18f, 0.28f, 1};
constexpr engine::Color HOW_TO{0.86f, 0.82f, 0.74f, 1};

// The pixel-art frame, nine-sliced, each art pixel `scale` canvas units; `tint` multiplies its colours.
engine::ui::Image* MakeFrame(engine::Node* parent, const char* name, UI::Anchors anchors, engine::Vec2 position,
                             engine::Vec2 size, engine::Color tint, float scale) {
  auto* frame = UI::MakePanel(parent, name, anchors, position, size, tint);
  frame->SetSprite(engine::Sprite::Load("Art/Achievements/frame", 100, {4, 4, 4, 4}));
  frame->SetType(engine::ui::ImageType::Sliced);
  frame->pixelsPerUnitMultiplier = 1.0f / scale;
  return frame;
}

engine::ui::Image* MakeIcon(engine::Node* parent, const char* name, engine::Vec2 position, float size) {
  auto* icon = UI::MakePanel(parent, name, UI::Anchors::Point(0, 0.5f), position, {size, size}, UI::Palette::Light);
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  return icon;
}

// A click target with a text on a small frame.
Clickable* MakeClickButton(engine::Node* parent, const char* name, const char* label, UI::Anchors anchors,
                           engine::Vec2 position, engine::Vec2 size) {
  auto* frame = MakeFrame(parent, name, anchors, position, size, UI::Palette::Light, 6);
  UI::MakeText(frame->GetNode(), "Label", label, 54, UI::Palette::Paper, TextAnchor::MiddleCenter,
               UI::Anchors::Stretch(), {0, 4}, {0, 0})
      ->raycastTarget = false;
  return frame->GetNode()->AddComponent<Clickable>();
}
}  // namespace

AchievementsView* BuildAchievementsPage(engine::Node* root) {
  engine::Node* pageNode = root->CreateChild("AchievementsPage");
  auto* view = pageNode->AddComponent<AchievementsView>();
  engine::Node* canvas = UI::MakeCanvas(pageNode->CreateChild("AchievementsCanvas"), PAGE_SORTING_ORDER);

  // A click beside the card closes the page; the card itself catches the clicks that land on it.
  auto* backdrop =
      UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.04f, 0.03f, 0.05f, 0.8f});
  backdrop->GetNode()->AddComponent<Clickable>()->onClick.Subscribe([view] { view->Close(); });
  auto* card = MakeFrame(canvas, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {1560, 1000}, UI::Palette::Light, 8);
  engine::Node* c = card->GetNode();

  UI::MakeTermText(c, "Title", "ACHIEVEMENTS_TITLE", 64, UI::Palette::Gold, TextAnchor::MiddleLeft,
                   UI::Anchors::Point(0.5f, 1), {-120, -70}, {1200, 90})
      ->raycastTarget = false;
  view->countText = UI::MakeText(c, "Count", "", 36, UI::Palette::Paper, TextAnchor::MiddleRight,
                                 UI::Anchors::Point(0.5f, 1), {470, -70}, {360, 60});
  view->countText->raycastTarget = false;
  MakeClickButton(c, "Close", "X", UI::Anchors::Point(1, 1), {-70, -70}, {90, 90})->onClick.Subscribe([view] {
    view->Close();
  });

  for (int r = 0; r < ROWS_PER_PAGE; ++r) {
    AchievementsView::Row row;
    auto* band = UI::MakePanel(c, "Row" + std::to_string(r), UI::Anchors::Point(0.5f, 1), {0, -172.0f - r * 102.0f},
                               {1440, 94}, ROW);
    band->raycastTarget = false;
    row.node = band->GetNode();
    row.icon = MakeIcon(row.node, "Icon", {60, 0}, 80);
    row.lock = MakeIcon(row.node, "Lock", {84, -22}, 44);
    row.lock->SetSprite(engine::Sprite::Load("Art/Achievements/lock", 1));
    row.name = UI::MakeText(row.node, "Name", "", 38, UI::Palette::Gold, TextAnchor::MiddleLeft,
                            UI::Anchors::Point(0, 0.5f), {430, 20}, {640, 50});
    row.howTo = UI::MakeText(row.node, "HowTo", "", 28, HOW_TO, TextAnchor::MiddleLeft, UI::Anchors::Point(0, 0.5f),
                             {770, -22}, {1320, 44});
    row.name->raycastTarget = row.howTo->raycastTarget = false;
    view->rows.push_back(row);
  }

  MakeClickButton(c, "Previous", "<", UI::Anchors::Point(0.5f, 0), {-300, 118}, {110, 90})->onClick.Subscribe([view] {
    view->SetPage(view->Page() - 1);
  });
  MakeClickButton(c, "Next", ">", UI::Anchors::Point(0.5f, 0), {300, 118}, {110, 90})->onClick.Subscribe([view] {
    view->SetPage(view->Page() + 1);
  });
  view->pageText = UI::MakeText(c, "Page", "", 36, UI::Palette::Paper, TextAnchor::MiddleCenter,
                                UI::Anchors::Point(0.5f, 0), {0, 118}, {440, 60});
  view->pageText->raycastTarget = false;
  auto* hint = UI::MakeTermText(c, "Hint", "ACHIEVEMENTS_HINT", 26, HOW_TO, TextAnchor::MiddleCenter,
                                UI::Anchors::Point(0.5f, 0), {0, 56}, {1400, 40});
  hint->raycastTarget = false;
  FollowDevice(hint->GetNode(), "ACHIEVEMENTS_HINT");

  if (Game* game = Game::Get()) view->inputs = game->inputs;
  canvas->SetActive(false);  // shown by Open
  return view;
}

AchievementToast* BuildAchievementToast(engine::Node* root) {
  engine::Node* toastNode = root->CreateChild("AchievementToast");
  auto* toast = toastNode->AddComponent<AchievementToast>();
  engine::Node* canvas = UI::MakeCanvas(toastNode->CreateChild("ToastCanvas"), TOAST_SORTING_ORDER);
  auto* card =
      MakeFrame(canvas, "Card", UI::Anchors::Point(0.5f, 1), {0, toast->hiddenY}, {700, 150}, UI::Palette::Light, 6);
  card->raycastTarget = false;
  toast->card = card->GetNode()->GetComponent<engine::ui::RectTransform>();
  // The card's pivot is its top edge, so its resting place is measured from the top of the screen.
  toast->card->SetPivot({0.5f, 1});
  toast->icon = MakeIcon(card->GetNode(), "Icon", {85, 0}, 96);
  UI::MakeTermText(card->GetNode(), "Header", "ACHIEVEMENT_UNLOCKED", 28, UI::Palette::Gold, TextAnchor::MiddleLeft,
                   UI::Anchors::Point(0, 0.5f), {410, 28}, {500, 40})
      ->raycastTarget = false;
  toast->nameText = UI::MakeText(card->GetNode(), "Name", "", 40, UI::Palette::Paper, TextAnchor::MiddleLeft,
                                 UI::Anchors::Point(0, 0.5f), {410, -20}, {500, 56});
  toast->nameText->raycastTarget = false;
  card->GetNode()->SetActive(false);
  return toast;
}

AchievementsView* OpenAchievementsPage(Zuvo::INode* returnTo) {
  auto* view = View::binder.Find<AchievementsView>();
  if (!view) {
    engine::Log::Error("The achievements page was asked for, but no scene has built it.");
    return nullptr;
  }
  if (Game* game = Game::Get(); game && !view->inputs) view->inputs = game->inputs;
  view->Open(returnTo);
  return view;
}

}  // namespace scenes
