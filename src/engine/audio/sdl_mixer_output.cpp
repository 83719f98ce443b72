#include "engine/audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace engine {

namespace {
constexpr int DEVICE_BUFFER_FRAMES = 1024;  // about 23 ms at 44.1 kHz

// SDL_mixer's music hook hands over the whole output buffer: the game's mixer fills it.
void MixInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<SoftwareMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream),
                                          bytes / static_cast<int>(AUDIO_CHANNELS * sizeof(int16_t)));
}
}  // namespace

SdlMixerOutput::~SdlMixerOutput() { Close(); }

bool SdlMixerOutput::BeginOpen(std::string& error) {
  // Without sound hardware ALSA can only fail, loudly on stderr: try the sound servers, then
  // play into nothing. A driver the player names in SDL_AUDIODRIVER always wins.
  std::error_code ec;
  if (!SDL_getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd", ec))
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  _subsystem = true;
  _state = static_cast<int>(State::Opening);
  _worker = std::thread([this] {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);  // without them only OGG clips stay silent
    // No format changes allowed: SDL converts for the hardware, so clips stay in one format.
    if (Mix_OpenAudioDevice(AUDIO_SAMPLE_RATE, AUDIO_S16SYS, AUDIO_CHANNELS, DEVICE_BUFFER_FRAMES, nullptr, 0) != 0) {
      _workerError = Mix_GetError();
      _state = static_cast<int>(State::Failed);
      return;
    }
    Mix_HookMusic(&MixInto, &_mixer);
    _state = static_cast<int>(State::Ready);
  });
  return true;
}

SdlMixerOutput::State SdlMixerOutput::Poll(std::string& error) {
  const auto state = static_cast<State>(_state.load());
  if ((state == State::Ready || state == State::Failed) && _worker.joinable()) _worker.join();
  if (state == State::Failed) error = _workerError;
  return state;
}

void SdlMixerOutput::Close() {
  if (_worker.joinable()) _worker.join();
  if (Ready()) {
    Mix_HookMusic(nullptr, nullptr);  // under SDL's audio lock: the callback is out of the mixer after this
    Mix_CloseAudio();
    _mixer.Clear();
  }
  if (_subsystem) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _subsystem = false;
  }
  _state = static_cast<int>(State::Closed);
}

bool SdlMixerOutput::Start(int channel, std::shared_ptr<const AudioClip> clip, double offset, float pitch,
                           bool loopForever) {
  return Ready() && _mixer.Start(channel, std::move(clip), offset, pitch, loopForever);
}

void SdlMixerOutput::Stop(int channel) {
  if (Ready()) _mixer.Stop(channel);
}

void SdlMixerOutput::SetVolume(int channel, float volume) {
  if (Ready()) _mixer.SetVolume(channel, volume);
}

bool SdlMixerOutput::IsChannelPlaying(int channel) const { return Ready() && _mixer.IsChannelPlaying(channel); }

}  // namespace engine
