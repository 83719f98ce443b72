#include "level/win_sequence.h"

WinSequence::WinSequence() {
  // The calls read the play's values when they fire, so they are made only once.
  _timeline.Call(0.0f, [this] {
    if (!_stage) return;
    _stage->HideHighlightLines();
    _stage->SetLinesColor(_lineColor);
    _stage->ScaleGrid(_revealScale, SCALE_TIME);
  });
  _timeline.Call(SCALE_TIME, [this] {
    if (_stage) _stage->RevealPicture(REVEAL_TIME);
  });
  _timeline.Call(PANEL_AT, [this] {
    _panelShown = true;
    if (_stage) _stage->ShowPanel();
  });
}

void WinSequence::Prepare(IWinStage* stage, engine::Color lineColor, float revealScale) {
  _stage = stage;
  _lineColor = lineColor;
  _revealScale = revealScale;
  _panelShown = false;
}
