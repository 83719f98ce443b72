// The sprite grid view built by the real builder from content: refusing unframed sizes, the
// separators, clue placement and colours, hit tests, aiming overlays, drops and the cursor.
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "grid_view/char_sprite.h"
#include "grid_view/feedback.h"
#include "grid_view/sprite_grid_cell.h"
#include "grid_view/sprite_grid_selector_view.h"
#include "grid_view/sprite_grid_side_item.h"
#include "grid_view_fixture.h"

namespace {

using engine::Int2;
using engine::Vec2;
using engine::Vec3;

class SpriteGridViewTest : public GridViewFixture {
 protected:
  float Px(float units) const { return units * view->ppu(); }
};

TEST_F(SpriteGridViewTest, ASizeMissingFromTheTableIsRefusedWithAClearError) {
  const puzzle::GridData odd = Empty(7, 7);
  engine::LogCapture log;
  EXPECT_FALSE(view->Generate(LevelStyle{}, &odd));
  EXPECT_TRUE(log.Contains("no entry for a 7x7 grid"));
  EXPECT_EQ(view->Cell(0, 0), nullptr);
  EXPECT_TRUE(view->Lines().empty());
  // The next level of a framed size builds normally.
  const puzzle::GridData five = Empty(5, 5);
  EXPECT_TRUE(view->Generate(LevelStyle{}, &five));
  EXPECT_NE(view->Cell(4, 4), nullptr);
}

struct LineCase {
  int w, h;
  std::vector<int> strongX, strongY;
};

TEST_F(SpriteGridViewTest, EveryFifthInnerLineIsStrongAndNoLineIsThinnerThanTwoPixels) {
  for (const LineCase& c :
       {LineCase{20, 15, {5, 10, 15}, {5, 10}}, LineCase{5, 5, {}, {}}, LineCase{10, 10, {5}, {5}}}) {
    for (auto& e : view->sizes.values) e.separatorSize = 1;  // asks for less than two pixels
    const puzzle::GridData data = Empty(c.w, c.h);
    ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
    const GridLayout& l = view->Layout();
    std::vector<int> xs, ys;
    for (engine::SpriteRenderer* r : view->HighlightLines()) {
      const Vec3 p = r->GetNode()->WorldPosition() - l.botLeftPos;
      const bool vertical = r->Size().y > r->Size().x;
      (vertical ? xs : ys).push_back(static_cast<int>(std::lround(vertical ? p.x / l.cellSize : p.y / l.cellSize)));
      EXPECT_EQ(r->SortingOrder(), 1);
    }
    EXPECT_EQ(xs, c.strongX) << c.w << "x" << c.h;
    EXPECT_EQ(ys, c.strongY) << c.w << "x" << c.h;
    // Thin lines: the border and every line not strong; all of them at least two pixels thick.
    EXPECT_EQ(view->Lines().size(), static_cast<size_t>(c.w + 1 + c.h + 1));
    for (engine::SpriteRenderer* r : view->Lines()) EXPECT_NEAR(Px(std::min(r->Size().x, r->Size().y)), 2, 1e-3);
  }
}

TEST_F(SpriteGridViewTest, CluesReadInPictureOrderAndAnEmptyLineShowsZero) {
  const puzzle::GridData data = Picture({
      "##.#.",
      ".....",
      "#.###",
      ".....",
      "#####",
  });
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  const GridLayout& l = view->Layout();
  auto slot = [&](int k) { return view->GetItemDistance(k, l.glyphSize, l.glyphSpacing, l.glyphOffset); };
  auto keys = [](SpriteGridSideItem* s) {
    std::vector<std::string> out;
    for (CharSprite* t : s->Texts()) out.push_back(t->Key());
    return out;
  };

  // Top row (y 4) "##.#.": groups 2 then 1; the last group sits next to the grid.
  SpriteGridSideItem* top = view->RowStrip(4);
  ASSERT_EQ(keys(top), (std::vector<std::string>{"2", "1"}));
  const float right = l.leftSideSize / 2;  // the strip's edge at the grid, in its own space
  EXPECT_NEAR(right - top->Texts()[1]->GetNode()->LocalPosition().x, slot(0), 1e-5);
  EXPECT_NEAR(right - top->Texts()[0]->GetNode()->LocalPosition().x, slot(1), 1e-5);
  EXPECT_NEAR(right - top->item->GetNode()->LocalPosition().x, slot(2), 1e-5);

  // An empty row reads "0" and keeps its pictogram in slot 1.
  SpriteGridSideItem* empty = view->RowStrip(3);
  ASSERT_EQ(keys(empty), (std::vector<std::string>{"0"}));
  EXPECT_NEAR(right - empty->item->GetNode()->LocalPosition().x, slot(1), 1e-5);
  ASSERT_NE(empty->Texts()[0]->GetRenderer()->GetSprite(), nullptr);
  EXPECT_FALSE(empty->item->IsShown());

  // Column 4 read upward is "#.#..": 1 and 1, the lowest next to the grid.
  SpriteGridSideItem* col = view->ColumnStrip(4);
  ASSERT_EQ(keys(col), (std::vector<std::string>{"1", "1"}));
  const float bottom = -l.topSideSize / 2;
  EXPECT_NEAR(col->Texts()[0]->GetNode()->LocalPosition().y - bottom, slot(0), 1e-5);
  EXPECT_NEAR(col->Texts()[1]->GetNode()->LocalPosition().y - bottom, slot(1), 1e-5);
}

TEST_F(SpriteGridViewTest, CluesTakeTheFourColoursOfDoneAndSelected) {
  const puzzle::GridData data = Picture({"#.#.#", "#####", ".....", "##.##", "#...#"});
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  const core::CVarList& cv = *core::CVarList::Get();
  auto color = [&](int y, int g) { return view->RowStrip(y)->Texts()[static_cast<size_t>(g)]->color(); };

  view->Select(0, 1);
  EXPECT_EQ(color(1, 0), cv.gridNumberColorSelected);
  EXPECT_EQ(color(1, 1), cv.gridNumberColorSelected);
  EXPECT_EQ(view->RowStrip(1)->Renderer()->GetColor(), cv.gridSideColorSelected);
  view->RevealHorizontalGroup(1, 1);
  EXPECT_EQ(color(1, 1), cv.gridNumberColorDoneSelected);

  view->Select(3, 2);
  EXPECT_EQ(color(1, 1), cv.gridNumberColorDone);
  EXPECT_EQ(color(1, 0), cv.gridNumberColor);
  EXPECT_EQ(view->RowStrip(1)->Renderer()->GetColor(), view->RowStrip(1)->defaultColor);
  // Only the cursor's row and column stay highlighted.
  int selected = 0;
  for (int i = 0; i < 5; ++i) selected += view->RowStrip(i)->IsSelected() + view->ColumnStrip(i)->IsSelected();
  EXPECT_EQ(selected, 2);
  EXPECT_TRUE(view->RowStrip(2)->IsSelected());
  EXPECT_TRUE(view->ColumnStrip(3)->IsSelected());
  // Strips alternate their two colours.
  EXPECT_EQ(view->RowStrip(0)->defaultColor, LevelStyle{}.gridStyle.cellSideColor1);
  EXPECT_EQ(view->ColumnStrip(1)->defaultColor, LevelStyle{}.gridStyle.cellSideColor2);
}

TEST_F(SpriteGridViewTest, HitTestsFloorOutsideTheGridAndTheConstrainedOneClamps) {
  const puzzle::GridData data = Empty(10, 10);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  const GridLayout& l = view->Layout();
  const float c = l.cellSize;
  Int2 cell;
  EXPECT_TRUE(view->GetCellCoords(ToScreen(view->GetCellCenter(3, 7)), cell));
  EXPECT_EQ(cell, Int2(3, 7));
  // A little left of the grid: column -1, not 0.
  EXPECT_FALSE(view->GetCellCoords(ToScreen({l.botLeftPos.x - 0.3f * c, l.botLeftPos.y + 2.5f * c}), cell));
  EXPECT_EQ(cell, Int2(-1, 2));
  EXPECT_FALSE(view->GetCellCoords(ToScreen({l.botLeftPos.x + 4.5f * c, l.botLeftPos.y - 1.5f * c}), cell));
  EXPECT_EQ(cell, Int2(4, -2));
  EXPECT_FALSE(view->GetCellCoordsConstrained(ToScreen({l.botLeftPos.x - 3 * c, l.botLeftPos.y - 3 * c}), cell));
  EXPECT_EQ(cell, Int2(0, 0));
  EXPECT_FALSE(view->GetCellCoordsConstrained(ToScreen({l.botLeftPos.x + 14 * c, l.botLeftPos.y + 5.5f * c}), cell));
  EXPECT_EQ(cell, Int2(9, 5));
}

TEST_F(SpriteGridViewTest, AimingOverlaysFollowTheCursorInsideTheGrid) {
  const puzzle::GridData data = Empty(5, 5);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  auto overlaid = [&](CellFX fx) {
    int n = 0;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y) n += view->Cell(x, y)->FX() == fx;
    return n;
  };
  view->Select(0, 0);
  view->SetSelectionType(GridSelectionTypeID::Zone3x3);
  EXPECT_EQ(overlaid(CellFX::Thunder), 4);  // a corner covers only the 2x2 inside the grid
  EXPECT_TRUE(view->Cell(1, 1)->fxThunder->IsVisible());
  view->Select(2, 2);
  EXPECT_EQ(overlaid(CellFX::Thunder), 9);
  view->SetSelectionType(GridSelectionTypeID::CrossLines);
  view->Select(1, 3);
  EXPECT_EQ(overlaid(CellFX::Fire), 9);
  EXPECT_EQ(overlaid(CellFX::Thunder), 0);
  EXPECT_EQ(view->CellsWithFX().size(), 10u);  // the crossing cell is recorded twice
  view->SetSelectionType(GridSelectionTypeID::Default);
  EXPECT_EQ(overlaid(CellFX::None), 25);
  EXPECT_TRUE(view->CellsWithFX().empty());
}

