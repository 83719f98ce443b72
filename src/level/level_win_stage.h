#pragma once
// The win sequence carried out on the level's scene: the grid view's lines, its growth (a tween
// of the game's tweener, while the clue strips fade), the finished picture, and the panel.
#include "level/win_sequence.h"

namespace SimpleTween {
class TweenSystem;
}
class SpriteGridView;
class LevelOutcomeView;

class LevelWinStage final : public IWinStage {
 public:
  // The tag of the grid's growth tween, so that leaving the level can stop it.
  static constexpr int GRID_SCALE_TWEEN_TAG = 778;

  SpriteGridView* grid = nullptr;
  LevelOutcomeView* panel = nullptr;
  SimpleTween::TweenSystem* tweener = nullptr;

  void HideHighlightLines() override;
  void SetLinesColor(engine::Color color) override;
  void ScaleGrid(float scale, float duration) override;
  void RevealPicture(float duration) override;
  void ShowPanel() override;
};
