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

uint32_t GetLe(const std::string& s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

// The samples of a 16-bit PCM WAV, walking its chunks (other chunks are skipped).
bool ReadWav(const std::string& file, std::vector<int16_t>& samples, int& channels, int& rate, std::string& error) {
  std::string bytes, why;
  if (!engine::ReadWholeFile(file, bytes, &why)) return error = fmt::format("{}: cannot read it: {}", file, why), false;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return error = file + ": not a WAV file", false;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = GetLe(bytes, at + 4, 4), body = at + 8;
    if (size > bytes.size() - body) return error = fmt::format("{}: the {} chunk runs past the end", file, id), false;
    if (id == "fmt " && size >= 16) {
      if (GetLe(bytes, body, 2) != 1 || GetLe(bytes, body + 14, 2) != 16)
        return error = file + ": only 16-bit PCM is measured", false;
      channels = static_cast<int>(GetLe(bytes, body + 2, 2));
      rate = static_cast<int>(GetLe(bytes, body + 4, 4));
      haveFormat = channels > 0 && rate > 0;
    } else if (id == "data") {
      if (!haveFormat) return error = file + ": the data comes before its format", false;
      samples.resize(size / 2);
      for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(GetLe(bytes, body + 2 * i, 2));
      return true;
    }
    at = body + size + (size & 1);
  }
  return error = file + ": no sound data in it", false;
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

int MeasureCommand(const std::string& file, double window, double silenceDbfs, std::ostream& log, std::ostream& err) {
  std::vector<int16_t> samples;
  int channels = 0, rate = 0;
  std::string error;
  if (!ReadWav(file, samples, channels, rate, error)) return err << error << "\n", 1;
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  const size_t windowFrames = std::max<size_t>(1, static_cast<size_t>(window * rate));
  const double silence = std::pow(10.0, silenceDbfs / 20);
  double peak = 0, squares = 0;
  size_t fullScale = 0, quietRun = 0, longestQuiet = 0, longestQuietEnd = 0;
  std::string lines;
  for (size_t start = 0; start < frames; start += windowFrames) {
    const size_t end = std::min(frames, start + windowFrames);
    double windowPeak = 0, windowSquares = 0;
    for (size_t f = start; f < end; ++f) {
      double framePeak = 0;
      for (int c = 0; c < channels; ++c) {
        const int16_t s = samples[f * channels + c];
        const double v = s / 32768.0;
        framePeak = std::max(framePeak, std::fabs(v));
        windowSquares += v * v;
        if (s >= 32767 || s <= -32767) ++fullScale;
      }
      windowPeak = std::max(windowPeak, framePeak);
      quietRun = framePeak < silence ? quietRun + 1 : 0;
      if (quietRun > longestQuiet) longestQuiet = quietRun, longestQuietEnd = f + 1;
    }
    peak = std::max(peak, windowPeak);
    squares += windowSquares;
    const double windowRms = std::sqrt(windowSquares / static_cast<double>((end - start) * channels));
    lines += fmt::format("  {:8.2f} s  peak {:>18}  RMS {}\n", static_cast<double>(start) / rate, Dbfs(windowPeak),
                         Dbfs(windowRms));
  }
  const double rms = samples.empty() ? 0 : std::sqrt(squares / static_cast<double>(samples.size()));
  log << fmt::format("{}: {:.3f} s, {} Hz, {} channels, peak {}, RMS {}, {} samples at full scale\n", file,
                     static_cast<double>(frames) / rate, rate, channels, Dbfs(peak), Dbfs(rms), fullScale);
  log << fmt::format("longest stretch below {:.0f} dBFS: {:.3f} s", silenceDbfs,
                     static_cast<double>(longestQuiet) / rate);
  if (longestQuiet > 0)
    log << fmt::format(" (from {:.3f} s to {:.3f} s)", static_cast<double>(longestQuietEnd - longestQuiet) / rate,
                       static_cast<double>(longestQuietEnd) / rate);
  log << fmt::format("\nevery {:g} s:\n{}", window, lines);
  return 0;
}

}  // namespace synth_tool
