#pragma once
// Runs a play script against the running game: every input goes through the engine's input
// devices, frames advance on a fixed step, and expectations compare dump fields.
#include <functional>
#include <optional>
#include <string>

#include "app/play_script.h"
#include "engine/math.h"

class ShopView;

namespace app {

struct RunnerOptions {
  std::string shotsDir;  // empty: shots are skipped
  float dt = 1.0f / 60.0f;
};

enum class RunResult { Ok = 0, Failed = 1, BadScript = 2 };

class HeadlessRunner {
 public:
  HeadlessRunner(PlayScript script, RunnerOptions options) : _script(std::move(script)), _options(std::move(options)) {}
  RunResult Run();

 private:
  bool Execute(const Command& c);
  void Frame();
  // Feeds a press (down) or a release; a tap holds the press one frame and releases it in the next.
  void Press(bool down, bool tap, const std::function<void(bool)>& feed);
  // A left click: pressed at `at` (where the pointer is when none), released in the next frame.
  void Click(std::optional<engine::Vec2> at);
  bool RunUntil(const std::string& state, double seconds, int line);
  bool Expect(const Command& c);
  std::string Where(int line) const;
  bool OpenShop(const std::string& name, int line);

  PlayScript _script;
  RunnerOptions _options;
  bool _quit = false;
  ShopView* _shop = nullptr;  // the shop the script opens over any screen, built at its first use
};

}  // namespace app
