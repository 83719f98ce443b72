#include "engine/audio/tune_reader.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/drum_kit.h"
#include "engine/audio/note_string.h"
#include "engine/audio/synth_fields.h"

namespace engine {

namespace {

constexpr float MAX_TUNE_BEATS = 4096;

bool ReadInstrumentRecord(const Json& json, const std::string& where, Instrument& out, std::string& error) {
  if (!json.is_object()) return error = where + " must be an object of instrument fields", false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const auto& keys = InstrumentKeys();
    if (!it.key().starts_with("_") && std::find(keys.begin(), keys.end(), it.key()) == keys.end()) {
      std::string list;
      for (const char* k : keys) list += std::string(list.empty() ? "" : ", ") + k;
      return error = fmt::format("{}: unknown field \"{}\" (known: {})", where, it.key(), list), false;
    }
  }
  return ReadInstrument(json, where, out, error);
}

bool ReadVoice(const Json& json, const Tune& tune, const std::string& where, TuneVoice& voice, std::string& error) {
  if (!json.is_object()) return error = where + " must be an object", false;
  if (!CheckSynthKeys(json, {"instrument", "notes", "drums", "volume", "pan", "transpose"}, where, error)) return false;
  const bool pitched = json.contains("notes"), drums = json.contains("drums");
  if (pitched == drums) return error = where + ": a voice has either \"instrument\" and \"notes\", or \"drums\"", false;
  voice.drums = drums;
  float transpose = 0;
  if (!ReadSynthNumber(json, "volume", 0, 4, voice.volume, where, error) ||
      !ReadSynthNumber(json, "pan", -1, 1, voice.pan, where, error) ||
      !ReadSynthNumber(json, "transpose", -48, 48, transpose, where, error))
    return false;
  if (transpose != std::floor(transpose)) return error = where + ": \"transpose\" must be whole semitones", false;
  voice.transpose = static_cast<int>(transpose);
  const Json& text = json[drums ? "drums" : "notes"];
  if (!text.is_string())
    return error = fmt::format("{}: \"{}\" must be a string", where, drums ? "drums" : "notes"), false;
  if (pitched) {
    auto it = json.find("instrument");
    if (it == json.end() || !it->is_string())
      return error = where + ": \"instrument\" must name one of the tune's instruments", false;
    voice.instrument = it->get<std::string>();
    if (!tune.instruments.contains(voice.instrument)) {
      std::string names;
      for (const auto& [name, _] : tune.instruments) names += (names.empty() ? "" : ", ") + name;
      return error = fmt::format("{}: no instrument \"{}\" in \"instruments\" ({})", where, voice.instrument,
                                 names.empty() ? "there are none" : names),
             false;
    }
  } else if (json.contains("instrument")) {
    return error = where + ": a drum voice takes no \"instrument\" (\"kit\" replaces drum sounds)", false;
  }
  NoteStringRules rules;
  rules.drums = drums;
  rules.beatsPerBar = tune.beatsPerBar;
  rules.transpose = drums ? 0 : voice.transpose;
  return ReadNoteString(text.get<std::string>(), rules, where, voice.notes, voice.beats, error);
}

}  // namespace

bool TuneReader::IsTune(const Json& json) { return json.is_object() && json.contains("voices"); }

bool TuneReader::FromJson(const Json& json, const std::string& source, Tune& out, std::string& error) {
  if (!json.is_object()) return error = source + ": a tune must be an object", false;
  if (!CheckSynthKeys(json, {"bpm", "beatsPerBar", "loopStart", "length", "volume", "instruments", "kit", "voices"},
                      source, error))
    return false;
  Tune tune;
  tune.source = source;
  float beatsPerBar = 4, length = 0, loopStart = 0;
  if (!json.contains("bpm")) return error = source + ": \"bpm\" is required (20 to 300)", false;
  if (!ReadSynthNumber(json, "bpm", 20, 300, tune.bpm, source, error) ||
      !ReadSynthNumber(json, "beatsPerBar", 1, 32, beatsPerBar, source, error) ||
      !ReadSynthNumber(json, "length", 0, MAX_TUNE_BEATS, length, source, error) ||
      !ReadSynthNumber(json, "loopStart", 0, MAX_TUNE_BEATS, loopStart, source, error) ||
      !ReadSynthNumber(json, "volume", 0, 4, tune.volume, source, error))
    return false;
  if (beatsPerBar != std::floor(beatsPerBar)) return error = source + ": \"beatsPerBar\" must be a whole number", false;
  tune.beatsPerBar = static_cast<int>(beatsPerBar);

  if (auto it = json.find("instruments"); it != json.end()) {
    if (!it->is_object()) return error = source + ": \"instruments\" must be an object of name -> instrument", false;
    for (auto in = it->begin(); in != it->end(); ++in)
      if (!ReadInstrumentRecord(*in, fmt::format("{}: instruments.{}", source, in.key()), tune.instruments[in.key()],
                                error))
        return false;
  }
  if (auto it = json.find("kit"); it != json.end()) {
    if (!it->is_object()) return error = source + ": \"kit\" must be an object of drum letter -> instrument", false;
    for (auto in = it->begin(); in != it->end(); ++in) {
      const std::string where = fmt::format("{}: kit.{}", source, in.key());
      if (in.key().size() != 1 || !DrumKit::IsDrum(in.key()[0]))
        return error = fmt::format("{}: \"{}\" is no drum letter (one of {})", where, in.key(), DrumKit::LETTERS),
               false;
      if (!ReadInstrumentRecord(*in, where, tune.kit[in.key()[0]], error)) return false;
    }
  }
  auto voices = json.find("voices");
  if (!voices->is_array() || voices->empty()) return error = source + ": \"voices\" must be a non-empty list", false;
  double end = 0;
  for (size_t i = 0; i < voices->size(); ++i) {
    TuneVoice voice;
    const Json& v = (*voices)[i];
    std::string where = fmt::format("{}: voices[{}]", source, i);
    if (v.is_object() && v.contains("instrument") && v["instrument"].is_string())
      where += fmt::format(" ({})", v["instrument"].get<std::string>());
    else if (v.is_object() && v.contains("drums"))
      where += " (drums)";
    if (!ReadVoice(v, tune, where, voice, error)) return false;
    end = std::max(end, voice.beats);
    tune.voices.push_back(std::move(voice));
  }
  tune.length = length > 0 ? length : end;
  tune.loopStart = loopStart;
  if (!(tune.length > 0)) return error = source + ": the tune has no length (its voices are empty)", false;
  if (tune.length > MAX_TUNE_BEATS)
    return error = fmt::format("{}: longer than {} beats", source, MAX_TUNE_BEATS), false;
  if (tune.loopStart >= tune.length)
    return error = fmt::format("{}: \"loopStart\" ({}) must come before the end ({} beats)", source, tune.loopStart,
                               tune.length),
           false;
  out = std::move(tune);
  return true;
}

}  // namespace engine
