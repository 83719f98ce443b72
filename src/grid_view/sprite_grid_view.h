#pragma once
// One level's puzzle drawn in the world: the cells, the thin and strong separator lines, the
// double frame, the clue strips with their numbers (rows on the left, columns on top), the
// drop pictograms at the strips' ends, the cursor, and the overlays that show where an aimed
// item will strike. Generate builds everything from the level's solution in one call; after
// that the level and the cursor logic only change colours, marks, visibility and overlays.
//
// Lengths come from the size table in reference pixels of a 1080-pixel-high screen and are
// rounded down to whole screen pixels (GridLayout).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "grid_view/cell_fx.h"
#include "grid_view/cell_status.h"
#include "grid_view/grid_layout.h"
#include "grid_view/grid_selection_type_id.h"
#include "grid_view/i_grid_view.h"
#include "grid_view/level_style.h"
#include "grid_view/line_flashes.h"
#include "puzzle/grid_data.h"
#include "puzzle/grid_size.h"
#include "puzzle/range.h"
#include "toolkit/item_id.h"
#include "ui/view.h"

namespace engine {
class Animator;
class AnimatorController;
class Node;
class SpriteRenderer;
}  // namespace engine
class BorderMesh;
class GridSpriteCatalogue;
class CharSprite;
class SpriteGridCell;
class SpriteGridSelectorView;
class SpriteGridSideItem;

class SpriteGridView : public View, public IGridView {
 public:
  // A template: builds one copy under `parent` and returns its node.
  using Prefab = std::function<engine::Node*(engine::Node* parent)>;
  // Starts the flight of a collected drop from `from` (world) to `target`.
  using LootFlight = std::function<void(ItemID item, engine::Vec3 from, engine::Node* target)>;

  static constexpr float sizeValuesPpu = GridLayout::sizeValuesPpu;
  static constexpr float sizeValuesUnitPerPixel = GridLayout::sizeValuesUnitPerPixel;

  // Editor-set parts (the builder assembles them) -------------------------------------------
  int nVerticalCell = 20;
  int nHorizontalCell = 20;
  puzzle::GridSize sizes;
  // Resolves the sprite ids that the size entries name.
  std::shared_ptr<const GridSpriteCatalogue> sprites;
  LevelStyle style;
  engine::MaterialPtr spriteSideMaterial;
  float spriteSideAlpha = 1;
  Prefab cellPrefab;
  Prefab linePrefab;
  Prefab leftSidePrefab;
  Prefab topSidePrefab;
  Prefab numberTextPrefab;
  BorderMesh* frameOuter = nullptr;
  BorderMesh* frameInner = nullptr;
  // Frame widths in reference pixels, kept on whole screen pixels (at least one).
  float frameOuterThickness = 6;
  float frameInnerThickness = 3;
  engine::SpriteRenderer* endAnimationSprite = nullptr;
  engine::Animator* endAnimation = nullptr;
  SpriteGridSelectorView* selector = nullptr;
  engine::Node* rootCells = nullptr;
  engine::Node* rootGrid = nullptr;
  engine::Node* rootSides = nullptr;
  engine::Node* rootFx = nullptr;
  engine::Node* rootBanner = nullptr;
  engine::Node* lootTarget = nullptr;
  // The flying loot arrives with the items; without it a looted pictogram simply goes.
  LootFlight lootFeedback;
  Prefab fireHintAnimPrefab;
  Prefab fireStrikeAnimPrefab;
  Prefab thunderStrikeAnimPrefab;
  // The screen rectangles the grid must leave free for a screen of that size (the on-screen
  // controls, while the player is on touch); asked at each Generate.
  std::function<std::vector<engine::Rect>(engine::Int2 screen)> keepOutOf;

  // Building ----------------------------------------------------------------------------------
  // Builds the grid for `dataSource` (null keeps the current size and shows no numbers).
  // Refuses a size missing from `sizes` with one error, clearing the previous grid: false.
  bool Generate(const LevelStyle& levelStyle, const puzzle::GridData* dataSource);

