#include "engine/engine.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/trigger_2d.h"

namespace engine {

namespace {
struct EngineState {
  std::unique_ptr<Backend> backend;
  EngineOptions options;
  bool running = false;
  bool quit = false;
  bool renderEveryFrame = true;
  std::vector<std::function<void()>> afterPresent;
  std::vector<std::function<void()>> queuedInput;
  std::function<void(bool)> pauseHandler;
  std::function<void()> quitHandler;
  bool focused = true;
  bool minimized = false;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
EngineState& S() {
  static EngineState s;
  return s;
}
}  // namespace

bool Engine::Init(const EngineOptions& options) {
  EngineState& s = S();
  s.options = options;
  s.quit = false;
  s.focused = true;
  s.minimized = false;
  s.start = std::chrono::steady_clock::now();
  s.backend = options.headless ? CreateHeadlessBackend() : CreateSdlBackend();
  if (!s.backend || !s.backend->Open(options)) {
    Log::Error("Cannot open the {0} backend.", options.headless ? "headless" : "sdl");
    s.backend.reset();
    return false;
  }
  Audio::Init(!options.headless);  // the device opens in the background
  s.running = true;
  return true;
}

void Engine::Shutdown() {
  EngineState& s = S();
  World::Reset();
  Audio::Shutdown();
  if (s.backend) s.backend->Close();
  s.backend.reset();
  s.running = false;
  s.queuedInput.clear();
  s.pauseHandler = nullptr;
  s.quitHandler = nullptr;
}

bool Backend::Screenshot(const std::string& file) {
  Picture frame;
  if (!ReadPixels(frame)) return false;
  std::string error;
  if (!SavePng(frame, file, error)) {
    Log::Error("Cannot write the screenshot {0}: {1}", file, error);
    return false;
  }
  return true;
}

bool Engine::IsRunning() { return S().running; }
bool Engine::IsHeadless() { return S().options.headless; }
Backend* Engine::GetBackend() { return S().backend.get(); }
Int2 Engine::ScreenSize() {
  return S().backend ? S().backend->ScreenSize() : Int2{S().options.width, S().options.height};
}

void Engine::Frame(float dt) {
  EngineState& s = S();
  Time::BeginFrame(dt);
  Audio::Update(dt);
  Input::BeginFrame(dt);
  PlatformEvents events;
  if (s.backend) s.backend->PumpEvents(events);
  std::vector<std::function<void()>> feeds;
  feeds.swap(s.queuedInput);
  for (auto& f : feeds) f();
  // Losing the focus and minimising both pause; the handler hears each change once.
  const bool wasPaused = !s.focused || s.minimized;
  if (events.focusLost) s.focused = false;
  if (events.focusGained) s.focused = true;
  if (events.minimized) s.minimized = true;
  if (events.restored) s.minimized = false;
  const bool paused = !s.focused || s.minimized;
  if (paused != wasPaused && s.pauseHandler) s.pauseHandler(paused);
  if (events.quitRequested) RequestQuit();

  World::Update();
  // Trigger areas compare where things stand after this frame's moves; LateUpdate sees the result.
  TriggerContacts2D::Main().Step();
  World::LateUpdate();
  World::EndOfFrame();
  // The game decides during the frame whether the pointer is in use (pad mode hides it).
  if (s.backend) s.backend->SetCursorVisible(Input::CursorVisible());
  if (s.backend && s.renderEveryFrame) s.backend->Render();
  if (!s.afterPresent.empty()) {
    std::vector<std::function<void()>> calls;
    calls.swap(s.afterPresent);
    for (auto& c : calls) c();
  }
}

void Engine::AfterPresent(std::function<void()> callback) { S().afterPresent.push_back(std::move(callback)); }

void Engine::SetRenderEveryFrame(bool on) { S().renderEveryFrame = on; }

RenderStats Engine::LastRenderStats() { return S().backend ? S().backend->LastRenderStats() : RenderStats{}; }

void Engine::RenderNow() {
  if (S().backend) S().backend->Render();
}

void Engine::RunUntilQuit() {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!QuitRequested()) {
    const auto now = clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    Frame(dt);
    // Without vsync (software renderer, some drivers) cap the loop near 120 frames a second.
    const auto spent = clock::now() - now;
    if (spent < std::chrono::milliseconds(8)) std::this_thread::sleep_for(std::chrono::milliseconds(8) - spent);
  }
}

void Engine::QueueInput(std::function<void()> feed) { S().queuedInput.push_back(std::move(feed)); }

void Engine::RequestQuit() {
  EngineState& s = S();
  if (s.quit) return;
  s.quit = true;
  if (s.quitHandler) s.quitHandler();
}
bool Engine::QuitRequested() { return S().quit; }
void Engine::SetApplicationPauseHandler(std::function<void(bool)> handler) { S().pauseHandler = std::move(handler); }
void Engine::SetQuitHandler(std::function<void()> handler) { S().quitHandler = std::move(handler); }
bool Engine::HasFocus() { return S().focused && !S().minimized; }

double Engine::Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - S().start).count(); }

}  // namespace engine