TEST_F(SpriteGridViewTest, OverlaysSwitchedOnAtDifferentTimesPulseInPhase) {
  const puzzle::GridData data = Empty(5, 5);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  auto animator = [&](int x, int y) {
    return view->Cell(x, y)->fxFire->GetNode()->GetComponentInChildren<engine::Animator>(true);
  };
  view->Cell(0, 0)->SetFX(CellFX::Fire);
  Frames(13);  // about 0.22 s: a third of the period
  view->Cell(3, 4)->SetFX(CellFX::Fire);
  Frames(5);
  ASSERT_NE(animator(0, 0), nullptr);
  EXPECT_EQ(animator(3, 4)->CurrentStateName(), SpriteGridCell::FX_STATE);
  EXPECT_NEAR(animator(0, 0)->NormalizedTime(), animator(3, 4)->NormalizedTime(), 1e-3);
  EXPECT_GT(animator(0, 0)->NormalizedTime(), 0.4f);
}

TEST_F(SpriteGridViewTest, MarksShowAndAFillIsNeverHiddenAgain) {
  const puzzle::GridData data = Empty(5, 5);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  SpriteGridCell* cell = view->Cell(2, 3);
  view->RevealCell(2, 3, CellStatus::Crossed);
  EXPECT_TRUE(cell->cross->IsVisible());
  EXPECT_EQ(cell->crossImage->GetColor(), cell->crossImageDefaultColor);
  view->RevealCell(2, 3, CellStatus::CrossedLocked);
  EXPECT_EQ(cell->crossImage->GetColor(), cell->crossImageLockedColor);
  EXPECT_NE(cell->crossImageLockedColor, cell->crossImageDefaultColor);
  view->RevealCell(2, 3, CellStatus::Filled);
  view->RevealCell(2, 3, CellStatus::Blank);
  EXPECT_TRUE(cell->fill->IsVisible());
  EXPECT_FALSE(cell->cross->IsVisible());
  EXPECT_EQ(cell->Status(), CellStatus::Blank);
  view->RevealCell(9, 9, CellStatus::Filled);  // outside: ignored
  // Every picture of the cell is drawn at the cell's size.
  EXPECT_NEAR(Px(cell->fillImage->Size().x), Px(view->Layout().cellSize), 1e-3);
  EXPECT_EQ(cell->fillImage->GetSprite()->name, "fill5");
}