  // IGridView ---------------------------------------------------------------------------------
  void Select(int x, int y) override;
  bool GetCellCoords(engine::Vec2 cursorPos, engine::Int2& coords) const override;
  bool GetCellCoordsConstrained(engine::Vec2 cursorPos, engine::Int2& coords) const override;
  int GetHorizontalCellCount() const override { return nHorizontalCell; }
  int GetVerticalCellCount() const override { return nVerticalCell; }
  bool IsCoordInside(engine::Int2 c) const override {
    return c.x >= 0 && c.y >= 0 && c.x < nHorizontalCell && c.y < nVerticalCell;
  }

  // What the level shows ----------------------------------------------------------------------
  void RevealCell(int x, int y, CellStatus status);
  // Greys out number `groupIndex` of row y (groups by increasing x) or column x (increasing y).
  void RevealHorizontalGroup(int y, int groupIndex);
  void RevealVerticalGroup(int x, int groupIndex);

  void SetSelectionType(GridSelectionTypeID selectionType);
  GridSelectionTypeID SelectionType() const { return _selectionType; }
  void ClearFXZone();

  // A drop's pictogram at the end of a clue strip (None removes it); a bad index is ignored.
  void ShowItemOnColumn(int column, ItemID itemID);
  void ShowItemOnRow(int row, ItemID itemID);
  // Collects the pictogram of a finished line, if it holds an item.
  void LootItemOnColumn(int column);
  void LootItemOnRow(int row);

  // Effects at cell (x, y), under rootFx; each returns the new effect (null without a template).
  engine::Node* PlayHintAnimation(int x, int y);
  engine::Node* PlayFireImpact(int x, int y);
  engine::Node* PlayThunderImpact(int x, int y);

  engine::Vec2 GetCellCenter(int x, int y) const;
  // The cursor's look while the player's input is frozen.
  void SetSelectorBlocked(bool blocked);
  // The same, also hiding the cursor while blocked unless `keepVisible`, and showing it again
  // when unblocked.
  void SetSelectorBlocked(bool blocked, bool keepVisible);
  SpriteGridSelectorView* GetSelectorView() const { return selector; }

  engine::Int2 Size() const { return {nHorizontalCell, nVerticalCell}; }
  // How much the grid grows for the win reveal: gridHeightOnReveal over gridHeight.
  float ScaleBeforeReveal() const;

  // Win sequence: strong lines painted like the thin ones, then every line in one colour.
  void HideHighlightLines();
  void SetLinesColor(engine::Color color);
  // The finished picture shown over the grid at the win, hidden until RevealEndPicture.
  void SetEndPicture(engine::SpritePtr picture);
  // The level's own animation of the finished picture (null for none): attached at speed 0,
  // it waits in its first pose until the reveal plays it at speed 1.
  void SetEndAnimation(std::shared_ptr<const engine::AnimatorController> controller);
  // Fades the finished picture in over `duration` seconds (unscaled, like the win sequence's
  // clock) and starts its animation from the beginning.
  void RevealEndPicture(float duration);
  // 0 while hidden, 1 once fully revealed.
  float EndPictureAlpha() const { return _endPictureAlpha; }
  // Fades the clue strips, their numbers and pictograms out over `duration` seconds (unscaled).
  void FadeClues(float duration);

  // A completed line flashes white for a moment (LineFlashes, on the game's scaled clock).
  void FlashRow(int y);
  void FlashColumn(int x);
  const LineFlashes& Flashes() const { return _flashes; }

  // Pixel conversions ---------------------------------------------------------------------------
  float FixForPixelPerfect(float size) const { return _layout.FixForPixelPerfect(size); }
  float FixForPixelPerfectFrom1080P(float value) const { return _layout.FixForPixelPerfectFrom1080P(value); }
  float PixelToUnit(float pixels) const { return _layout.PixelToUnit(pixels); }
  engine::Vec3 PixelToUnit(engine::Vec3 pixels) const { return _layout.PixelToUnit(pixels); }
  float unitPerPixel() const { return _layout.UnitPerPixel(); }
  float ppu() const { return _layout.ppu; }
  float GetItemDistance(int itemIndex, float itemSize, float spacing, float numberTextOffset) const {
    return _layout.GetItemDistance(itemIndex, itemSize, spacing, numberTextOffset);
  }
  // The scale of narrow screens (see GridLayout); true when it applies.
  bool GetCompactScreenScale(float& scale) const;

