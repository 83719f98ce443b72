#include "synth_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A stereo 16-bit WAV at `rate` with an extra chunk before the data, as some writers add.
std::string Wav(const std::vector<int16_t>& stereo, uint32_t rate) {
  std::string fmt;
  PutLe(fmt, 1, 2);
  PutLe(fmt, 2, 2);
  PutLe(fmt, rate, 4);
  PutLe(fmt, rate * 4, 4);
  PutLe(fmt, 4, 2);
  PutLe(fmt, 16, 2);
  std::string body = "WAVEfmt ";
  PutLe(body, 16, 4);
  body += fmt + "LIST";
  PutLe(body, 3, 4);
  body += "abc";
  body.push_back('\0');  // odd chunks are padded
  body += "data";
  PutLe(body, static_cast<uint32_t>(stereo.size() * 2), 4);
  for (int16_t v : stereo) PutLe(body, static_cast<uint16_t>(v), 2);
  std::string riff = "RIFF";
  PutLe(riff, static_cast<uint32_t>(body.size()), 4);
  return riff + body;
}

std::string WriteTemp(const std::string& name, const std::string& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

TEST(SynthMeasure, ReportsPeakFullScaleAndTheLongestQuietStretch) {
  // 1000 Hz: 0.5 s of half-scale square, 1 s of silence, 0.5 s with one sample at full scale.
  std::vector<int16_t> stereo;
  for (int f = 0; f < 500; ++f) stereo.insert(stereo.end(), 2, static_cast<int16_t>(f % 2 ? 16384 : -16384));
  stereo.insert(stereo.end(), 2 * 1000, 0);
  for (int f = 0; f < 500; ++f) stereo.insert(stereo.end(), 2, static_cast<int16_t>(f == 100 ? 32767 : 1000));
  const std::string path = WriteTemp("nonoquest_measure.wav", Wav(stereo, 1000));
  std::ostringstream log, err;
  ASSERT_EQ(synth_tool::MeasureCommand(path, 0.5, -60, log, err), 0) << err.str();
  const std::string out = log.str();
  EXPECT_NE(out.find("2.000 s, 1000 Hz, 2 channels, peak -0.0 dBFS"), std::string::npos) << out;
  EXPECT_NE(out.find("2 samples at full scale"), std::string::npos) << out;
  EXPECT_NE(out.find("longest stretch below -60 dBFS: 1.000 s (from 0.500 s to 1.500 s)"), std::string::npos) << out;
  EXPECT_NE(out.find("0.00 s  peak          -6.0 dBFS  RMS -6.0 dBFS"), std::string::npos) << out;
  EXPECT_NE(out.find("0.50 s  peak -inf dBFS (silent)  RMS -inf dBFS (silent)"), std::string::npos) << out;
}

TEST(SynthMeasure, RefusesWhatIsNoSixteenBitWav) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"nonoquest_not.wav", "hello, not a wav", "not a WAV file"},
      {"nonoquest_short.wav", Wav({1, 2, 3, 4}, 1000).substr(0, 60), "runs past the end"},
      {"nonoquest_nodata.wav", Wav({}, 1000).substr(0, 48), "no sound data"},
  };
  for (const Case& c : cases) {
    std::ostringstream log, err;
    EXPECT_EQ(synth_tool::MeasureCommand(WriteTemp(c.name, c.bytes), 1, -60, log, err), 1) << c.name;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str();
  }
}

TEST(SynthMeasure, ARenderedTuneMeasuresAsTheRenderSaid) {
  const std::string tune = WriteTemp("nonoquest_tune.json", R"({"bpm": 120, "beatsPerBar": 2,
      "instruments": {"s": {"wave": "square", "attack": 0.001, "release": 0.001}},
      "voices": [{"instrument": "s", "volume": 0.5, "notes": "A4:1 r:1 | A4:2 |"}]})");
  const std::string wav = (std::filesystem::temp_directory_path() / "nonoquest_tune.wav").string();
  std::ostringstream log, err;
  ASSERT_EQ(synth_tool::RenderCommand(tune, wav, log, err), 0) << err.str();
  std::ostringstream measured;
  ASSERT_EQ(synth_tool::MeasureCommand(wav, 0.5, -60, measured, err), 0) << err.str();
  // The render's own figures and the measure's agree: length, and the rest's quiet half second.
  EXPECT_NE(measured.str().find(": 2.000 s, 44100 Hz, 2 channels"), std::string::npos) << measured.str();
  EXPECT_NE(log.str().find("2.000 s"), std::string::npos) << log.str();
  EXPECT_NE(measured.str().find("longest stretch below -60 dBFS: 0.49"), std::string::npos) << measured.str();
}