TEST_F(SpriteGridViewTest, DropsShowBlinkAndAreLooted) {
  const puzzle::GridData data = Empty(10, 10);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  std::vector<ItemID> looted;
  view->lootFeedback = [&](ItemID id, Vec3, engine::Node* target) {
    looted.push_back(id);
    EXPECT_EQ(target, view->lootTarget);
  };
  view->ShowItemOnRow(2, ItemID::Fire);
  view->ShowItemOnColumn(12, ItemID::Ice);  // no such column: ignored
  SpriteItemThumbnail* item = view->RowStrip(2)->item;
  EXPECT_TRUE(item->IsShown());
  const float blinkTime = core::CVarList::Get()->dropBlinkTime;
  Frames(static_cast<int>(blinkTime * 60) + 3);
  EXPECT_TRUE(item->IsBlinking());
  // Shown for the first half of every 0.4 s, counted from when the blinking began.
  int shown = 0;
  for (int i = 0; i < 24; ++i) {
    Frames();
    shown += item->IsShown();
  }
  EXPECT_GE(shown, 11);
  EXPECT_LE(shown, 13);
  view->LootItemOnRow(2);
  view->LootItemOnRow(3);  // nothing there
  EXPECT_EQ(looted, (std::vector<ItemID>{ItemID::Fire}));
  EXPECT_EQ(item->Item(), ItemID::None);
  EXPECT_FALSE(item->IsShown());
}

