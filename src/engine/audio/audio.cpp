#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/audio_render_queue.h"
#include "engine/audio/sdl_mixer_output.h"
#include "engine/audio/wav_recorder.h"
#include "engine/log.h"

namespace engine {

namespace {
struct AudioState {
  VoicePool voices;
  AudioMixer mixer;
  float master = 1;
  std::unique_ptr<SdlMixerOutput> device;
  std::unique_ptr<WavRecorder> recorder;
  IAudioOutput* output = nullptr;  // the device once ready, the recorder's mixer, or a test's output
  std::set<std::string> unknownGroupsReported;
};
AudioState& S() {
  static AudioState s;
  return s;
}

void Sync() {
  AudioState& s = S();
  s.voices.Sync(s.output, s.mixer, s.master);
}

void FallBackToSilence(const std::string& why) {
  Log::Warning("Audio: no sound device ({0}); sounds play silently.", why);
  S().device.reset();
  S().output = nullptr;
}
}  // namespace

void Audio::Init(bool withDevice) {
  Shutdown();
  if (!withDevice) return;
  AudioState& s = S();
  s.device = std::make_unique<SdlMixerOutput>();
  std::string error;
  if (!s.device->BeginOpen(error)) FallBackToSilence(error);
}

void Audio::Shutdown() {
  AudioState& s = S();
  if (s.recorder) {
    if (s.recorder->Finish())
      Log::Info("Audio: wrote {0:.3f} s of sound to {1}.",
                static_cast<double>(s.recorder->FramesWritten()) / AUDIO_SAMPLE_RATE, s.recorder->Path());
    s.recorder.reset();
  }
  if (s.device) s.device->Close();  // first: channels stop reading the clips
  s.device.reset();
  s.output = nullptr;
  AudioRenderQueue::Main().Shutdown();
  s.voices.Clear();
  s.mixer.Clear();
  s.master = 1;
  s.unknownGroupsReported.clear();
}

void Audio::Update(float unscaledDt) {
  AudioState& s = S();
  if (s.device && !s.output) {
    std::string error;
    switch (s.device->Poll(error)) {
      case SdlMixerOutput::State::Ready: s.output = s.device.get(); break;
      case SdlMixerOutput::State::Failed: FallBackToSilence(error); break;
      default: break;
    }
  }
  s.mixer.Update(unscaledDt);
  // What the channels play over this frame is written before the voices move on.
  if (s.recorder) s.recorder->Advance(unscaledDt);
  s.voices.Advance(unscaledDt);
  Sync();
}

bool Audio::RecordTo(const std::string& file, std::string& error) {
  AudioState& s = S();
  if (s.device) return error = "sound goes to the sound device", false;
  auto recorder = std::make_unique<WavRecorder>();
  if (!recorder->Open(file, error)) return false;
  s.recorder = std::move(recorder);
  s.output = &s.recorder->Mixer();
  Sync();  // voices already playing silently join in where they are
  return true;
}

bool Audio::IsRecording() { return S().recorder != nullptr; }

bool Audio::HasDevice() { return S().device && S().output == S().device.get(); }
bool Audio::IsOpening() { return S().device && !S().output; }

float Audio::MasterVolume() { return S().master; }
void Audio::SetMasterVolume(float volume) {
  S().master = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  Sync();
}
AudioMixer& Audio::Mixer() { return S().mixer; }

VoiceHandle Audio::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  AudioState& s = S();
  if (!settings.group.empty() && !s.mixer.HasGroup(settings.group) &&
      s.unknownGroupsReported.insert(settings.group).second)
    Log::Warning("Audio: no mixer group \"{0}\"; the sound plays at the master volume.", settings.group);
  const VoiceHandle h = s.voices.Start(std::move(clip), settings, s.output);
  Sync();  // heard this frame, not the next
  return h;
}

void Audio::Stop(VoiceHandle voice) {
  S().voices.Stop(voice);
  Sync();
}

void Audio::Configure(VoiceHandle voice, const VoiceSettings& settings) {
  S().voices.Configure(voice, settings);
  Sync();
}

bool Audio::IsPlaying(VoiceHandle voice) { return S().voices.IsPlaying(voice); }
double Audio::Position(VoiceHandle voice) { return S().voices.Position(voice); }
int Audio::PlayingCount() { return S().voices.PlayingCount(); }

void Audio::SetOutputForTesting(IAudioOutput* output) {
  AudioState& s = S();
  if (s.device) s.device->Close();
  s.device.reset();
  s.output = output;
}

}  // namespace engine
