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

// Renders one voice, dry sound and echoes, into `buffer` (mono, from the tune's start).
class VoiceRenderer {
 public:
  VoiceRenderer(const Tune& tune, std::vector<float>& buffer) : _tune(tune), _buffer(buffer) {}

  void Pitched(const TuneVoice& voice, size_t index) {
    const Instrument& in = _tune.instruments.at(voice.instrument);
    const double spb = _tune.SecondsPerBeat();
    int64_t end = 0;
    for (const TuneNote& n : voice.notes) {
      if (n.beat >= _tune.length) break;
      ToneNote t;
      t.held = static_cast<float>(n.beats * spb);
      end = std::max(end, Frames(n.beat * spb + ToneSeconds(in, t)));
    }
    Prepare(end + Frames(in.EchoTail()));
    for (size_t i = 0; i < voice.notes.size(); ++i) {
      const TuneNote& n = voice.notes[i];
      if (n.beat >= _tune.length) break;
      for (int key : n.keys) {
        ToneNote t;
        t.hz = KeyHz(key);
        t.held = static_cast<float>(n.beats * spb);
        t.level = n.level;
        t.seed = Seed(index, i, key, 0);
        Add(in, t, Frames(n.beat * spb), false);
      }
    }
    if (in.HasEcho()) ApplyEcho(in.echo, _buffer.data(), static_cast<int64_t>(_buffer.size()));
  }

  void Drums(const TuneVoice& voice, size_t index) {
    std::map<char, DrumPatch> kit;
    for (const auto& [letter, instrument] : _tune.kit) kit[letter] = DrumKit::FromInstrument(letter, instrument);
    auto patch = [&](int key) -> const DrumPatch& {
      auto it = kit.find(static_cast<char>(key));
      return it != kit.end() ? it->second : DrumKit::BuiltIn(static_cast<char>(key));
    };
    const double spb = _tune.SecondsPerBeat();
    int64_t end = 0;
    for (const TuneNote& n : voice.notes) {
      if (n.beat >= _tune.length) break;
      for (int key : n.keys)
        end = std::max(end, Frames(n.beat * spb + DrumKit::Seconds(patch(key), static_cast<float>(n.beats * spb))));
    }
    Prepare(end);
    for (size_t i = 0; i < voice.notes.size(); ++i) {
      const TuneNote& n = voice.notes[i];
      if (n.beat >= _tune.length) break;
      for (int key : n.keys) {
        const DrumPatch& p = patch(key);
        for (size_t l = 0; l < p.layers.size(); ++l) {
          const DrumLayer& layer = p.layers[l];
          ToneNote t;
          t.hz = layer.hz;
          t.hzEnd = layer.hzEnd;
          t.held = p.heldAsWritten ? static_cast<float>(n.beats * spb) : layer.seconds;
          t.glideSeconds = t.held;
          t.level = n.level * layer.level;
          t.seed = Seed(index, i, key, l);
          Add(layer.sound, t, Frames(n.beat * spb + layer.start), layer.sound.HasEcho());
        }
      }
    }
  }

 private:
  void Prepare(int64_t frames) {
    const int64_t limit = Frames(_tune.LengthSeconds() + MAX_TAIL_SECONDS);
    _buffer.assign(static_cast<size_t>(std::clamp<int64_t>(frames, 0, limit)), 0.0f);
  }

  void Add(const Instrument& in, const ToneNote& t, int64_t first, bool echoed) {
    const auto size = static_cast<int64_t>(_buffer.size());
    if (first >= size) return;
    if (!echoed) return RenderTone(in, t, _buffer.data() + first, size - first);
    // An echo of this hit alone (a kit drum with one).
    const int64_t heard = std::min(size - first, Frames(ToneSeconds(in, t) + in.EchoTail()));
    _scratch.assign(static_cast<size_t>(heard), 0.0f);
    RenderTone(in, t, _scratch.data(), heard);
    ApplyEcho(in.echo, _scratch.data(), heard);
    for (int64_t i = 0; i < heard; ++i) _buffer[static_cast<size_t>(first + i)] += _scratch[static_cast<size_t>(i)];
  }

  const Tune& _tune;
  std::vector<float>& _buffer;
  std::vector<float> _scratch;
};

}  // namespace

std::vector<int16_t> TuneRenderer::Render(const Tune& tune) {
  const int64_t frames = Frames(tune.LengthSeconds());
  const int64_t loopStart = std::clamp<int64_t>(Frames(tune.LoopStartSeconds()), 0, std::max<int64_t>(frames - 1, 0));
  const int64_t loopFrames = frames - loopStart;
  std::vector<float> mix(static_cast<size_t>(frames) * 2, 0.0f);
  std::vector<float> voiceBuffer;
  VoiceRenderer renderer(tune, voiceBuffer);
  for (size_t v = 0; v < tune.voices.size() && frames > 0; ++v) {
    const TuneVoice& voice = tune.voices[v];
    if (voice.drums)
      renderer.Drums(voice, v);
    else
      renderer.Pitched(voice, v);
    // Constant power: the two sides' squares add up to the voice's level wherever it stands.
    const double angle = (std::clamp(voice.pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(std::cos(angle) * voice.volume);
    const auto right = static_cast<float>(std::sin(angle) * voice.volume);
    const auto heard = static_cast<int64_t>(voiceBuffer.size());
    const int64_t inside = std::min(heard, frames);
    for (int64_t i = 0; i < inside; ++i) {
      mix[static_cast<size_t>(2 * i)] += left * voiceBuffer[static_cast<size_t>(i)];
      mix[static_cast<size_t>(2 * i + 1)] += right * voiceBuffer[static_cast<size_t>(i)];
    }
    // What rings on past the end is heard again from the loop start.
    for (int64_t i = frames; i < heard; ++i) {
      const int64_t j = loopStart + (i - frames) % loopFrames;
      mix[static_cast<size_t>(2 * j)] += left * voiceBuffer[static_cast<size_t>(i)];
      mix[static_cast<size_t>(2 * j + 1)] += right * voiceBuffer[static_cast<size_t>(i)];
    }
  }
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    const float v = std::clamp(mix[i] * tune.volume, -1.0f, 1.0f);
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

AudioClip TuneRenderer::RenderClip(const Tune& tune, const std::string& name) { return AudioClip(name, Render(tune)); }

}  // namespace engine
