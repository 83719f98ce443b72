#pragma once
// A headless engine with an empty scene to build into, and pixel reads of the drawn frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/static_state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text_cache.h"

namespace engine::testing {

class HeadlessTest : public ::testing::Test {
 protected:
  void Open(int w, int h) {
    Log::SetConsoleEnabled(false);
    EngineOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    ASSERT_TRUE(Engine::Init(o));
    World::RegisterScene("Test", [](Scene&) {});
    scene = World::LoadSceneNow("Test");
  }
  void SetUp() override { Open(64, 64); }
  void TearDown() override {
    Engine::Shutdown();
    base::StaticState::ResetAll();
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0f / 60);
  }
  // Runs one frame with `feed` applied as that frame's platform input.
  void FrameWith(std::function<void()> feed) {
    Engine::QueueInput(std::move(feed));
    Frame();
  }
  Picture Pixels() {
    Picture p;
    EXPECT_TRUE(Engine::GetBackend()->ReadPixels(p));
    return p;
  }
  // The colour at screen pixel (x, y), y down, as 0xRRGGBB.
  static uint32_t At(const Picture& p, int x, int y) {
    const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return (uint32_t{px[0]} << 16) | (uint32_t{px[1]} << 8) | px[2];
  }

  // A camera at the origin mapping one world unit to `ppu` pixels.
  Camera* AddPixelCamera(float ppu, Color background = Color::Black()) {
    Node* n = scene->CreateRoot("Camera");
    n->SetLocalPosition({0, 0, -10});
    auto* cam = n->AddComponent<Camera>();
    cam->orthographicSize = Engine::ScreenSize().y / 2.0f / ppu;
    cam->backgroundColor = background;
    return cam;
  }

  static TexturePtr SolidTexture(int w, int h, uint32_t rgb) {
    Picture p;
    p.width = w;
    p.height = h;
    for (int i = 0; i < w * h; ++i)
      p.rgba.insert(p.rgba.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
    return std::make_shared<Texture>(std::move(p));
  }

  Scene* scene = nullptr;
};

}  // namespace engine::testing
