#pragma once
// A loaded, empty scene for toolkit tests that need scene objects, destroyed afterwards.
#include <gtest/gtest.h>

#include "base/static_state.h"
#include "engine/scene.h"
#include "engine/time.h"

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Time::Reset();
    engine::World::RegisterScene("ToolkitTest", [](engine::Scene&) {});
    scene = engine::World::LoadSceneNow("ToolkitTest");
    ASSERT_NE(scene, nullptr);
  }
  void TearDown() override { base::StaticState::ResetAll(); }

  engine::Node* Root(const char* name) { return scene->CreateRoot(name); }
  // The end-of-frame pass: deferred destroys are carried out here.
  void EndFrame() { engine::World::EndOfFrame(); }
  // One whole engine frame of `dt` seconds.
  void Frame(float dt) {
    engine::Time::BeginFrame(dt);
    engine::World::Update();
    engine::World::LateUpdate();
    engine::World::EndOfFrame();
  }

  engine::Scene* scene = nullptr;
};
