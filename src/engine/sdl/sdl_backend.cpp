#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_input.h"
#include "engine/window_scale.h"

namespace engine {

namespace {
// The window game: a resizable, high-DPI aware window with SDL's accelerated renderer (the
// software renderer where no GPU renderer exists), real keyboard, mouse, touch and game
// controllers. Game controllers start after the first frame is presented: opening them can take
// a noticeable time on some systems, and the first frame must not wait for it.
class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { Close(); }

  bool Open(const EngineOptions& o) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Error("Cannot start SDL video: {0}", SDL_GetError());
      return false;
    }
    _videoStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!_window) {
      Log::Error("Cannot open the window: {0}", SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(_window, SDL_min(1024, o.width), SDL_min(768, o.height));
    SDL_Renderer* renderer =
        SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) {
      Log::Warning("No accelerated renderer ({0}); using the software renderer.", SDL_GetError());
      renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
      Log::Error("Cannot create a renderer: {0}", SDL_GetError());
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info("Renderer: {0}.", info.name ? info.name : "unknown");
    _device = std::make_unique<RenderDevice>(renderer);
    // Drawn in software, the window's surface keeps its pixels between frames: only what changed
    // is redrawn, and any window event (a resize, an expose) has the next frame drawn whole.
    _device->SetKeepsFrame((info.flags & SDL_RENDERER_SOFTWARE) != 0);
    _fullscreen = o.fullscreen;
    SetKeepAwake(true);
    return true;
  }

  void Close() override {
    _pads.Close();
    _device.reset();
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _videoStarted = false;
  }

  const char* Name() const override { return "sdl"; }

  void PumpEvents(PlatformEvents& events) override {
    if (_framesPresented > 0 && !_pads.Started()) _pads.Start();
    const Int2 drawable = ScreenSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    const Vec2 toDrawable = WindowScale({ww, wh}, drawable).Factor();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        events.quitRequested = true;
      } else if (e.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(e.window, events);
        if (_device) _device->InvalidateFrame();
      } else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        const bool down = e.type == SDL_KEYDOWN;
        const SDL_Keycode key = e.key.keysym.sym;
        // F11 and Alt+Return toggle fullscreen and never reach the game (Return would submit).
        const bool toggle = key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT));
        if (toggle) {
          if (down && !e.key.repeat) SetFullscreen(!_fullscreen);
          continue;
        }
        Input::FeedKey(static_cast<KeyCode>(key), down);
      } else {
        FeedPlatformInput(e, toDrawable, drawable, _pads);
      }
    }
  }

  void Render() override {
    if (!_device) return;
    FrameRenderer::Build(_list);
    _device->Draw(_list);
    _device->Present();
    ++_framesPresented;
  }

  RenderStats LastRenderStats() const override { return _device ? _device->Stats() : RenderStats{}; }
  bool ReadPixels(Picture& out) override {
    // The presented buffer is gone after a present; draw the current frame again and read it.
    if (!_device) return false;
    FrameRenderer::Build(_list);
    _device->Draw(_list);
    return _device->ReadPixels(out);
  }

  Int2 ScreenSize() const override { return _device ? _device->OutputSize() : Int2{}; }

  void SetVsync(bool on) override {
    if (_device) SDL_RenderSetVSync(_device->Native(), on ? 1 : 0);
  }

  void SetFullscreen(bool on) override {
    if (!_window) return;
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      Log::Warning("Cannot change fullscreen: {0}", SDL_GetError());
      return;
    }
    _fullscreen = on;
  }
  bool Fullscreen() const override { return _fullscreen; }

  void SetCursorVisible(bool visible) override {
    // SDL keeps the state and does nothing when it is unchanged, so every frame may ask.
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  void SetKeepAwake(bool on) override {
    if (on)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }

 private:
  SDL_Window* _window = nullptr;
  std::unique_ptr<RenderDevice> _device;
  DrawList _list;
  GamePads _pads;
  bool _videoStarted = false;
  bool _fullscreen = false;
  int64_t _framesPresented = 0;

  static void HandleWindowEvent(const SDL_WindowEvent& w, PlatformEvents& events) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: events.focusLost = true; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: events.focusGained = true; break;
      case SDL_WINDOWEVENT_MINIMIZED: events.minimized = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: events.restored = true; break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: events.resized = true; break;
      default: break;
    }
  }
};
}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
