#include "engine/audio/drum_kit.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace engine {

namespace {

// A percussive sound: up at once (or after `attack`), then down to nothing over `fall` seconds.
Instrument Hit(SynthWave wave, float fall, float attack = 0.001f, float cutoff = 0) {
  Instrument in;
  in.wave = wave;
  in.attack = attack;
  in.decay = fall;
  in.sustain = 0;
  in.release = 0.01f;
  in.cutoff = cutoff;
  return in;
}

DrumLayer Layer(Instrument sound, float hz, float hzEnd, float seconds, float level, float start = 0) {
  DrumLayer l;
  l.sound = std::move(sound);
  l.hz = hz;
  l.hzEnd = hzEnd;
  l.seconds = seconds;
  l.level = level;
  l.start = start;
  return l;
}

std::map<char, DrumPatch> MakeKit() {
  using W = SynthWave;
  std::map<char, DrumPatch> kit;
  // Kick: a sine that drops fast from a knock to a thud, with a click on top.
  kit['k'].layers = {Layer(Hit(W::Sine, 0.22f), 160, 45, 0.22f, 1.0f),
                     Layer(Hit(W::Noise, 0.006f, 0.0005f, 6000), 8000, 0, 0.006f, 0.35f)};
  // Snare: a short tone for the head, bright noise for the wires.
  kit['s'].layers = {Layer(Hit(W::Triangle, 0.07f), 210, 160, 0.07f, 0.55f),
                     Layer(Hit(W::Noise, 0.16f, 0.001f, 9000), 14000, 0, 0.16f, 0.65f)};
  // Hats: very fast noise, short closed and long open.
  kit['h'].layers = {Layer(Hit(W::Noise, 0.035f), 22000, 0, 0.035f, 0.45f)};
  kit['o'].layers = {Layer(Hit(W::Noise, 0.3f), 22000, 0, 0.3f, 0.38f)};
  // Clap: three quick bursts of hands, then the room.
  for (int i = 0; i < 3; ++i)
    kit['c'].layers.push_back(Layer(Hit(W::Noise, 0.008f, 0.001f, 5000), 9000, 0, 0.008f, 0.7f, 0.011f * i));
  kit['c'].layers.push_back(Layer(Hit(W::Noise, 0.13f, 0.001f, 4500), 9000, 0, 0.13f, 0.55f, 0.033f));
  // Toms: pitched skins that sag a little.
  kit['t'].layers = {Layer(Hit(W::Sine, 0.32f), 125, 80, 0.32f, 0.9f),
                     Layer(Hit(W::Noise, 0.02f, 0.001f, 3000), 4000, 0, 0.02f, 0.2f)};
  kit['m'].layers = {Layer(Hit(W::Sine, 0.24f), 230, 160, 0.24f, 0.8f),
                     Layer(Hit(W::Noise, 0.02f, 0.001f, 4000), 5000, 0, 0.02f, 0.2f)};
  // Woodblock: a hollow knock, two short tones that do not fit a harmonic series.
  kit['w'].layers = {Layer(Hit(W::Sine, 0.06f), 820, 780, 0.06f, 0.7f),
                     Layer(Hit(W::Triangle, 0.03f), 1380, 0, 0.03f, 0.25f)};
  // Shaker: soft noise that swells in and out.
  kit['x'].layers = {Layer(Hit(W::Noise, 0.05f, 0.018f, 8000), 16000, 0, 0.07f, 0.4f)};
  // Guiro: a rasp of ticks scraped ever faster.
  {
    float at = 0;
    for (int i = 0; i < 9; ++i, at += 0.03f - 0.0015f * i)
      kit['g'].layers.push_back(Layer(Hit(W::Noise, 0.012f, 0.001f, 4000), 7000, 0, 0.012f, 0.55f, at));
  }
  // Water drop: a quick blip that falls.
  kit['d'].layers = {Layer(Hit(W::Sine, 0.08f, 0.002f), 1500, 450, 0.08f, 0.6f)};
  // Bell: a ping with the clashing overtones of metal, the high ones dying first.
  kit['b'].layers = {Layer(Hit(W::Sine, 0.7f), 1320, 0, 0.7f, 0.5f), Layer(Hit(W::Sine, 0.35f), 3643, 0, 0.35f, 0.2f),
                     Layer(Hit(W::Sine, 0.12f), 7128, 0, 0.12f, 0.08f)};
  // Timpani: a low boom with a pitch, its fifth above, and the mallet's thump.
  kit['p'].layers = {Layer(Hit(W::Sine, 1.0f, 0.003f), 98, 92, 1.0f, 0.9f),
                     Layer(Hit(W::Sine, 0.5f, 0.003f), 147, 140, 0.5f, 0.3f),
                     Layer(Hit(W::Noise, 0.03f, 0.001f, 700), 900, 0, 0.03f, 0.3f)};
  return kit;
}

}  // namespace

bool DrumKit::IsDrum(char letter) { return letter != 0 && std::strchr(LETTERS, letter) != nullptr; }

const DrumPatch& DrumKit::BuiltIn(char letter) {
  static const std::map<char, DrumPatch> kit = MakeKit();
  static const DrumPatch none;
  auto it = kit.find(letter);
  return it == kit.end() ? none : it->second;
}

DrumPatch DrumKit::FromInstrument(char letter, const Instrument& instrument) {
  const DrumPatch& builtIn = BuiltIn(letter);
  DrumPatch patch;
  patch.heldAsWritten = true;
  patch.layers.push_back(Layer(instrument, builtIn.layers.empty() ? 440 : builtIn.layers[0].hz, 0, 0, 1));
  return patch;
}

float DrumKit::Seconds(const DrumPatch& patch, float written) {
  float seconds = 0;
  for (const DrumLayer& l : patch.layers) {
    const float held = patch.heldAsWritten ? written : l.seconds;
    seconds = std::max(seconds, l.start + held + l.sound.release + l.sound.EchoTail());
  }
  return seconds;
}

}  // namespace engine
