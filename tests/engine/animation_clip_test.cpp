#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

using engine::AnimationClip;
using engine::ClipPose;
using engine::ClipProperty;
using engine::Json;

namespace {
AnimationClip Read(const char* text) {
  AnimationClip clip;
  std::string error;
  EXPECT_TRUE(AnimationClip::FromJson(Json::parse(text), "test.json", clip, error)) << error;
  return clip;
}
}  // namespace

TEST(AnimationClip, ReadsEveryTrackAndSamplesThem) {
  const AnimationClip clip = Read(R"({
    "name": "hit", "loop": true,
    "curves": {
      "position.x": [[0, 0], [0.5, 10]],
      "scale": [[0, 1], [1, 2]],
      "alpha": [[0, 1, 0, 0], [1, 0, 0, 0]],
      "color": [[0, "#ff0000"], [1, "#0000ff"]]
    },
    "sprites": [[0, "Art/a"], [0.25, "Art/b"], [0.75, "Art/c"]],
    "events": [[0.6, "late"], [0.2, "early"]]
  })");
  EXPECT_EQ(clip.name, "hit");
  EXPECT_TRUE(clip.loop);
  EXPECT_FLOAT_EQ(clip.length, 1);  // no length given: the latest key, frame or event
  ASSERT_EQ(clip.Events().size(), 2u);
  EXPECT_EQ(clip.Events()[0].name, "early");  // kept in time order

  ClipPose pose;
  clip.Sample(0.5f, pose);
  EXPECT_FLOAT_EQ(pose.Get(ClipProperty::PositionX), 10);
  EXPECT_FALSE(pose.Has(ClipProperty::PositionY));
  EXPECT_FLOAT_EQ(pose.Get(ClipProperty::ScaleX), 1.5f);
  EXPECT_FLOAT_EQ(pose.Get(ClipProperty::ScaleY), 1.5f);
  EXPECT_FLOAT_EQ(pose.Get(ClipProperty::Alpha), 0.5f);
  EXPECT_FLOAT_EQ(pose.Get(ClipProperty::ColorR), 0.5f);
  EXPECT_FLOAT_EQ(pose.Get(ClipProperty::ColorB), 0.5f);
  ASSERT_NE(pose.sprite, nullptr);
  EXPECT_EQ(*pose.sprite, "Art/b");
  clip.Sample(0.75f, pose);
  EXPECT_EQ(*pose.sprite, "Art/c");  // a frame shows from its own time on
}

TEST(AnimationClip, ExplicitLengthWinsAndEmptyClipIsValid) {
  EXPECT_FLOAT_EQ(Read(R"({"length": 2.5, "curves": {"alpha": [[0, 1], [1, 0]]}})").length, 2.5f);
  const AnimationClip empty = Read("{}");
  EXPECT_EQ(empty.length, 0);
  ClipPose pose;
  empty.Sample(0, pose);
  EXPECT_EQ(pose.setMask, 0u);
  EXPECT_EQ(pose.sprite, nullptr);
}

TEST(AnimationClip, BadRecordsNameTheFileAndThePlace) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"([1, 2])", "must be a JSON object"},
      {R"({"loop": "yes"})", "\"loop\""},
      {R"({"length": -1})", "\"length\""},
      {R"({"curves": {"rotation": [[0, 1]]}})", "curves.rotation: unknown curve"},
      {R"({"curves": {"alpha": []}})", "curves.alpha"},
      {R"({"curves": {"alpha": [[0, 1], [1]]}})", "curves.alpha[1]"},
      {R"({"curves": {"alpha": [[0, "x"]]}})", "curves.alpha[0]"},
      {R"({"curves": {"color": [[0, "red"]]}})", "curves.color[0]"},
      {R"({"sprites": [[0, ""]]})", "sprites[0]"},
      {R"({"events": [["0.2", "hit"]]})", "events[0]"},
  };
  for (const Case& c : cases) {
    AnimationClip clip;
    clip.name = "untouched";
    std::string error;
    EXPECT_FALSE(AnimationClip::FromJson(Json::parse(c.json), "Animations/x.json", clip, error)) << c.json;
    EXPECT_NE(error.find("Animations/x.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(clip.name, "untouched");  // a failed read leaves the output alone
  }
}
