#include "devtools/cheat_system.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "devtools/typed_text_input.h"
#include "engine/log.h"

namespace {

// Types `text` one character an update and returns, per sequence fired, the index of the
// character that fired it ("abc@3").
std::vector<std::string> TypeInto(CheatSystem& cheats, TypedTextInput& input, const std::string& text,
                                  std::vector<std::string>& fired) {
  input.Feed(text);
  for (size_t i = 0; !input.Empty(); ++i) {
    const size_t before = fired.size();
    cheats.Update();
    for (size_t k = before; k < fired.size(); ++k) fired[k] += "@" + std::to_string(i);
  }
  return fired;
}

struct Typing {
  std::vector<std::string> sequences;  // registered in this order
  std::string typed;
  std::vector<std::string> fired;
};

void PrintTo(const Typing& t, std::ostream* os) { *os << "typed \"" << t.typed << "\""; }

class CheatSystemTest : public ::testing::TestWithParam<Typing> {};

TEST_P(CheatSystemTest, FiresWhenTheLastCharactersSpellASequenceThenForgetsWhatWasTyped) {
  CheatSystem cheats;
  TypedTextInput input;
  cheats.SetInputDelegate(&input);
  std::vector<std::string> fired;
  for (const std::string& s : GetParam().sequences) cheats.AddCheat(s, [&fired, s] { fired.push_back(s); });
  EXPECT_EQ(TypeInto(cheats, input, GetParam().typed, fired), GetParam().fired);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CheatSystemTest,
    ::testing::Values(Typing{{"abc"}, "xabc", {"abc@3"}},
                      // the buffer is emptied at the first c, so "bc" alone does not fire it again
                      Typing{{"abc"}, "abcbc", {"abc@2"}}, Typing{{"abc"}, "abcabc", {"abc@2", "abc@5"}},
                      // a false start that overlaps the sequence still ends with it
                      Typing{{"abc"}, "ababc", {"abc@4"}}, Typing{{"abc"}, "acb", {}},
                      // two sequences sharing a suffix: the one added first wins and empties the buffer
                      Typing{{"bc", "abc"}, "abc", {"bc@2"}}, Typing{{"abc", "bc"}, "abc", {"abc@2"}},
                      Typing{{"abc", "bc"}, "xbc", {"bc@2"}},
                      // 16 characters are kept: the longest sequence that can fire, even after a long prefix
                      Typing{{"abcdefghijklmnop"}, "zzzzzzzzzzabcdefghijklmnop", {"abcdefghijklmnop@25"}},
                      Typing{{"abcdefghijklmnopq"}, "abcdefghijklmnopq", {}},
                      // a character outside ASCII breaks a sequence instead of vanishing
                      Typing{{"ab"},
                             "a\xc3\xa9"
                             "b",
                             {}},
                      Typing{{"ab"},
                             "\xc3\xa9"
                             "ab",
                             {"ab@2"}}));

TEST(CheatSystem, ADuplicateOrEmptySequenceIsRefusedWithAnErrorAndTheFirstCallbackStays) {
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
  });
  CheatSystem cheats;
  TypedTextInput input;
  cheats.SetInputDelegate(&input);
  std::string log;
  EXPECT_TRUE(cheats.AddCheat("go", [&log] { log += "first "; }));
  EXPECT_FALSE(cheats.AddCheat("go", [&log] { log += "second "; }));
  EXPECT_FALSE(cheats.AddCheat("", [&log] { log += "empty "; }));
  engine::Log::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"go\" is already registered"), std::string::npos);
  std::vector<std::string> fired;
  TypeInto(cheats, input, "xgo", fired);
  EXPECT_EQ(log, "first ");
}

TEST(CheatSystem, RemovedSequencesStopFiringAndIsCheatActivatedEmptiesTheBuffer) {
  CheatSystem cheats;
  TypedTextInput input;
  cheats.SetInputDelegate(&input);
  int runs = 0;
  cheats.AddCheat("go", [&runs] { ++runs; });
  cheats.RemoveCheat("never added");
  std::vector<std::string> fired;
  TypeInto(cheats, input, "go", fired);
  EXPECT_EQ(runs, 1);
  cheats.RemoveCheat("go");
  TypeInto(cheats, input, "go", fired);
  EXPECT_EQ(runs, 1);

  // Polled instead of registered: true once, and the characters are gone with it.
  EXPECT_EQ(cheats.BufferedCount(), 2);
  EXPECT_FALSE(cheats.IsCheatActivated("xgo"));
  EXPECT_TRUE(cheats.IsCheatActivated("go"));
  EXPECT_EQ(cheats.BufferedCount(), 0);
  EXPECT_FALSE(cheats.IsCheatActivated("go"));
  // Without a source, an update reads nothing and does nothing.
  cheats.SetInputDelegate(nullptr);
  cheats.Update();
  EXPECT_EQ(cheats.BufferedCount(), 0);
}

}  // namespace
