#include "level/win_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Records each moment with the sequence's clock when it arrived.
class FakeStage final : public IWinStage {
 public:
  struct Call {
    std::string what;
    float at;
    float value;
  };
  std::vector<Call> calls;
  float now = 0;
  engine::Color lines{};

  void HideHighlightLines() override { calls.push_back({"hideHighlight", now, 0}); }
  void SetLinesColor(engine::Color c) override {
    lines = c;
    calls.push_back({"linesColor", now, 0});
  }
  void ScaleGrid(float scale, float duration) override { calls.push_back({"scale", now, scale * 100 + duration}); }
  void RevealPicture(float duration) override { calls.push_back({"reveal", now, duration}); }
  void ShowPanel() override { calls.push_back({"panel", now, 0}); }
};

// Steps the timeline frame by frame as the task runner would, from the frame after Run.
void Play(WinSequence& seq, FakeStage& stage, float seconds, float dt = 1.0f / 60) {
  for (float t = 0; t < seconds; t += dt) {
    stage.now += dt;
    seq.Timeline().Update(dt);
  }
}
}  // namespace

TEST(WinSequence, LinesThenGrowthThenPictureThenPanelAtTheirTimes) {
  FakeStage stage;
  WinSequence seq;
  seq.Prepare(&stage, {0, 0, 0, 1}, 1.25f);
  seq.Timeline().Run();
  Play(seq, stage, WinSequence::PANEL_AT + 0.5f);

  ASSERT_EQ(stage.calls.size(), 5u);
  const char* order[] = {"hideHighlight", "linesColor", "scale", "reveal", "panel"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(stage.calls[i].what, order[i]) << i;
  // The lines and the growth start together, in the first frame.
  EXPECT_LE(stage.calls[2].at, 1.0f / 60 + 1e-4f);
  EXPECT_FLOAT_EQ(stage.calls[2].value, 125 + WinSequence::SCALE_TIME);
  EXPECT_EQ(stage.lines, (engine::Color{0, 0, 0, 1}));
  // The picture when the growth ends, the panel once the picture has been seen.
  EXPECT_NEAR(stage.calls[3].at, WinSequence::SCALE_TIME, 1.0f / 60);
  EXPECT_GE(stage.calls[3].at, WinSequence::SCALE_TIME);
  EXPECT_FLOAT_EQ(stage.calls[3].value, WinSequence::REVEAL_TIME);
  EXPECT_NEAR(stage.calls[4].at, WinSequence::PANEL_AT, 1.0f / 60);
  EXPECT_GE(stage.calls[4].at, WinSequence::PANEL_AT);
  EXPECT_TRUE(seq.PanelShown());
}

TEST(WinSequence, NoPanelBeforeItsTimeAndANewPlayStartsOver) {
  FakeStage stage;
  WinSequence seq;
  seq.Prepare(&stage, {1, 0, 0, 1}, 1.1f);
  seq.Timeline().Run();
  Play(seq, stage, WinSequence::PANEL_AT - 0.05f);
  EXPECT_FALSE(seq.PanelShown());
  EXPECT_EQ(stage.calls.back().what, "reveal");

  // Another level's win: the same timeline, the new level's values, everything again.
  FakeStage next;
  seq.Prepare(&next, {0, 0, 1, 1}, 1.2f);
  EXPECT_FALSE(seq.PanelShown());
  seq.Timeline().Run();
  Play(seq, next, WinSequence::PANEL_AT + 0.1f);
  ASSERT_EQ(next.calls.size(), 5u);
  EXPECT_EQ(next.lines, (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(seq.PanelShown());
  EXPECT_EQ(stage.calls.size(), 4u);  // the first stage heard nothing more
}

TEST(WinSequence, OneLongFrameStillKeepsTheOrder) {
  FakeStage stage;
  WinSequence seq;
  seq.Prepare(&stage, {0, 0, 0, 1}, 1.25f);
  seq.Timeline().Run();
  seq.Timeline().Update(10);
  ASSERT_EQ(stage.calls.size(), 5u);
  EXPECT_EQ(stage.calls[3].what, "reveal");
  EXPECT_EQ(stage.calls[4].what, "panel");
}
