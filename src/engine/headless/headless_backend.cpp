#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/resources.h"

namespace engine {

namespace {
// No window and no video subsystem: SDL's software renderer draws into an off-screen surface, with
// the same drawing code as the window, so screenshots of headless runs show the real frame.
// Input arrives through Engine::QueueInput (play scripts, tests).
class HeadlessBackend final : public Backend {
 public:
  ~HeadlessBackend() override { Close(); }

  bool Open(const EngineOptions& o) override { return Create(o.width, o.height); }

  void Close() override { _device.reset(); }

  const char* Name() const override { return "headless"; }
  void PumpEvents(PlatformEvents& events) override {
    events.resized = _resized;
    _resized = false;
  }

  void Render() override {
    if (!_device) return;
    FrameRenderer::Build(_list);
    _device->Draw(_list);
    _device->Present();
  }

  RenderStats LastRenderStats() const override { return _device ? _device->Stats() : RenderStats{}; }
  bool ReadPixels(Picture& out) override { return _device && _device->ReadPixels(out); }

  Int2 ScreenSize() const override { return _size; }
  void SetVsync(bool) override {}
  void SetFullscreen(bool) override {}
  bool Fullscreen() const override { return false; }
  void SetKeepAwake(bool) override {}

  void Resize(int w, int h) override {
    if (w == _size.x && h == _size.y) return;
    Close();
    Create(w, h);
    _resized = true;
  }

 private:
  Int2 _size;
  std::unique_ptr<RenderDevice> _device;
  DrawList _list;
  bool _resized = false;

  bool Create(int w, int h) {
    _size = {w > 0 ? w : 1, h > 0 ? h : 1};
    _device = RenderDevice::CreateOffscreen(_size);
    return _device != nullptr;
  }
};
}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
