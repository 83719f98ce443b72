#include "devtools/build_version.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>

namespace {

struct Parsed {
  std::string text;
  int major;
  int minor;
  std::string commit;
};

void PrintTo(const Parsed& p, std::ostream* os) { *os << "\"" << p.text << "\""; }

class ParseVersionTest : public ::testing::TestWithParam<Parsed> {};

TEST_P(ParseVersionTest, ReadsMajorMinorAndCommit) {
  int major = -1, minor = -1;
  std::string commit = "left over";
  BuildVersion::ParseVersion(GetParam().text, major, minor, commit);
  EXPECT_EQ(major, GetParam().major);
  EXPECT_EQ(minor, GetParam().minor);
  EXPECT_EQ(commit, GetParam().commit);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseVersionTest,
                         ::testing::Values(Parsed{"1.4 3f9c2ab", 1, 4, "3f9c2ab"}, Parsed{"2.10", 2, 10, ""},
                                           Parsed{"2", 0, 0, ""}, Parsed{"2.1.5 3f9c2ab", 0, 0, "3f9c2ab"},
                                           Parsed{"x.4 abc", 0, 4, "abc"}, Parsed{"", 0, 0, ""},
                                           Parsed{"0.1 3f9c2ab-dirty\n", 0, 1, "3f9c2ab-dirty"}));

TEST(BuildVersion, FormatsAsMajorDotMinorSpaceCommitAndReadsBackTheSame) {
  EXPECT_EQ(BuildVersion(2, 10, "3f9c2ab").ToString(), "2.10 3f9c2ab");
  EXPECT_EQ(BuildVersion::FormatVersion("unknown", 0, 1), "0.1 unknown");
  const BuildVersion v(3, 7, "abcdef0-dirty");
  int major = 0, minor = 0;
  std::string commit;
  BuildVersion::ParseVersion(v.ToString(), major, minor, commit);
  EXPECT_EQ(BuildVersion(major, minor, commit).ToString(), v.ToString());
}

TEST(BuildVersion, TheBuiltTextIsTheProjectVersionAndASevenCharacterCommit) {
  const std::string text = BuildVersion::BuiltText();
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d+\.\d+ ([0-9a-f]{7}(-dirty)?|unknown))"))) << text;
  const BuildVersion read = BuildVersion::ReadFile();
  EXPECT_EQ(read.ToString(), text);
}

}  // namespace