TEST_F(SpriteGridViewTest, OneSideMaterialFadesEveryStripAndNumber) {
  const puzzle::GridData data = Picture({"#.#", "###", "..#"});
  view->sizes.values.push_back(view->sizes.GetSizeValues({5, 5}));
  view->sizes.values.back().size = {3, 3};
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  view->spriteSideAlpha = 0.25f;
  Frames();
  EXPECT_FLOAT_EQ(view->SideMaterial()->GetColor().a, 0.25f);
  EXPECT_EQ(view->RowStrip(1)->Renderer()->SharedMaterial(), view->SideMaterial());
  EXPECT_EQ(view->ColumnStrip(0)->Texts()[0]->GetRenderer()->SharedMaterial(), view->SideMaterial());
  // The next generation starts opaque with a fresh material.
  const engine::MaterialPtr before = view->SideMaterial();
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  EXPECT_NE(view->SideMaterial(), before);
  EXPECT_FLOAT_EQ(view->spriteSideAlpha, 1);
}

TEST_F(SpriteGridViewTest, TheCursorSitsOnItsCellAndGreysOutWhileBlocked) {
  const puzzle::GridData data = Empty(15, 15);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  SpriteGridSelectorView* cursor = view->GetSelectorView();
  view->Select(4, 9);
  EXPECT_EQ(cursor->SelectedCell, Int2(4, 9));
  const Vec2 centre = view->GetCellCenter(4, 9);
  EXPECT_NEAR(cursor->GetNode()->WorldPosition().x, centre.x, 1e-5);
  EXPECT_NEAR(cursor->GetNode()->WorldPosition().y, centre.y, 1e-5);
  view->SetSelectorBlocked(true, false);
  EXPECT_EQ(cursor->defaultSelector->GetSprite()->name, "cursorBlocked15");
  EXPECT_FALSE(cursor->IsShown());
  view->SetSelectorBlocked(false, false);
  EXPECT_EQ(cursor->defaultSelector->GetSprite()->name, "cursor15");
  EXPECT_TRUE(cursor->IsShown());
  EXPECT_EQ(cursor->defaultSelector->GetNode()->LocalScale(), Vec3(1, 1, 1));  // its sprite's own size
}

TEST_F(SpriteGridViewTest, SquarerScreensKeepTheCellsAndTheCursorAtFullSize) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1200}}) {
    TearDown();
    Open(width, height);
    const puzzle::GridData data = Empty(20, 20);
    ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
    const puzzle::GridSize::Value e = view->SizeInfo();
    EXPECT_EQ(view->GetSelectorView()->defaultSelector->GetNode()->LocalScale(), Vec3(1, 1, 1));
    EXPECT_NEAR(view->Layout().cellSize, view->FixForPixelPerfect(e.gridHeight / 20 / 108), 1e-5);
    EXPECT_NEAR(view->Layout().separatorSize,
                std::max(view->FixForPixelPerfectFrom1080P(e.separatorSize), 2 / view->ppu()), 1e-5);
    EXPECT_NEAR(view->GetNode()->WorldPosition().y, view->FixForPixelPerfectFrom1080P(e.yOffsetFromCenter), 1e-5);
  }
}

