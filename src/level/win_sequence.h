#pragma once
// What a won level shows before its panel, in order and in time: at once the grid's strong lines
// are painted like the thin ones and then every line in the win colour, while the grid grows
// towards its reveal size over SCALE_TIME; then the finished picture appears in colour over the
// grid; the panel with the play's results comes last, once the picture has been seen. The
// moments sit on a timeline that the game's task runner plays on the unscaled clock; the stage
// carries them out on the scene, so tests drive the sequence with a fake stage and a hand clock.
#include "engine/math.h"
#include "toolkit/timeline.h"

class IWinStage {
 public:
  virtual ~IWinStage() = default;
  virtual void HideHighlightLines() = 0;
  virtual void SetLinesColor(engine::Color color) = 0;
  // The grid grows (or shrinks) to `scale` over `duration` seconds.
  virtual void ScaleGrid(float scale, float duration) = 0;
  // The finished picture fades in over the grid over `duration` seconds.
  virtual void RevealPicture(float duration) = 0;
  // The win panel: rank, time, mistakes and the gold counted up.
  virtual void ShowPanel() = 0;
};

class WinSequence {
 public:
  static constexpr float SCALE_TIME = 1.0f;
  static constexpr float REVEAL_TIME = 0.6f;
  // The revealed picture alone, before the panel covers it.
  static constexpr float PICTURE_TIME = 0.7f;
  static constexpr float PANEL_AT = SCALE_TIME + REVEAL_TIME + PICTURE_TIME;

  // Builds the timeline once; every play reuses it.
  WinSequence();
  WinSequence(const WinSequence&) = delete;
  WinSequence& operator=(const WinSequence&) = delete;

  // Readies a play for `stage` (which must outlive it): the lines' colour and the grid's reveal
  // scale. The caller then runs Timeline() on its task runner (or updates it by hand).
  void Prepare(IWinStage* stage, engine::Color lineColor, float revealScale);
  Zuvo::Timeline& Timeline() { return _timeline; }
  // The panel has been asked for in this play.
  bool PanelShown() const { return _panelShown; }

 private:
  Zuvo::Timeline _timeline;
  IWinStage* _stage = nullptr;
  engine::Color _lineColor{0, 0, 0, 1};
  float _revealScale = 1;
  bool _panelShown = false;
};
