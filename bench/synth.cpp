// What the game's sound costs: the time to render every clip under the content's Audio folder
// (each, and all of them one after another), the main thread's frames while the render worker
// fills in deferred clips (tunes), and the mixer's cost per device buffer. The goals: every
// clip at start-up under 100 ms in all, or deferred with no frame over 5 ms.
//
//   bench_synth [--content DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_assets.h"
#include "engine/audio/software_mixer.h"
#include "engine/paths.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Every clip path under Audio/ ("Audio/Music/title"), in name order.
std::vector<std::string> ClipPaths(const std::string& content) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(fs::path(content) / "Audio", ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string ext = p.extension().string();
    if (!it->is_regular_file() || (ext != ".json" && ext != ".wav" && ext != ".ogg")) continue;
    std::string rel = fs::relative(p, content).replace_extension().generic_string();
    if (rel != "Audio/Musics" && rel != "Audio/AudioEvents" && rel != "Audio/Mixer") paths.push_back(rel);
  }
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

// Loads and renders each clip on this thread, as a start-up that waited for them would.
double RenderEach(const std::vector<std::string>& paths) {
  double total = 0;
  std::printf("%-36s %10s %10s %9s %s\n", "clip", "load_ms", "ready_ms", "length_s", "kind");
  for (const std::string& path : paths) {
    AudioAssets::Reset();
    const auto start = Clock::now();
    auto clip = AudioAssets::LoadClip(path);
    const double load = MsSince(start);
    if (!clip) {
      std::printf("%-36s not a clip\n", path.c_str());
      continue;
    }
    clip->WaitForSamples();
    const double ready = MsSince(start);
    total += ready;
    std::printf("%-36s %10.2f %10.2f %9.2f %s\n", path.c_str(), load, ready, clip->Length(),
                clip->IsDeferred() ? "deferred" : "at load");
  }
  AudioAssets::Reset();
  return total;
}

struct Frames {
  double worst = 0;
  double median = 0;
  int count = 0;
  double untilReady = 0;
};

// Frames at 60 per second on the main thread while the worker renders: `perFrame` clips are
// loaded and started (looping, as music) in each frame until all are, and the frames go on
// until every deferred clip has its samples. Each frame's time is the main thread's work.
Frames FramesWhileRendering(const std::vector<std::string>& paths, size_t perFrame) {
  AudioAssets::Reset();
  Audio::Init(false);
  SoftwareMixer mixer;  // the voices start real channels, as with a device
  Audio::SetOutputForTesting(&mixer);
  std::vector<std::shared_ptr<const AudioClip>> clips;
  std::vector<double> times;
  size_t next = 0;
  const auto begin = Clock::now();
  for (;;) {
    const auto frameStart = Clock::now();
    for (size_t i = 0; i < perFrame && next < paths.size(); ++i, ++next) {
      auto clip = AudioAssets::LoadClip(paths[next]);
      if (!clip) continue;
      VoiceSettings music;
      music.loop = true;
      Audio::Play(clip, music);
      clips.push_back(std::move(clip));
    }
    Audio::Update(1.0f / 60);
    times.push_back(MsSince(frameStart));
    const bool ready = next == paths.size() && std::all_of(clips.begin(), clips.end(),
                                                           [](const auto& c) { return c->ReadySamples() != nullptr; });
    if (ready || times.size() > 60 * 120) break;
    std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16667));
  }
  Frames f;
  f.untilReady = MsSince(begin);
  f.count = static_cast<int>(times.size());
  f.worst = *std::max_element(times.begin(), times.end());
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  f.median = times[times.size() / 2];
  Audio::Shutdown();
  AudioAssets::Reset();
  return f;
}

// One device buffer (1024 frames) with every voice slot playing the first clips, rendered.
double MixMicroseconds(const std::vector<std::string>& paths) {
  SoftwareMixer mixer;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const std::string& path : paths)
    if (auto clip = AudioAssets::LoadClip(path)) {
      clip->WaitForSamples();
      clips.push_back(clip);
    }
  if (clips.empty()) return 0;
  for (int ch = 0; ch < MAX_VOICES; ++ch)
    mixer.Start(ch, clips[static_cast<size_t>(ch) % clips.size()], 0, ch % 2 ? 1.0f : 1.5f, true);
  std::vector<int16_t> out(1024 * AUDIO_CHANNELS);
  constexpr int kRounds = 200;
  const auto start = Clock::now();
  for (int i = 0; i < kRounds; ++i) mixer.Mix(out.data(), 1024);
  const double us = MsSince(start) * 1000 / kRounds;
  mixer.Clear();
  AudioAssets::Reset();
  return us;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = NONOQUEST_CONTENT_DIR;
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--content") && i + 1 < argc) content = argv[++i];
  Paths::SetContentRoot(std::filesystem::absolute(content).string());
  const std::vector<std::string> paths = ClipPaths(content);
  std::printf("clips=%zu under %s/Audio\n", paths.size(), content.c_str());
  if (paths.empty()) return 0;

  const double all = RenderEach(paths);
  std::printf("render_all_ms=%.1f (every clip, one after another; goal at start-up: under 100)\n", all);
  const Frames one = FramesWhileRendering(paths, 1);
  std::printf("deferred_one_per_frame: worst_frame_ms=%.3f median_frame_ms=%.3f frames=%d all_ready_ms=%.0f\n",
              one.worst, one.median, one.count, one.untilReady);
  const Frames burst = FramesWhileRendering(paths, paths.size());
  std::printf("deferred_all_in_one_frame: worst_frame_ms=%.3f median_frame_ms=%.3f frames=%d all_ready_ms=%.0f\n",
              burst.worst, burst.median, burst.count, burst.untilReady);
  std::printf("goal_no_frame_over_5ms: one_per_frame=%s all_in_one_frame=%s\n", one.worst < 5 ? "met" : "missed",
              burst.worst < 5 ? "met" : "missed");
  std::printf("mix_us_per_1024_frames_32_voices=%.1f\n", MixMicroseconds(paths));
  return 0;
}
