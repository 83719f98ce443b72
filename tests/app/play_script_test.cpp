#include <gtest/gtest.h>

#include "app/game_dump.h"
#include "app/play_script.h"
#include "engine/keys.h"

TEST(PlayScript, ParsesEveryCommandAndSkipsComments) {
  std::string error;
  auto script = app::ParsePlayScript(
      "# a comment\nframes 3\nwait 0.5\nuntil MAP 10\nkey Return\nkeydown Left\nkeyup Left\npad Start\n"
      "stick 0.5 -1\nclick 10 20\ndown 1 2\nmove 3 4\nup\ncell 2 3\nautosolve\nshot title\ndump\n"
      "expect level.cells[0] == ..#.. # trailing comment\nquit\n",
      "t.play", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->commands.size(), 18u);
  EXPECT_EQ(script->commands[0].count, 3);
  EXPECT_EQ(script->commands[2].seconds, 10);
  EXPECT_EQ(script->commands[16].args[2], "..#..");
  EXPECT_EQ(script->commands[16].line, 18);
  auto resize = app::ParsePlayScript("resize 1080 1920\n", "t.play", error);
  ASSERT_TRUE(resize) << error;
  EXPECT_EQ(resize->commands[0].x, 1080);
  EXPECT_EQ(resize->commands[0].y, 1920);
}

TEST(PlayScript, KeysTakesACountThenAKeyNameThatMayHoldSpaces) {
  std::string error;
  auto script = app::ParsePlayScript("keys 3 Left Shift\nkeys 60 Left\n", "t.play", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->commands.size(), 2u);
  EXPECT_EQ(script->commands[0].kind, app::CommandKind::Keys);
  EXPECT_EQ(script->commands[0].count, 3);
  EXPECT_EQ(script->commands[0].keyCode, engine::KeyFromName("Left Shift"));
  EXPECT_NE(script->commands[0].keyCode, engine::Keys::None);
  EXPECT_EQ(script->commands[1].count, 60);
}

TEST(PlayScript, ABadLineNamesTheFileTheLineAndTheProblem) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"frames 1\njump 3", "t.play:2: unknown command \"jump\""},
      {"until NOWHERE", "t.play:1: unknown state"},
      {"key NotAKey", "t.play:1: unknown key"},
      {"pad Z", "t.play:1: pad takes a button"},
      {"frames -1", "t.play:1: frames takes"},
      {"stick 2 0", "t.play:1: stick takes"},
      {"expect a ~ b", "t.play:1: unknown comparison"},
      {"shot ../../etc", "t.play:1: shot names"},
      {"dump now", "t.play:1: dump takes no arguments"},
      {"keys 0 Left", "t.play:1: keys takes a count of presses from 1 to 60"},
      {"keys 61 Left", "t.play:1: keys takes a count"},
      {"keys 3", "t.play:1: keys takes a count"},
      {"resize 0 720", "t.play:1: resize takes a width and a height"},
      {"resize 1280", "t.play:1: resize takes a width and a height"},
      {"resize 1280 wide", "t.play:1: resize takes a width and a height"},
      {"keys Left 3", "t.play:1: keys takes a count"},
      {"keys 3 NotAKey", "t.play:1: unknown key \"NotAKey\""},
      // Waits and points must be finite and bounded: these ran for ever or overflowed.
      {"wait inf", "t.play:1: wait takes seconds"},
      {"wait nan", "t.play:1: wait takes seconds"},
      {"wait 3601", "t.play:1: wait takes seconds"},
      {"until MAP inf", "t.play:1: until takes seconds"},
      {"until MAP -nan", "t.play:1: until takes seconds"},
      {"click 1e300 -1e300", "t.play:1: click takes window pixel coordinates"},
      {"move nan 0", "t.play:1: move takes window pixel coordinates"},
      {"shop", "t.play:1: shop takes the term of a shop's name"},
      {"shop shop_name_village extra", "t.play:1: shop takes the term"},
      {"shop ../Localization", "t.play:1: shop takes the term"},
      {"tap control jump", "t.play:1: tap takes window pixels X Y, cell X Y or control NAME"},
      {"touch control fill 10", "t.play:1: touch takes window pixels X Y, cell X Y or control NAME"},
      {"option music 11", "t.play:1: option music takes a level from 0 to 10"},
      {"option effects loud", "t.play:1: option effects takes a level from 0 to 10"},
      {"option volume 5", "t.play:1: option takes autofill or zen"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::ParsePlayScript(c.text, "t.play", error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(GameDump, PathsReachNestedFieldsAndArrayItems) {
  const engine::Json dump = engine::Json::parse(R"({"level":{"cells":["..","#."],"width":2},"state":"LEVEL"})");
  ASSERT_NE(app::FindInDump(dump, "level.cells[1]"), nullptr);
  EXPECT_EQ(*app::FindInDump(dump, "level.cells[1]"), "#.");
  EXPECT_EQ(*app::FindInDump(dump, "level.width"), 2);
  EXPECT_EQ(app::FindInDump(dump, "level.cells[2]"), nullptr);
  EXPECT_EQ(app::FindInDump(dump, "map.state"), nullptr);
}
