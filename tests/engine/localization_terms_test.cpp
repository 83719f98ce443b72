#include "base/static_state.h"
#include "engine/localization/localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/localization/localize.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/scene.h"

using namespace engine;
namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("nonoquest-loc-" + std::to_string(::getpid()));
  void SetUp() override {
    Write("english.json", R"({"language": "english", "name": "English",
                              "terms": {"shop": "Shop", "lets_go": "Let's go!", "blank": ""}})");
    Write("french.json", R"({"language": "french", "name": "Français", "terms": {"shop": "Boutique", "blank": ""}})");
    Write("german.json", R"({"terms": {"shop": 3}})");
    Write("chinese.json", R"({"terms": )");
    Write("notes.txt", "not a language");
    Paths::SetContentRoot(root.string());
    Localization::Reset();
  }
  void TearDown() override {
    base::StaticState::ResetAll();
    fs::remove_all(root);
  }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(WriteWholeFileAtomic((root / "Localization" / name).string(), text));
  }
};

TEST_F(LocalizationTest, FindsLanguagesEnglishFirstAndStartsInEnglish) {
  Localization::Init();
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"english", "chinese", "french", "german"}));
  EXPECT_EQ(Localization::CurrentLanguage(), "english");
  Localization::Init("FRENCH");  // the locale's language when offered
  EXPECT_EQ(Localization::CurrentLanguage(), "french");
  Localization::Init("klingon");
  EXPECT_EQ(Localization::CurrentLanguage(), "english");
}

TEST_F(LocalizationTest, TranslateFallsBackToEnglishThenToTheTerm) {
  Localization::Init("french");
  LogCapture log;
  EXPECT_EQ(Localization::Translate("shop"), "Boutique");
  EXPECT_EQ(Localization::Translate("lets_go"), "Let's go!");  // missing in french
  EXPECT_EQ(Localization::Translate("blank"), "blank");        // empty everywhere: untranslated
  EXPECT_EQ(Localization::Translate("nowhere"), "nowhere");
  EXPECT_EQ(Localization::Translate("nowhere"), "nowhere");
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // once per term that has no text at all
  EXPECT_EQ(Localization::Translate(""), "");
  EXPECT_TRUE(Localization::HasTerm("shop"));
  EXPECT_FALSE(Localization::HasTerm("lets_go"));
  EXPECT_TRUE(Localization::HasTerm("lets_go", "english"));
  EXPECT_EQ(Localization::DisplayName("french"), "Français");
  EXPECT_EQ(Localization::DisplayName("chinese"), "chinese");  // no name of its own
}

TEST_F(LocalizationTest, SetLanguageAcceptsOnlyOfferedNames) {
  Localization::Init();
  std::vector<std::string> changes;
  Localization::onLanguageChanged.Subscribe([&](const std::string& l) { changes.push_back(l); });
  LogCapture log;
  EXPECT_FALSE(Localization::SetLanguage("../../save"));  // a name from the save file, not a path
  EXPECT_FALSE(Localization::SetLanguage(""));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(Localization::CurrentLanguage(), "english");
  EXPECT_TRUE(Localization::SetLanguage("English"));  // already current: no event
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(Localization::SetLanguage("French"));
  EXPECT_EQ(Localization::CurrentLanguage(), "french");
  EXPECT_EQ(changes, (std::vector<std::string>{"french"}));
  EXPECT_EQ(Localization::Translate("shop"), "Boutique");
}

TEST_F(LocalizationTest, BadTableIsOneErrorAndFallsBackToEnglish) {
  Localization::Init();
  for (const char* language : {"german", "chinese"}) {
    LogCapture log;
    ASSERT_TRUE(Localization::SetLanguage(language));
    EXPECT_EQ(Localization::Translate("shop"), "Shop") << language;
    EXPECT_EQ(Localization::Translate("shop"), "Shop") << language;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << language;
    EXPECT_TRUE(log.Contains(std::string(language) + ".json")) << language;
  }
}

TEST_F(LocalizationTest, NoFolderMeansTermsShowAsThemselves) {
  fs::remove_all(root / "Localization");
  LogCapture log;
  EXPECT_EQ(Localization::Translate("shop"), "shop");  // initializes on first use
  EXPECT_TRUE(Localization::Languages().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(LocalizationForLocale, MapsLocaleCodesToLanguageNames) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {{"fr_FR.UTF-8", "french"},
               {"de", "german"},
               {"zh_CN", "chinese"},
               {"en_GB@euro", "english"},
               {"PT_br", ""},
               {"C", ""},
               {"POSIX", ""},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(Localization::LanguageForLocale(c.locale), c.language) << c.locale;
}

TEST(LocalizationShippedContent, EnglishHasTheTitleAndShellTerms) {
  Localization::Reset();
  Paths::Reset();
  LogCapture log;
  Localization::Init();
  EXPECT_EQ(Localization::CurrentLanguage(), "english");
  EXPECT_EQ(Localization::Translate("BTN_CONTINUE"), "Continue");
  for (const char* term : {"BTN_START_GAME", "TITLE_PRESS_START", "MAP_TITLE", "pause_resume"})
    EXPECT_TRUE(Localization::HasTerm(term, "english")) << term;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  Localization::Reset();
}

// The component ---------------------------------------------------------------------------

namespace {
struct FakeText : Component, ITextTarget {
  std::string shown = "authored";
  int writes = 0;
  void SetLocalizedText(const std::string& text) override {
    shown = text;
    ++writes;
  }
};
}  // namespace

TEST_F(LocalizationTest, LocalizeWritesItsTermToTheTextAndFollowsTheLanguage) {
  Localization::Init();
  FakeText* text = nullptr;
  Localize* localize = nullptr;
  Localize* empty = nullptr;
  World::RegisterScene("loc-test", [&](Scene& s) {
    Node* n = s.CreateRoot("Label");
    text = n->AddComponent<FakeText>();
    localize = n->AddComponent<Localize>("shop");
    Node* other = s.CreateRoot("Untranslated");
    other->AddComponent<FakeText>();
    empty = other->AddComponent<Localize>();
  });
  World::LoadSceneNow("loc-test");
  EXPECT_EQ(text->shown, "Shop");  // shown when enabled
  Localization::SetLanguage("french");
  EXPECT_EQ(text->shown, "Boutique");
  EXPECT_EQ(empty->GetNode()->GetComponent<FakeText>()->shown, "authored");  // no term: left alone

  localize->GetNode()->SetActive(false);
  Localization::SetLanguage("english");
  EXPECT_EQ(text->shown, "Boutique");  // not listening while disabled...
  localize->GetNode()->SetActive(true);
  EXPECT_EQ(text->shown, "Shop");  // ...and up to date again when enabled

  std::string routed;
  localize->SetTarget([&](const std::string& t) { routed = t; });
  localize->SetTerm("lets_go");
  EXPECT_EQ(routed, "Let's go!");
  EXPECT_EQ(localize->Text(), "Let's go!");
  World::Reset(true);
  EXPECT_EQ(Localization::onLanguageChanged.Count(), 0u);  // destroyed components stop listening
}
