#include "engine/audio/audio_voices.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double END_EPSILON = 1e-6;  // float frame steps must not cost a voice an extra frame

float SafePitch(float p) { return std::isfinite(p) ? std::clamp(p, 1.0f / 16, 16.0f) : 1.0f; }
float SafeVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

VoicePool::Voice* VoicePool::Find(VoiceHandle h) {
  if (h.slot < 0 || h.slot >= MAX_VOICES) return nullptr;
  Voice& v = _voices[static_cast<size_t>(h.slot)];
  return v.serial == h.serial && v.playing ? &v : nullptr;
}

const VoicePool::Voice* VoicePool::Find(VoiceHandle h) const { return const_cast<VoicePool*>(this)->Find(h); }

VoiceHandle VoicePool::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                             const IAudioOutput* output) {
  if (!clip || !(clip->Length() > END_EPSILON)) return {};
  // A free slot, preferring one whose channel has finished its tail; else steal the oldest.
  int slot = -1;
  for (int i = 0; i < MAX_VOICES; ++i) {
    if (_voices[static_cast<size_t>(i)].playing) continue;
    if (slot < 0) slot = i;
    if (!output || !output->IsChannelPlaying(i)) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    slot = 0;
    for (int i = 1; i < MAX_VOICES; ++i)
      if (_voices[static_cast<size_t>(i)].order < _voices[static_cast<size_t>(slot)].order) slot = i;
  }
  Voice& v = _voices[static_cast<size_t>(slot)];
  const bool wasOnOutput = v.outStarted;
  v = Voice{};
  v.serial = _nextSerial++;
  v.order = _nextOrder++;
  v.clip = std::move(clip);
  v.settings = settings;
  v.settings.pitch = SafePitch(settings.pitch);
  v.playing = true;
  v.halt = wasOnOutput;  // a stolen voice's sound stops before the new one starts
  return {slot, v.serial};
}

void VoicePool::Stop(VoiceHandle h) {
  if (Voice* v = Find(h)) {
    v->playing = false;
    v->halt = v->outStarted;
  }
}

void VoicePool::Configure(VoiceHandle h, const VoiceSettings& settings) {
  Voice* v = Find(h);
  if (!v) return;
  const float pitch = SafePitch(settings.pitch);
  if (pitch != v->settings.pitch && v->outStarted) v->restart = true;  // from where the voice is, at the new pitch
  v->settings = settings;
  v->settings.pitch = pitch;
}

bool VoicePool::IsPlaying(VoiceHandle h) const { return Find(h) != nullptr; }

double VoicePool::Position(VoiceHandle h) const {
  const Voice* v = Find(h);
  return v ? v->position : 0.0;
}

int VoicePool::PlayingCount() const {
  return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.playing; }));
}

void VoicePool::Advance(float dt) {
  if (!(dt > 0)) return;
  for (Voice& v : _voices) {
    if (!v.playing) continue;
    const double length = v.clip->Length();
    v.position += static_cast<double>(dt) * v.settings.pitch;
    if (v.position < length - END_EPSILON) continue;
    if (v.settings.loop) {
      // Through once, then round from the loop start.
      const double loopStart = v.clip->LoopStart();
      v.position = loopStart + std::fmod(v.position - length, length - loopStart);
      if (v.position > length - END_EPSILON) v.position = loopStart;
    } else {
      v.playing = false;
      v.position = 0;
      // The channel ends by itself, unless it was told to loop before the loop was turned off.
      if (v.outLoops)
        v.halt = true;
      else
        v.outStarted = false;
    }
  }
}

void VoicePool::Sync(IAudioOutput* out, const AudioMixer& mixer, float master) {
  if (!out) return;
  for (int i = 0; i < MAX_VOICES; ++i) {
    Voice& v = _voices[static_cast<size_t>(i)];
    if (v.halt) {
      out->Stop(i);
      v.halt = false;
      v.outStarted = false;
    }
    if (!v.playing) continue;
    const float volume = v.settings.mute
                             ? 0.0f
                             : SafeVolume(v.settings.volume) * mixer.GroupVolume(v.settings.group) * SafeVolume(master);
    if (volume != v.outVolume || !v.outStarted) {
      out->SetVolume(i, volume);
      v.outVolume = volume;
    }
    if (!v.outStarted || v.restart) {
      out->Start(i, v.clip, v.position, v.settings.pitch, v.settings.loop);
      v.outStarted = true;  // tried: a clip without samples is not retried every frame
      v.outLoops = v.settings.loop;
      v.restart = false;
    } else if (v.settings.loop && !v.outLoops && !out->IsChannelPlaying(i)) {
      // Looping was turned on after the channel started as a one-shot: it went on to the end,
      // and goes on from where the voice is now, looping.
      out->Start(i, v.clip, v.position, v.settings.pitch, true);
      v.outLoops = true;
    }
  }
}

void VoicePool::Clear() {
  for (Voice& v : _voices) v = Voice{};
}

}  // namespace engine
