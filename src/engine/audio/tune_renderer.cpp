#include "engine/audio/tune_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/drum_kit.h"
#include "engine/audio/tone.h"

namespace engine {

namespace {

constexpr double MAX_TAIL_SECONDS = 30;  // release and echo heard past the end, at most

int64_t Frames(double seconds) { return std::llround(seconds * AUDIO_SAMPLE_RATE); }

float KeyHz(int key) { return 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f); }

// Noise must differ from hit to hit yet be the same every render.
uint32_t Seed(size_t voice, size_t note, int key, size_t layer) {
  uint32_t h = 2166136261u;
  for (uint32_t part : {static_cast<uint32_t>(voice), static_cast<uint32_t>(note), static_cast<uint32_t>(key),
                        static_cast<uint32_t>(layer)})
    h = (h ^ part) * 16777619u;
  return h | 1;
}

// The sound of a drum letter in this tune: the kit's replacement or the built-in drum.
class Drums {
 public:
  explicit Drums(const Tune& tune) {
    for (const auto& [letter, instrument] : tune.kit) _kit[letter] = DrumKit::FromInstrument(letter, instrument);
  }
  const DrumPatch& operator()(int key) const {
    auto it = _kit.find(static_cast<char>(key));
    return it != _kit.end() ? it->second : DrumKit::BuiltIn(static_cast<char>(key));
  }

 private:
  std::map<char, DrumPatch> _kit;
};

// Adds voices, dry sound and echoes, into a stereo mix that runs on past the tune's end for
// the tails.
class VoiceRenderer {
 public:
  VoiceRenderer(const Tune& tune, std::vector<float>& mix) : _tune(tune), _drums(tune), _mix(mix) {}

  // The frame after the last one the voice is heard in.
  int64_t EndFrame(const TuneVoice& voice) const {
    const double spb = _tune.SecondsPerBeat();
    int64_t end = 0;
    for (const TuneNote& n : voice.notes) {
      if (n.beat >= _tune.length) break;
      if (voice.drums) {
        for (int key : n.keys)
          end = std::max(end, Frames(n.beat * spb + DrumKit::Seconds(_drums(key), static_cast<float>(n.beats * spb))));
      } else {
        const Instrument& in = _tune.instruments.at(voice.instrument);
        ToneNote t;
        t.held = static_cast<float>(n.beats * spb);
        end = std::max(end, Frames(n.beat * spb + ToneSeconds(in, t) + in.EchoTail()));
      }
    }
    return end;
  }

