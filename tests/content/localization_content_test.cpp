// The shipped translations: every language file has every term, with the same placeholders,
// and every text the title and level screens show fits its box in every language.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/headless_fixture.h"
#include "engine/localization/localization.h"
#include "engine/paths.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The placeholders and markup of a text, sorted: they must survive translation untouched.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kToken(R"(\{[0-9]+\}|<[^<>]*>)");
  std::multiset<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kToken); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

std::string Joined(const std::multiset<std::string>& s) {
  std::string out;
  for (const std::string& x : s) out += (out.empty() ? "" : " ") + x;
  return out.empty() ? "none" : out;
}

// Every fault of the language files in `folder`, one line each, naming the file and the term.
// english.json is the reference: every other file must have exactly its terms, non-empty, with
// its placeholders; a text left as the English one must be listed in "same_as_english".
std::vector<std::string> TermProblems(const fs::path& folder) {
  std::vector<std::string> problems;
  std::map<std::string, Json> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::string text, why;
    const std::string name = entry.path().filename().string();
    if (!engine::ReadWholeFile(entry.path().string(), text, &why)) {
      problems.push_back(name + ": cannot be read (" + why + ")");
      continue;
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("terms") || !json["terms"].is_object()) {
      problems.push_back(name + ": not an object with \"terms\"");
      continue;
    }
    files[entry.path().stem().string()] = std::move(json);
  }
  auto english = files.find("english");
  if (english == files.end()) return {"english.json: missing; it is the reference for every language"};
  const Json& reference = english->second["terms"];
  for (auto& [language, json] : files) {
    const std::string file = "content/Localization/" + language + ".json";
    const Json& terms = json["terms"];
    std::set<std::string> same;
    if (json.contains("same_as_english"))
      for (const Json& t : json["same_as_english"]) same.insert(t.get<std::string>());
    for (auto& [term, text] : terms.items()) {
      if (!text.is_string() || text.get<std::string>().empty())
        problems.push_back(fmt::format("{0}: term \"{1}\" is blank", file, term));
      else if (!reference.contains(term))
        problems.push_back(fmt::format("{0}: term \"{1}\" is not in english.json", file, term));
    }
    if (language == "english") continue;
    for (auto& [term, englishText] : reference.items()) {
      const std::string en = englishText.is_string() ? englishText.get<std::string>() : "";
      auto it = terms.find(term);
      if (it == terms.end()) {
        problems.push_back(fmt::format("{0}: missing term \"{1}\" (english: \"{2}\")", file, term, en));
        continue;
      }
      if (!it->is_string() || it->get<std::string>().empty()) continue;  // reported above
      const std::string text = it->get<std::string>();
      if (Placeholders(text) != Placeholders(en))
        problems.push_back(fmt::format("{0}: term \"{1}\" has placeholders {2}, english has {3}", file, term,
                                       Joined(Placeholders(text)), Joined(Placeholders(en))));
      if (text == en && !same.count(term))
        problems.push_back(
            fmt::format("{0}: term \"{1}\" is still the English \"{2}\" (translate it, or list it "
                        "in \"same_as_english\" when the word is the same)",
                        file, term, en));
    }
  }
  return problems;
}

std::string Report(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += "\n  " + p;
  return out;
}

fs::path ShippedFolder() { return fs::path(NONOQUEST_SOURCE_DIR) / "content" / "Localization"; }

TEST(LocalizationContent, EveryLanguageHasEveryTermWithItsPlaceholders) {
  const std::vector<std::string> problems = TermProblems(ShippedFolder());
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):" << Report(problems);
}

TEST(LocalizationContent, TheNineLanguagesAreOfferedUnderTheirOwnNames) {
  engine::Paths::Reset();
  engine::Localization::Reset();
  engine::Localization::Init();
  const std::map<std::string, std::string> names = {
      {"english", "English"}, {"french", "Français"},  {"german", "Deutsch"},
      {"spanish", "Español"}, {"italian", "Italiano"}, {"russian", "Русский"},
      {"korean", "한국어"},   {"japanese", "日本語"},  {"chinese", "简体中文"}};
  std::set<std::string> offered(engine::Localization::Languages().begin(), engine::Localization::Languages().end());
  for (auto& [language, shown] : names) {
    EXPECT_TRUE(offered.count(language)) << language;
    EXPECT_EQ(engine::Localization::DisplayName(language), shown);
  }
  engine::Localization::Reset();
}

// The checker itself: a copy of the files with faults put in must be caught, file and term named.
TEST(LocalizationContent, TheCheckNamesTheFileAndTheTermOfEachFault) {
  const fs::path dir = fs::temp_directory_path() / ("nonoquest-terms-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto write = [&](const char* name, const char* text) {
    ASSERT_TRUE(engine::WriteWholeFileAtomic((dir / name).string(), text));
  };
  write("english.json", R"({"terms": {"a": "Apple", "b": "Kept as {0}", "c": "Menu", "d": "Bag"}})");
  write("french.json", R"({"same_as_english": ["c"], "terms": {"a": "Pomme", "b": "Gardé", "c": "Menu", "d": "Bag"}})");
  write("korean.json", R"({"terms": {"a": "", "b": "{0}(으)로 보관", "c": "메뉴"}})");
  const std::vector<std::string> problems = TermProblems(dir);
  fs::remove_all(dir);
  const std::set<std::string> got(problems.begin(), problems.end());
  const std::set<std::string> want = {
      "content/Localization/french.json: term \"b\" has placeholders none, english has {0}",
      "content/Localization/french.json: term \"d\" is still the English \"Bag\" (translate it, or list it in "
      "\"same_as_english\" when the word is the same)",
      "content/Localization/korean.json: term \"a\" is blank",
      "content/Localization/korean.json: missing term \"d\" (english: \"Bag\")",
  };
  EXPECT_EQ(got, want) << Report(problems);
}

