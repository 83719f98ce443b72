#include <SDL.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

namespace {
// Renders nothing yet; the off-screen software renderer arrives with the rendering layer.
class HeadlessBackend final : public Backend {
 public:
  bool Open(const EngineOptions& o) override {
    _size = {o.width, o.height};
    return true;
  }
  void Close() override {}
  const char* Name() const override { return "headless"; }
  void PumpEvents(PlatformEvents&) override {}
  void Render() override {}
  bool Screenshot(const std::string&) override { return false; }
  Int2 ScreenSize() const override { return _size; }
  void SetVsync(bool) override {}
  void SetFullscreen(bool) override {}
  bool Fullscreen() const override { return false; }
  void SetKeepAwake(bool) override {}
  void Resize(int w, int h) override { _size = {w, h}; }

 private:
  Int2 _size;
};
}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