  // Read access (the level's dump, tests) -------------------------------------------------------
  const GridLayout& Layout() const { return _layout; }
  const puzzle::GridSize::Value& SizeInfo() const { return _sizeInfo; }
  SpriteGridCell* Cell(int x, int y) const;
  // The blank colour of a cell (the grid's checker of four colours).
  engine::Color BlankCellColor(int x, int y) const { return GetCellColor(x, y); }
  SpriteGridSideItem* RowStrip(int y) const;
  SpriteGridSideItem* ColumnStrip(int x) const;
  const std::vector<engine::SpriteRenderer*>& Lines() const { return _lines; }
  const std::vector<engine::SpriteRenderer*>& HighlightLines() const { return _highlightLines; }
  const std::vector<SpriteGridCell*>& CellsWithFX() const { return _cellsWithFX; }
  const engine::MaterialPtr& SideMaterial() const { return _spriteSideMaterial; }

 protected:
  void LateUpdate() override;

 private:
  struct ScreenShape {
    int width = 0;
    int height = 0;
  };
  static ScreenShape MainScreen();
  engine::SpritePtr SizeSprite(const std::string& id) const;
  // A window resized (or turned) since the grid was laid out: the grid, drawn for the old
  // screen, is scaled and moved to where a layout for the new one puts it.
  void FollowScreen();

  void DestroyPreviousGeneration();
  void InitPosition();
  void CreateCells();
  void CreateSeparators();
  void CreateFrame();
  void CreateSides();
  void CreateSelector();
  void CreateFlashes();
  void ShowFlashes();
  void UpdateWinFades(float dt);
  engine::Node* CreateLine(engine::Vec3 position, engine::Vec2 size, engine::Color color, int order);
  SpriteGridSideItem* CreateStrip(const Prefab& prefab, engine::Vec3 position, engine::Vec2 size);
  void GenerateNumbers(SpriteGridSideItem* parent, bool isVertical, std::vector<puzzle::Range>& groups);
  void ColorStrips(std::vector<SpriteGridSideItem*>& strips);
  engine::Color GetCellColor(int x, int y) const;
  void SetStripsSelected(engine::Int2 cell, bool selected);

  void UpdateSelectionFX();
  void RefreshFXZone(engine::Int2 min, engine::Int2 max, CellFX fx);
  void RefreshFXCross(engine::Int2 c, CellFX fx);
  void ShowItem(std::vector<SpriteGridSideItem*>& strips, int index, ItemID itemID);
  void Loot(std::vector<SpriteGridSideItem*>& strips, int index);
  engine::Node* PlayFX(int x, int y, const Prefab& prefab);

  const puzzle::GridData* _dataSource = nullptr;
  engine::MaterialPtr _spriteSideMaterial;
  GridLayout _layout;
  ScreenShape _laidOutFor;
  puzzle::GridSize::Value _sizeInfo;
  std::vector<SpriteGridSideItem*> _leftSideContainers;
  std::vector<SpriteGridSideItem*> _topSideContainers;
  std::vector<puzzle::Range> _rangeBuffer;
  std::vector<SpriteGridCell*> _cells;  // [x * H + y]
  std::vector<SpriteGridCell*> _cellsWithFX;
  GridSelectionTypeID _selectionType = GridSelectionTypeID::Default;
  std::vector<engine::SpriteRenderer*> _highlightLines;
  std::vector<engine::SpriteRenderer*> _lines;
  engine::SpritePtr _selectorSprite;
  engine::SpritePtr _selectorBlockedSprite;
  LineFlashes _flashes;
  std::vector<engine::SpriteRenderer*> _rowFlashes;     // by y
  std::vector<engine::SpriteRenderer*> _columnFlashes;  // by x
  float _endPictureAlpha = 0;
  float _endPictureFadeTime = 0;  // seconds the reveal takes; 0 while not revealing
  float _cluesFadeTime = 0;       // seconds the clues' fade takes; 0 while not fading
};
