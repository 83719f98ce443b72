// The shared tools of every reader of outside data: numbers checked into their fields, whole
// files read with limits, and text made valid UTF-8 before it reaches the log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>

#include "engine/json_fields.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/utf8.h"

namespace engine {
namespace {

TEST(JsonNumbers, IntFieldsTakeOnlyWholeNumbersInRange) {
  struct Case {
    const char* json;
    bool taken;
    int value;
  } cases[] = {
      {"5", true, 5},
      {"-3", true, -3},
      {"3.0", true, 3},  // 3.0 is a whole number
      {"2.5", false, 0},
      {"1e20", false, 0},
      {"-1e20", false, 0},
      {"100", true, 100},
      {"101", false, 0},
      {"-11", false, 0},
      {"18446744073709551615", false, 0},
      {"-9223372036854775808", false, 0},
      {"\"5\"", false, 0},
      {"true", false, 0},
      {"null", false, 0},
      {"[5]", false, 0},
  };
  for (const Case& c : cases) {
    int out = 0;
    EXPECT_EQ(JsonToInt(Json::parse(c.json), -10, 100, out), c.taken) << c.json;
    EXPECT_EQ(out, c.value) << c.json;  // unchanged when refused
  }
  int whole = 0;
  EXPECT_TRUE(
      JsonToInt(Json::parse("2147483647"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole));
  EXPECT_EQ(whole, 2147483647);
  EXPECT_FALSE(
      JsonToInt(Json::parse("2147483648"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole));
}

TEST(JsonNumbers, FloatFieldsTakeFiniteNumbersInRange) {
  struct Case {
    Json json;
    bool taken;
  } cases[] = {
      {Json(0.5), true},
      {Json(1), true},
      {Json(0), true},
      {Json(1.01), false},
      {Json(-0.1), false},
      {Json(1e300), false},
      {Json(std::numeric_limits<double>::quiet_NaN()), false},
      {Json(std::numeric_limits<double>::infinity()), false},
      {Json("0.5"), false},
  };
  for (const Case& c : cases) {
    float out = -7;
    EXPECT_EQ(JsonToFloat(c.json, 0, 1, out), c.taken) << c.json.dump();
    if (!c.taken) {
      EXPECT_EQ(out, -7) << c.json.dump();
    }
  }
  float big = 0;  // a double beyond float range never reaches the conversion
  EXPECT_FALSE(JsonToFloat(Json(1e39), std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), big));
}

TEST(JsonFields, ABadFieldIsOneErrorNamingFileAndFieldAndKeepsItsDefault) {
  const Json record = Json::parse(R"({"count": 1e20, "name": 5, "on": 1, "ratio": 0.25, "gone": null})");
  LogCapture log;
  JsonFields fields(record, "data/thing.json", "things[2].");
  int count = 7;
  std::string name = "default";
  bool on = false;
  float ratio = 0;
  EXPECT_FALSE(fields.Int("count", count, 0, 99));
  EXPECT_FALSE(fields.String("name", name));
  EXPECT_FALSE(fields.Bool("on", on));
  EXPECT_TRUE(fields.Float("ratio", ratio, 0, 1));
  EXPECT_FALSE(fields.Int("gone", count, 0, 99));    // null: no value, no error
  EXPECT_FALSE(fields.Int("absent", count, 0, 99));  // absent: no error
  EXPECT_EQ(count, 7);
  EXPECT_EQ(name, "default");
  EXPECT_FALSE(on);
  EXPECT_EQ(ratio, 0.25f);
  EXPECT_EQ(fields.Errors(), 3);
  ASSERT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(log.Entries()[0].text,
            "data/thing.json: \"things[2].count\" must be a whole number from 0 to 99; keeping its default.");
  EXPECT_TRUE(log.Contains("\"things[2].on\" must be true or false"));
}

TEST(Utf8, InvalidSequencesAreReplacedAndValidTextIsKept) {
  EXPECT_EQ(ValidUtf8("plain"), "plain");
  EXPECT_EQ(ValidUtf8("Fran\xC3\xA7"
                      "ais \"q\"\n\t"),
            "Fran\xC3\xA7"
            "ais \"q\"\n\t");
  EXPECT_EQ(ValidUtf8("a\xFF"
                      "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(ValidUtf8("cut \xE2\x82"), "cut \xEF\xBF\xBD");  // a sequence cut short
  LogCapture log;
  Log::Error("bad byte {0}", std::string("\xC0"));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_NO_THROW(Json(log.Entries()[0].text).dump());  // a dump of the log no longer throws
}

TEST(ReadWholeFile, RefusesWhatIsNotARegularFileOfReasonableSize) {
  const std::string dir = testing::TempDir() + "/read_whole_file";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(WriteWholeFileAtomic(dir + "/ok.txt", "text"));
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
  std::string out, why;
  EXPECT_TRUE(ReadWholeFile(dir + "/ok.txt", out, &why));
  EXPECT_EQ(out, "text");
  // A FIFO would block the start, a device never ends, a folder is no file, a long path fails.
  for (const std::string& path :
       {dir + "/fifo", std::string("/dev/zero"), dir, dir + "/" + std::string(5000, 'n'), dir + "/missing"}) {
    out = "kept";
    EXPECT_FALSE(ReadWholeFile(path, out, &why)) << path.substr(0, 80);
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(why.empty());
  }
  std::filesystem::resize_file(dir + "/ok.txt", MAX_FILE_BYTES + 1);
  EXPECT_FALSE(ReadWholeFile(dir + "/ok.txt", out, &why));
  EXPECT_NE(why.find("larger than"), std::string::npos);
}

TEST(DecodePng, DamagedOrHugePicturesAreRefusedWithAReason) {
  Picture small;
  small.width = 2;
  small.height = 2;
  small.rgba.assign(16, 0xff);
  const std::string file = testing::TempDir() + "/small.png";
  std::string error, bytes;
  ASSERT_TRUE(SavePng(small, file, error)) << error;
  ASSERT_TRUE(ReadWholeFile(file, bytes));
  Picture out;
  ASSERT_TRUE(DecodePng(bytes, out, error)) << error;
  EXPECT_EQ(out.rgba.size(), 16u);

  std::string huge = bytes;  // the header claims 65535 x 65535: sixteen gigabytes decoded
  huge[18] = huge[19] = huge[22] = huge[23] = '\xff';
  EXPECT_FALSE(DecodePng(huge, out, error));
  EXPECT_NE(error.find("larger than 8192x8192"), std::string::npos) << error;
  // A data chunk claiming a gigabyte in a file of 75 bytes: refused at once (the decoder kept
  // asking for the missing bytes for half a minute).
  std::string claims = bytes.substr(0, 33);
  for (char c : std::string("\x40\x00\x00\x49IDAT", 8)) claims.push_back(c);
  claims += std::string(34, '\x11');
  EXPECT_FALSE(DecodePng(claims, out, error));
  EXPECT_NE(error.find("truncated PNG: its IDAT chunk claims 1073741897 bytes"), std::string::npos) << error;
  // Chunks that fit, but the file stops before its end chunk (this one too kept the decoder busy).
  EXPECT_FALSE(DecodePng(bytes.substr(0, bytes.size() - 12) + "\x00\x00", out, error));
  EXPECT_NE(error.find("stops before its end chunk"), std::string::npos) << error;
  for (const std::string& damaged : {bytes.substr(0, 30), std::string("not a png"), std::string()}) {
    error.clear();
    EXPECT_FALSE(DecodePng(damaged, out, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
