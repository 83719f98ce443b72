#include "engine/audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>

namespace engine {

namespace {
constexpr int DEVICE_BUFFER_FRAMES = 1024;  // about 23 ms at 44.1 kHz
}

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
    Mix_AllocateChannels(MAX_VOICES);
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
  if (static_cast<State>(_state.load()) == State::Ready) {
    Mix_HaltChannel(-1);
    for (int i = 0; i < MAX_VOICES; ++i) Release(i);
    Mix_CloseAudio();
  }
  if (_subsystem) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _subsystem = false;
  }
  _state = static_cast<int>(State::Closed);
}

void SdlMixerOutput::Release(int channel) {
  Channel& c = _channels[static_cast<size_t>(channel)];
  if (c.chunk) {
    Mix_HaltChannel(channel);
    Mix_FreeChunk(c.chunk);  // frees the view only: the samples belong to the clip or to `pitched`
    c.chunk = nullptr;
  }
  c.clip.reset();
}

void SdlMixerOutput::Resample(const std::vector<int16_t>& in, float pitch, std::vector<int16_t>& out) {
  const size_t frames = in.size() / 2;
  const auto outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / pitch));
  out.resize(outFrames * 2);
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * pitch;
    const size_t a = std::min(static_cast<size_t>(at), frames - 1);
    const size_t b = std::min(a + 1, frames - 1);
    const double k = at - static_cast<double>(a);
    for (size_t ch = 0; ch < 2; ++ch)
      out[2 * i + ch] = static_cast<int16_t>(std::lround(in[2 * a + ch] * (1 - k) + in[2 * b + ch] * k));
  }
}

bool SdlMixerOutput::Start(int channel, std::shared_ptr<const AudioClip> clip, double offset, float pitch,
                           bool loopForever) {
  if (static_cast<State>(_state.load()) != State::Ready) return false;
  Release(channel);
  const std::vector<int16_t>* samples = clip ? clip->DecodedSamples() : nullptr;
  if (!samples || samples->size() < 2) return false;
  Channel& c = _channels[static_cast<size_t>(channel)];
  c.clip = std::move(clip);
  const int16_t* data = samples->data();
  size_t frames = samples->size() / 2;
  if (pitch != 1) {
    Resample(*samples, pitch, c.pitched);
    data = c.pitched.data();
    frames = c.pitched.size() / 2;
    offset /= pitch;
  } else {
    c.pitched.clear();
  }
  const auto first = static_cast<size_t>(std::max(0.0, offset) * AUDIO_SAMPLE_RATE);
  if (first >= frames) return false;
  c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data + first * 2)),
                              static_cast<Uint32>((frames - first) * 2 * sizeof(int16_t)));
  if (!c.chunk) return false;
  return Mix_PlayChannel(channel, c.chunk, loopForever ? -1 : 0) == channel;
}

void SdlMixerOutput::Stop(int channel) {
  if (static_cast<State>(_state.load()) == State::Ready) Mix_HaltChannel(channel);
}

void SdlMixerOutput::SetVolume(int channel, float volume) {
  if (static_cast<State>(_state.load()) == State::Ready)
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool SdlMixerOutput::IsChannelPlaying(int channel) const {
  return static_cast<State>(_state.load()) == State::Ready && Mix_Playing(channel) != 0;
}

}  // namespace engine