// Fitting ---------------------------------------------------------------------------------

// What the texts that are filled while playing can show, by the text's node and its parent.
std::vector<std::string> RunTimeTerms(const std::string& path) {
  static const std::map<std::string, std::vector<std::string>> kSlots = [] {
    std::map<std::string, std::vector<std::string>> slots = {
        {"Content/Title", {"level_won", "level_lost"}},
        {"Content/Prompt", {"level_won_prompt", "level_lost_prompt"}},
        {"Question/Text", {"pause_confirm_quit", "pause_confirm_retry"}},
        {"TitleCanvas/SaveNotice", {"TITLE_SAVE_KEPT_ASIDE_BACKUP", "TITLE_SAVE_KEPT_ASIDE_NEW_GAME"}},
        {"HeroLife/Feedback", {"hit_miss", "hit_critical"}},
        {"Card/Name", {"inventory_empty"}},
        {"Card/Description", {"inventory_empty_desc", "item_not_available"}},
    };
    for (const char* item : {"hearthalf", "heart", "ice", "fire", "thunder", "additionalheart"}) {
      slots["Card/Name"].push_back(fmt::format("item_{0}_name", item));
      slots["Card/Description"].push_back(fmt::format("item_{0}_desc", item));
    }
    for (const auto& entry : fs::directory_iterator(fs::path(NONOQUEST_SOURCE_DIR) / "content" / "Levels"))
      slots["LevelName/Text"].push_back(entry.path().filename().string());
    return slots;
  }();
  auto it = kSlots.find(path);
  return it == kSlots.end() ? std::vector<std::string>{} : it->second;
}

// The longest a filled-in value gets: a kept-aside save's name, a slow level's results.
std::string FillIn(const std::string& term, const std::string& text) {
  if (term.rfind("TITLE_SAVE_KEPT_ASIDE", 0) == 0)
    return fmt::format(fmt::runtime(text), "save.json.corrupt-20251231-235959");
  if (term == "hit_critical") return text + " -2";
  return text;
}

class LocalizationFitTest : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override {}  // opened per screen size
};

TEST_F(LocalizationFitTest, EveryTitleAndLevelTextFitsItsBoxInEveryLanguage) {
  std::vector<std::string> problems;
  for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    Open(w, h);
    engine::Paths::Reset();
    engine::Localization::Init();
    const std::vector<std::string> languages = engine::Localization::Languages();
    for (const std::string& language : languages) {
      ASSERT_TRUE(engine::Localization::SetLanguage(language));
      engine::World::RegisterScene("FitTitle", [](engine::Scene& s) { scenes::BuildTitleScene(s); });
      engine::World::RegisterScene("FitLevel", [](engine::Scene& s) {
        engine::Node* root = s.CreateRoot("Level");
        scenes::BuildLevelMainContent(root);
      });
      std::vector<engine::ui::Text*> texts;
      for (const char* name : {"FitTitle", "FitLevel"}) {
        engine::Scene* scene = engine::World::LoadSceneNow(name);
        ASSERT_NE(scene, nullptr);
        for (const auto& root : scene->Roots()) root->GetComponentsInChildren<engine::ui::Text>(texts, true);
      }
      Frame();
      // The text a string came from, for the message: the term whose translation it is.
      std::map<std::string, std::string> termOf;
      std::string text;
      Json table = Json::parse(
          engine::ReadWholeFile((ShippedFolder() / (language + ".json")).string(), text) ? text : std::string("{}"),
          nullptr, false);
      if (table.contains("terms"))
        for (auto& [term, t] : table["terms"].items()) termOf[engine::Localization::Translate(term)] = term;

      for (engine::ui::Text* t : texts) {
        engine::Node* node = t->GetNode();
        const std::string path = (node->Parent() ? node->Parent()->Name() + "/" : "") + node->Name();
        auto* canvas = node->GetComponentInParent<engine::ui::Canvas>();
        const float scale = canvas ? canvas->ScaleFactor() : 1;
        std::vector<std::pair<std::string, std::string>> shown;  // term (or "") and text
        if (!t->GetText().empty())
          shown.emplace_back(termOf.count(t->GetText()) ? termOf[t->GetText()] : "", t->GetText());
        for (const std::string& term : RunTimeTerms(path))
          shown.emplace_back(term, FillIn(term, engine::Localization::Translate(term)));
        for (const auto& [term, s] : shown) {
          t->SetText(s);
          const engine::ui::LaidOutText& l = t->LayOut(scale);
          if (l.fits) continue;
          const engine::Rect r = node->GetComponent<engine::ui::RectTransform>()->GetRect();
          problems.push_back(fmt::format(
              "content/Localization/{0}.json: term \"{1}\" (\"{2}\") overflows {3} at {4}x{5}: needs {6}x{7} px "
              "at the smallest size, its box is {8}x{9}",
              language, term.empty() ? "(not a term)" : term, s, path, w, h, l.width, l.height,
              static_cast<int>(r.w * scale), static_cast<int>(r.h * scale)));
        }
      }
      engine::World::Reset(true);
    }
    engine::Engine::Shutdown();
    base::StaticState::ResetAll();
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " text(s) do not fit:" << Report(problems);
}

}  // namespace
