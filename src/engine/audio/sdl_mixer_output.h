#pragma once
// The sound device through SDL_mixer, fed by the game's own mixer (SoftwareMixer) from the
// device's callback; SDL converts if the hardware wants another format. Opening a device can
// take a noticeable time on some desktops, so it happens on a worker thread while the game
// starts; voices play silently on the clock until it is ready, then join in where they are.
#include <atomic>
#include <string>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/software_mixer.h"

namespace engine {

class SdlMixerOutput : public IAudioOutput {
 public:
  enum class State { Closed, Opening, Ready, Failed };

  SdlMixerOutput() = default;
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  // Initialises SDL's audio on this thread and starts opening the device in the background.
  // False (with `error`) when SDL has no audio at all.
  bool BeginOpen(std::string& error);
  // Opening, Ready or Failed; on failure `error` says why. Main thread only.
  State Poll(std::string& error);
  // Waits for the worker if it still runs, stops every channel and closes the device.
  void Close();

  bool Start(int channel, std::shared_ptr<const AudioClip> clip, double offset, float pitch, bool loopForever) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsChannelPlaying(int channel) const override;

 private:
  SoftwareMixer _mixer;
  std::thread _worker;
  std::atomic<int> _state{static_cast<int>(State::Closed)};
  std::string _workerError;  // written by the worker before it publishes Failed
  bool _subsystem = false;

  bool Ready() const { return static_cast<State>(_state.load()) == State::Ready; }
};

}  // namespace engine
