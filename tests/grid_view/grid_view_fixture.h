#pragma once
// A headless engine with a scene, the level camera (orthographic size 5: one world unit is a
// tenth of the screen's height) and a grid view assembled by the real builder from content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/static_state.h"
#include "core/cvar_list.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/texture.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "grid_view/sprite_grid_view.h"
#include "grid_view/sprite_grid_view_builder.h"
#include "grid_view/sprite_item_thumbnail.h"
#include "puzzle/grid_data.h"
#include "ui/view.h"

class GridViewFixture : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    ASSERT_TRUE(engine::Engine::Init(o));
    // Drawing a software frame costs milliseconds; only the screenshots need it.
    engine::Engine::SetRenderEveryFrame(false);
    engine::World::RegisterScene("GridTest", [](engine::Scene&) {});
    scene = engine::World::LoadSceneNow("GridTest");
    engine::Node* cam = scene->CreateRoot("Camera");
    cam->SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.55f, 0.72f, 0.85f, 1};
    root = scene->CreateRoot("Level");
    view = BuildSpriteGridView(root)->GetComponent<SpriteGridView>();
  }
  void SetUp() override { Open(1920, 1080); }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::SetRenderEveryFrame(true);
    base::StaticState::ResetAll();
  }

  // A solution from rows drawn top row first ('#' filled), as a level picture reads.
  static puzzle::GridData Picture(const std::vector<std::string>& rows) {
    puzzle::GridData data;
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    data.Alloc(w, h);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x)
        data.SetCell(x, h - 1 - r, rows[static_cast<size_t>(r)][static_cast<size_t>(x)] == '#');
    return data;
  }
  static puzzle::GridData Empty(int w, int h) {
    puzzle::GridData data;
    data.Alloc(w, h);
    return data;
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60);
  }
  // Screen pixels (y down) of a world point.
  engine::Vec2 ToScreen(engine::Vec2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}).XY(); }

  engine::Scene* scene = nullptr;
  engine::Camera* camera = nullptr;
  engine::Node* root = nullptr;
  SpriteGridView* view = nullptr;
};
