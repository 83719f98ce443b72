/*
 * Fills an Instrument from the fields of a JSON record and works out how long its echo rings on.
 * Reading is layered: the wave and the plain numbers come first, then the nested vibrato, arpeggio
 * and echo records, and the first problem ends it with a message naming the place. Fields are read
 * over a copy of the caller's instrument, which is handed back only once everything has been
 * accepted. The list of known keys stands apart from the reading code and has to be kept in step
 * with it.
 */
#include "engine/audio/instrument.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth_fields.h"

namespace engine {

// Zero delay or zero mix means no echo, so the tail is 0 and the logarithms below are not reached.
float Instrument::EchoTail() const {
  if (!HasEcho()) return 0;
  // Repeats until they fall below about -60 dB.
  const float fb = std::clamp(echo.feedback, 0.0f, 0.9f);
  // Solves mix * fb^n = 0.001 for n, rounds up and adds one for the first repeat. With the
  // defaults, mix 0.35 and feedback 0.35, that is log(0.00286) / log(0.35) = 5.6, so 6 + 1 = 7
  // repeats. Zero feedback has no usable logarithm and gives a single repeat; the floor under mix
  // keeps the ratio from rising above 1.
  const float repeats = fb > 0 ? std::ceil(std::log(0.001f / std::max(echo.mix, 0.001f)) / std::log(fb)) + 1 : 1;
  return echo.delay * std::clamp(repeats, 1.0f, 200.0f);
}

// Built once and shared, so the reference stays valid. A field added to ReadInstrument must be
// added here too, or a caller checking against this list will take it for a misspelling.
const std::vector<const char*>& InstrumentKeys() {
  static const std::vector<const char*> keys = {"wave",   "attack",    "decay",   "sustain",  "release",
                                                "duty",   "dutySweep", "vibrato", "arpeggio", "slide",
                                                "detune", "cutoff",    "echo",    "volume"};
  return keys;
}

namespace {

bool ReadWave(const Json& json, const std::string& where, SynthWave& out, std::string& error) {
  auto it = json.find("wave");
  // An absent wave is no error: `out` keeps the value it came with.
  if (it == json.end()) return true;
  static constexpr std::pair<const char*, SynthWave> kWaves[] = {{"sine", SynthWave::Sine},
                                                                 {"square", SynthWave::Square},
                                                                 {"triangle", SynthWave::Triangle},
                                                                 {"saw", SynthWave::Saw},
                                                                 {"noise", SynthWave::Noise}};
  // The type is tested before the text is fetched, because get<std::string>() throws on other JSON
  // types. A number and an unknown name thus end in the same message.
  const auto* w = std::find_if(std::begin(kWaves), std::end(kWaves),
                               [&](auto& p) { return it->is_string() && it->get<std::string>() == p.first; });
  if (w == std::end(kWaves)) return error = where + ": \"wave\" must be sine, square, triangle, saw or noise", false;
  out = w->second;
  return true;
}

// A nested record such as "vibrato": an object with only `keys`, each read by `read`.
template <typename Read>
bool ReadPart(const Json& json, const char* key, std::initializer_list<const char*> keys, const std::string& where,
              std::string& error, Read read) {
  auto it = json.find(key);
  if (it == json.end()) return true;
  const std::string here = where + "." + key;
  if (!it->is_object()) return error = here + " must be an object", false;
  // The keys are checked first, so `read` runs only on a record that passed.
  return CheckSynthKeys(*it, keys, here, error) && read(*it, here);
}

}  // namespace

bool ReadInstrument(const Json& json, const std::string& where, Instrument& out, std::string& error) {
  if (!json.is_object()) return error = where + ": must be an object", false;
  // Starting from `out` lets absent fields keep their earlier values, and a failure halfway leaves
  // the caller's instrument untouched.
  Instrument in = out;
  if (!ReadWave(json, where, in.wave, error) || !ReadSynthNumber(json, "attack", 0, 60, in.attack, where, error) ||
      !ReadSynthNumber(json, "decay", 0, 60, in.decay, where, error) ||
      !ReadSynthNumber(json, "sustain", 0, 1, in.sustain, where, error) ||
      !ReadSynthNumber(json, "release", 0, 60, in.release, where, error) ||
      !ReadSynthNumber(json, "duty", 0.01f, 0.99f, in.duty, where, error) ||
      !ReadSynthNumber(json, "dutySweep", -100, 100, in.dutySweep, where, error) ||
      !ReadSynthNumber(json, "slide", -1000, 1000, in.slide, where, error) ||
      !ReadSynthNumber(json, "detune", -1200, 1200, in.detune, where, error) ||
      !ReadSynthNumber(json, "cutoff", 20, 20000, in.cutoff, where, error) ||
      !ReadSynthNumber(json, "volume", 0, 4, in.volume, where, error))
    return false;
  const bool parts =
      ReadPart(json, "vibrato", {"depth", "rate", "delay"}, where, error,
               [&](const Json& v, const std::string& here) {
                 return ReadSynthNumber(v, "depth", 0, 24, in.vibrato.depth, here, error) &&
                        ReadSynthNumber(v, "rate", 0, 100, in.vibrato.rate, here, error) &&
                        ReadSynthNumber(v, "delay", 0, 60, in.vibrato.delay, here, error);
               }) &&
      ReadPart(json, "arpeggio", {"steps", "rate"}, where, error,
               [&](const Json& a, const std::string& here) {
                 auto steps = a.find("steps");
                 // An arpeggio record must bring its own steps, even when the instrument
                 // underneath already has some.
                 if (steps == a.end() || !steps->is_array() || steps->empty() || steps->size() > 16)
                   return error = here + ": \"steps\" must be a list of 1 to 16 semitone offsets", false;
                 // New steps replace inherited ones rather than following them.
                 in.arpeggio.steps.clear();
                 for (const Json& s : *steps) {
                   if (!s.is_number() || !std::isfinite(s.get<double>()) || std::fabs(s.get<double>()) > 48)
                     return error = here + ": \"steps\" must hold numbers from -48 to 48", false;
                   in.arpeggio.steps.push_back(s.get<float>());
                 }
                 return ReadSynthNumber(a, "rate", 0.1f, 200, in.arpeggio.rate, here, error);
               }) &&
      ReadPart(json, "echo", {"delay", "feedback", "mix"}, where, error, [&](const Json& e, const std::string& here) {
        // Delay is what switches an echo on, so a record that sets only feedback or mix is
        // refused.
        if (!e.contains("delay")) return error = here + ": \"delay\" is required", false;
        return ReadSynthNumber(e, "delay", 0.001f, 4, in.echo.delay, here, error) &&
               ReadSynthNumber(e, "feedback", 0, 0.9f, in.echo.feedback, here, error) &&
               ReadSynthNumber(e, "mix", 0, 1, in.echo.mix, here, error);
      });
  if (!parts) return false;
  out = std::move(in);
  return true;
}

}  // namespace engine