// A player who starts touching mid-level brings the touch controls' corners with them: the grid
// laid out without them makes room at once, and the cells under the pointer stay the right ones.
TEST_F(SpriteGridViewTest, TheGridMakesRoomWhenWhatItKeepsOutOfChanges) {
  TearDown();
  Open(1080, 1920);
  const puzzle::GridData data = Empty(5, 5);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  const float wide = view->Layout().cellSize;
  auto lowestEdge = [&] {  // screen y (down) of the grid's bottom edge
    return ToScreen(view->GetCellCenter(0, 0)).y + Px(view->Layout().cellSize) / 2;
  };
  const engine::Rect band{0, 1500, 1080, 420};
  ASSERT_GT(lowestEdge(), band.y);  // the grid reaches into the band before
  bool controls = true;
  view->keepOutOf = [&](engine::Int2) {
    return controls ? std::vector<engine::Rect>{band} : std::vector<engine::Rect>{};
  };
  Frames();
  EXPECT_LT(view->Layout().cellSize, wide);
  EXPECT_LE(lowestEdge(), band.y + 4);  // pixel snapping
  Int2 cell;
  EXPECT_TRUE(view->GetCellCoords(ToScreen(view->GetCellCenter(3, 1)), cell));
  EXPECT_EQ(cell, Int2(3, 1));
  // Back on the keys, the controls gone: full size again.
  controls = false;
  Frames();
  EXPECT_NEAR(view->Layout().cellSize, wide, 1e-5);
}

TEST_F(SpriteGridViewTest, TheLongestClueOfEveryFramedSizeFitsItsStripOnEveryScreenShape) {
  // The most numbers a line of n cells can hold is ceil(n / 2), all ones.
  for (const auto& [sw, sh] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1920, 1200}, std::pair{1024, 768},
                               std::pair{1080, 1920}, std::pair{720, 1280}}) {
    for (const auto& [w, h] :
         {std::pair{5, 5}, std::pair{10, 10}, std::pair{15, 15}, std::pair{20, 15}, std::pair{20, 20}}) {
      GridLayout l;
      l.Compute(view->sizes.GetSizeValues({w, h}), w, h, sw, sh);
      auto outerEdge = [&l](int numbers) {
        return l.GetItemDistance(numbers - 1, l.glyphSize, l.glyphSpacing, l.glyphOffset) + l.glyphSize / 2;
      };
      EXPECT_LE(outerEdge((w + 1) / 2), l.leftSideSize + 1e-4f) << w << "x" << h << " on " << sw << "x" << sh;
      EXPECT_LE(outerEdge((h + 1) / 2), l.topSideSize + 1e-4f) << w << "x" << h << " on " << sw << "x" << sh;
    }
  }
}

TEST_F(SpriteGridViewTest, TheAimHintKeepsItsSizeRelativeToACellAndTheRevealScaleFollowsTheTable) {
  const puzzle::GridData data = Empty(20, 20);
  ASSERT_TRUE(view->Generate(LevelStyle{}, &data));
  engine::Node* hint = view->PlayHintAnimation(3, 3);
  ASSERT_NE(hint, nullptr);
  const auto small = view->sizes.GetSizeValues({5, 5});
  const float expected = (view->SizeInfo().gridWidth / 20) / (small.gridWidth / 5);
  EXPECT_NEAR(hint->LocalScale().x, expected, 1e-5);
  EXPECT_NEAR(view->ScaleBeforeReveal(), view->SizeInfo().gridHeightOnReveal / view->SizeInfo().gridHeight, 1e-6);
  // Effects remove themselves.
  Frames(60);
  EXPECT_EQ(view->rootFx->ChildCount(), 0);
}

}  // namespace
