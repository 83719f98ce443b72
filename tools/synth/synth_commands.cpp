#include "synth_commands.h"

#include <chrono>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "engine/audio/synth.h"
#include "engine/audio/tune_profile.h"
#include "engine/audio/tune_reader.h"
#include "engine/audio/tune_renderer.h"
#include "engine/paths.h"

namespace synth_tool {

namespace {

using engine::Json;

bool ReadJson(const std::string& file, Json& out, std::string& error) {
  std::string text, why;
  if (!engine::ReadWholeFile(file, text, &why)) return error = fmt::format("{}: cannot read it: {}", file, why), false;
  try {
    out = Json::parse(text);
  } catch (const Json::exception& e) {
    return error = fmt::format("{}: malformed JSON: {}", file, e.what()), false;
  }
  return true;
}

void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool WriteWav(const std::string& file, const std::vector<int16_t>& stereo, std::string& error) {
  const auto dataBytes = static_cast<uint32_t>(stereo.size() * sizeof(int16_t));
  std::string bytes = "RIFF";
  PutLe(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLe(bytes, 16, 4);
  PutLe(bytes, 1, 2);  // PCM
  PutLe(bytes, engine::AUDIO_CHANNELS, 2);
  PutLe(bytes, engine::AUDIO_SAMPLE_RATE, 4);
  PutLe(bytes, engine::AUDIO_SAMPLE_RATE * engine::AUDIO_CHANNELS * 2, 4);
  PutLe(bytes, engine::AUDIO_CHANNELS * 2, 2);
  PutLe(bytes, 16, 2);
  bytes += "data";
  PutLe(bytes, dataBytes, 4);
  for (int16_t s : stereo) PutLe(bytes, static_cast<uint16_t>(s), 2);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
    return error = fmt::format("{}: cannot write it", file), false;
  return true;
}

std::string Dbfs(double level) {
  return level > 0 ? fmt::format("{:.1f} dBFS", 20 * std::log10(level)) : std::string("-inf dBFS (silent)");
}

}  // namespace

int RenderCommand(const std::string& in, const std::string& out, std::ostream& log, std::ostream& err) {
  Json json;
  std::string error;
  if (!ReadJson(in, json, error)) return err << error << "\n", 1;
  const auto started = std::chrono::steady_clock::now();
  std::vector<int16_t> stereo;
  std::string loop;
  if (engine::TuneReader::IsTune(json)) {
    engine::Tune tune;
    if (!engine::TuneReader::FromJson(json, in, tune, error)) return err << error << "\n", 1;
    stereo = engine::TuneRenderer::Render(tune);
    loop = fmt::format(", loops from {:.3f} s", tune.LoopStartSeconds());
  } else {
    engine::SynthSound sound;
    if (!engine::Synth::FromJson(json, in, sound, error)) return err << error << "\n", 1;
    stereo = *engine::Synth::Render(sound, in).DecodedSamples();
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (!WriteWav(out, stereo, error)) return err << error << "\n", 1;
  double peak = 0, squares = 0;
  for (int16_t s : stereo) {
    const double v = s / 32768.0;
    peak = std::max(peak, std::fabs(v));
    squares += v * v;
  }
  const double rms = stereo.empty() ? 0 : std::sqrt(squares / static_cast<double>(stereo.size()));
  log << fmt::format("{}: {:.3f} s{}, peak {}, RMS {} (rendered in {:.0f} ms) -> {}\n", in,
                     static_cast<double>(stereo.size() / engine::AUDIO_CHANNELS) / engine::AUDIO_SAMPLE_RATE, loop,
                     Dbfs(peak), Dbfs(rms), ms, out);
  if (peak >= 32767.0 / 32768.0) log << "warning: the sound reaches full scale and clips; lower a volume\n";
  return 0;
}

int ProfileCommand(const std::vector<std::string>& files, std::ostream& log, std::ostream& err) {
  std::vector<std::pair<std::string, engine::TuneProfile>> profiles;
  int status = 0;
  for (const std::string& file : files) {
    Json json;
    std::string error;
    engine::Tune tune;
    if (!ReadJson(file, json, error) ||
        (!engine::TuneReader::IsTune(json) && (error = file + ": not a tune (it has no \"voices\")", true)) ||
        !engine::TuneReader::FromJson(json, file, tune, error)) {
      err << error << "\n";
      status = 1;
      continue;
    }
    profiles.emplace_back(file, engine::TuneProfile::Of(tune));
    log << file << ":\n" << profiles.back().second.Describe();
  }
  if (profiles.size() > 1) log << "distances (0: the same; 6 at most):\n";
  for (size_t i = 0; i < profiles.size(); ++i)
    for (size_t j = i + 1; j < profiles.size(); ++j)
      log << fmt::format("  {:.2f}  {}  {}\n", engine::TuneProfile::Distance(profiles[i].second, profiles[j].second),
                         profiles[i].first, profiles[j].first);
  return status;
}

}  // namespace synth_tool
