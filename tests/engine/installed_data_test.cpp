// What an installed game reads from its data folder: the content beside the program, the fonts
// it carries, and the pad mappings of gamecontrollerdb.txt.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/static_state.h"
#include "engine/paths.h"
#include "engine/sdl/sdl_input.h"
#include "engine/ui/font.h"

namespace {
namespace fs = std::filesystem;

class InstalledDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("nonoquest-installed-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    base::StaticState::ResetAll();
    fs::remove_all(root);
  }
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  fs::path root;
};

TEST_F(InstalledDataTest, TheContentIsFoundBesideTheProgramOnlyWhenItIsThere) {
  Write(root / "prefix/bin/nonoquest", "");
  EXPECT_EQ(engine::Paths::InstalledContentFor((root / "prefix/bin/nonoquest").string()), "");
  Write(root / "prefix/share/nonoquest/Tweak.json", "{}");
  EXPECT_EQ(engine::Paths::InstalledContentFor((root / "prefix/bin/nonoquest").string()),
            (root / "prefix/share/nonoquest").string());
  // A build folder's program has no share/ beside it.
  EXPECT_EQ(engine::Paths::InstalledContentFor((root / "build/nonoquest").string()), "");
  EXPECT_EQ(engine::Paths::InstalledContentFor(""), "");
  EXPECT_FALSE(engine::Paths::ProgramPath("fallback").empty());
  EXPECT_NE(engine::Paths::ProgramPath("fallback"), "fallback");  // /proc/self/exe answers on Linux
}

TEST_F(InstalledDataTest, AFontCopyInTheContentsFontsFolderIsDrawnInsteadOfTheSystemFile) {
  const char* hangul = "\xed\x95\x9c";  // U+D55C
  if (!fs::exists(engine::ui::Fonts::DEFAULT_FONT) || !fs::exists(engine::ui::Fonts::KOREAN_FONT))
    GTEST_SKIP() << "the system fonts are missing (scripts/setup installs them)";
  engine::Paths::SetContentRoot(root.string());
  EXPECT_EQ(engine::ui::Fonts::MissingGlyphs(engine::ui::Fonts::DEFAULT_FONT, hangul), 1);  // DejaVu has no Hangul
  engine::ui::Fonts::Reset();
  // A font with Hangul in DejaVu's place: the bundled copy is the one opened.
  fs::create_directories(root / "fonts");
  fs::copy_file(engine::ui::Fonts::KOREAN_FONT, root / "fonts" / fs::path(engine::ui::Fonts::DEFAULT_FONT).filename());
  EXPECT_EQ(engine::ui::Fonts::MissingGlyphs(engine::ui::Fonts::DEFAULT_FONT, hangul), 0);
  EXPECT_EQ(engine::ui::Fonts::MissingGlyphs("", hangul), 0);
}

TEST_F(InstalledDataTest, PadMappingsAreAddedFromTheFileAndTheShippedTemplateAddsNone) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  const char* guid = "03000000aabb0000ccdd000000000000";
  EXPECT_EQ(engine::AddPadMappingsFromFile((root / "absent.txt").string()), 0);
  EXPECT_EQ(engine::AddPadMappingsFromFile(NONOQUEST_SOURCE_DIR "/dist/gamecontrollerdb.txt"), 0);
  Write(root / "gamecontrollerdb.txt",
        "# a comment line\n" + std::string(guid) +
            ",Test Pad,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,leftx:a0,lefty:a1,platform:Linux,\n"
            "03000000aabb0000ccdd000000000001,Other System,a:b0,platform:Windows,\n");
  EXPECT_EQ(engine::AddPadMappingsFromFile((root / "gamecontrollerdb.txt").string()), 1);
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("Test Pad"), std::string::npos);
  SDL_free(mapping);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