  void Render(const TuneVoice& voice, size_t index) {
    // Constant power: the two sides' squares add up to the voice's level wherever it stands.
    const double angle = (std::clamp(voice.pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    _left = static_cast<float>(std::cos(angle) * voice.volume);
    _right = static_cast<float>(std::sin(angle) * voice.volume);
    if (voice.drums)
      RenderDrums(voice, index);
    else
      RenderPitched(voice, index);
  }

 private:
  void RenderPitched(const TuneVoice& voice, size_t index) {
    const Instrument& in = _tune.instruments.at(voice.instrument);
    const double spb = _tune.SecondsPerBeat();
    // The echo repeats the whole voice, so an echoing voice is rendered apart first.
    const bool echoed = in.HasEcho();
    if (echoed) _scratch.assign(static_cast<size_t>(std::min(EndFrame(voice), Room())), 0.0f);
    for (size_t i = 0; i < voice.notes.size(); ++i) {
      const TuneNote& n = voice.notes[i];
      if (n.beat >= _tune.length) break;
      for (int key : n.keys) {
        ToneNote t;
        t.hz = KeyHz(key);
        t.held = static_cast<float>(n.beats * spb);
        t.level = n.level;
        t.seed = Seed(index, i, key, 0);
        const int64_t first = Frames(n.beat * spb);
        if (echoed)
          RenderTone(in, t, _scratch.data() + first, static_cast<int64_t>(_scratch.size()) - first);
        else
          AddStereo(in, t, first);
      }
    }
    if (echoed) {
      ApplyEcho(in.echo, _scratch.data(), static_cast<int64_t>(_scratch.size()));
      AddMono(0);
    }
  }

  void RenderDrums(const TuneVoice& voice, size_t index) {
    const double spb = _tune.SecondsPerBeat();
    for (size_t i = 0; i < voice.notes.size(); ++i) {
      const TuneNote& n = voice.notes[i];
      if (n.beat >= _tune.length) break;
      for (int key : n.keys) {
        const DrumPatch& p = _drums(key);
        for (size_t l = 0; l < p.layers.size(); ++l) {
          const DrumLayer& layer = p.layers[l];
          ToneNote t;
          t.hz = layer.hz;
          t.hzEnd = layer.hzEnd;
          t.held = p.heldAsWritten ? static_cast<float>(n.beats * spb) : layer.seconds;
          t.glideSeconds = t.held;
          t.level = n.level * layer.level;
          t.seed = Seed(index, i, key, l);
          const int64_t first = Frames(n.beat * spb + layer.start);
          if (!layer.sound.HasEcho()) {
            AddStereo(layer.sound, t, first);
            continue;
          }
          // A kit drum with an echo: the hit alone through it.
          if (first >= Room()) continue;
          _scratch.assign(static_cast<size_t>(
                              std::min(Room() - first, Frames(ToneSeconds(layer.sound, t) + layer.sound.EchoTail()))),
                          0.0f);
          RenderTone(layer.sound, t, _scratch.data(), static_cast<int64_t>(_scratch.size()));
          ApplyEcho(layer.sound.echo, _scratch.data(), static_cast<int64_t>(_scratch.size()));
          AddMono(first);
        }
      }
    }
  }

  int64_t Room() const { return static_cast<int64_t>(_mix.size() / 2); }

  void AddStereo(const Instrument& in, const ToneNote& t, int64_t first) {
    if (first >= Room()) return;
    RenderTone(in, t, ToneOutput{_mix.data() + 2 * first, Room() - first, 2, _left, _right});
  }

  // The scratch buffer, panned, into the mix from `first` on.
  void AddMono(int64_t first) {
    const int64_t n = std::min(static_cast<int64_t>(_scratch.size()), Room() - first);
    float* o = _mix.data() + 2 * first;
    for (int64_t i = 0; i < n; ++i) {
      o[2 * i] += _left * _scratch[static_cast<size_t>(i)];
      o[2 * i + 1] += _right * _scratch[static_cast<size_t>(i)];
    }
  }

  const Tune& _tune;
  const Drums _drums;
  std::vector<float>& _mix;
  std::vector<float> _scratch;
  float _left = 0, _right = 0;
};

}  // namespace

std::vector<int16_t> TuneRenderer::Render(const Tune& tune) {
  const int64_t frames = Frames(tune.LengthSeconds());
  if (frames <= 0) return {};
  const int64_t loopStart = std::clamp<int64_t>(Frames(tune.LoopStartSeconds()), 0, frames - 1);
  const int64_t loopFrames = frames - loopStart;
  std::vector<float> mix;
  VoiceRenderer renderer(tune, mix);
  int64_t heard = frames;
  for (const TuneVoice& voice : tune.voices) heard = std::max(heard, renderer.EndFrame(voice));
  heard = std::min(heard, frames + Frames(MAX_TAIL_SECONDS));
  mix.assign(static_cast<size_t>(heard) * 2, 0.0f);
  for (size_t v = 0; v < tune.voices.size(); ++v) renderer.Render(tune.voices[v], v);
  // What rings on past the end is heard again from the loop start.
  for (int64_t i = frames; i < heard; ++i) {
    const int64_t j = loopStart + (i - frames) % loopFrames;
    mix[static_cast<size_t>(2 * j)] += mix[static_cast<size_t>(2 * i)];
    mix[static_cast<size_t>(2 * j + 1)] += mix[static_cast<size_t>(2 * i + 1)];
  }
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  const float scale = tune.volume * 32767.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float v = std::clamp(mix[i] * scale, -32767.0f, 32767.0f);
    out[i] = static_cast<int16_t>(v + (v >= 0 ? 0.5f : -0.5f));
  }
  return out;
}

AudioClip TuneRenderer::RenderClip(const Tune& tune, const std::string& name) {
  AudioClip clip(name, Render(tune));
  clip.SetLoopStart(tune.LoopStartSeconds());
  return clip;
}

}  // namespace engine
