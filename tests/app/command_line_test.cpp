#include <gtest/gtest.h>

#include "app/command_line.h"

TEST(CommandLine, ValuesAreCheckedWholeAndOutOfRangeOnesRefusedWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    const char* refusal;  // part of the message, or null when the game starts
  } cases[] = {
      {{"--headless", "--dt", "0.02", "--seed", "18446744073709551615", "--size", "640x480"}, nullptr},
      {{"--dt", "nan"}, "--dt"},
      {{"--dt", "inf"}, "--dt"},
      {{"--dt", "0.5"}, "--dt"},
      {{"--dt", "0.02x"}, "--dt"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--size", "640x480junk"}, "--size"},
      {{"--size", "x480"}, "--size"},
      {{"--size", "100x100"}, "--size"},
      {{"--fresh-data"}, "--fresh-data"},
      {{"--audio-out", "run.wav"}, "--headless"},
      {{"--no-such-option"}, "no-such-option"},
  };
  for (const Case& c : cases) {
    const app::CommandLineResult r = app::ParseCommandLine(c.args);
    const std::string joined = c.args.empty() ? "" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
    if (!c.refusal) {
      ASSERT_TRUE(r.options) << joined << ": " << r.message;
      EXPECT_EQ(r.options->seed, 18446744073709551615ull);
      EXPECT_EQ(r.options->width, 640);
      EXPECT_EQ(r.options->height, 480);
      EXPECT_DOUBLE_EQ(r.options->dt, 0.02);
      continue;
    }
    EXPECT_FALSE(r.options) << joined;
    EXPECT_EQ(r.exitStatus, 2) << joined;
    EXPECT_NE(r.message.find(c.refusal), std::string::npos) << joined << ": " << r.message;
  }
}

TEST(CommandLine, HelpIsStatus0WithTheOptions) {
  const app::CommandLineResult r = app::ParseCommandLine({"--help"});
  EXPECT_FALSE(r.options);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_NE(r.message.find("--data-dir"), std::string::npos);
}
