#include "engine/localization/localization.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resources.h"

namespace engine {

namespace {

constexpr const char* FOLDER = "Localization";
constexpr const char* ENGLISH = "english";

struct Table {
  bool loaded = false;
  std::string displayName;
  std::unordered_map<std::string, std::string> terms;
};

struct State {
  bool initialized = false;
  std::vector<std::string> languages;
  std::string current;
  std::map<std::string, Table> tables;
  std::set<std::string> reportedMissing;  // terms already warned about, once each
};
State& S() {
  static State s;
  return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

void EnsureInitialized() {
  if (!S().initialized) Localization::Init();
}

// Reads the table of `language` once; a bad file leaves it empty with one error.
Table& TableOf(const std::string& language) {
  Table& t = S().tables[language];
  if (t.loaded) return t;
  t.loaded = true;
  const std::string path = std::string(FOLDER) + "/" + language;
  const std::string file = path + ".json";
  std::optional<Json> json = Resources::LoadJson(path);
  if (!json) {
    if (Resources::Exists(path, ".json")) return t;  // malformed: the loader said so
    Log::Error("Localization: cannot read {0}.", file);
    return t;
  }
  auto fail = [&](const std::string& what) -> Table& {
    Log::Error("Localization: {0}: {1}", file, what);
    t.terms.clear();
    return t;
  };
  if (!json->is_object()) return fail("expected an object with \"language\", \"name\" and \"terms\"");
  if (auto it = json->find("language"); it != json->end() && (!it->is_string() || it->get<std::string>() != language))
    return fail("\"language\" must be \"" + language + "\", the file's name");
  if (auto it = json->find("name"); it != json->end()) {
    if (!it->is_string()) return fail("\"name\" must be a string");
    t.displayName = it->get<std::string>();
  }
  auto terms = json->find("terms");
  if (terms == json->end() || !terms->is_object()) return fail("\"terms\" must be an object of term: text");
  t.terms.reserve(terms->size());
  for (auto& [term, text] : terms->items()) {
    if (!text.is_string()) return fail("terms." + term + " must be a string");
    t.terms.emplace(term, text.get<std::string>());
  }
  return t;
}

const std::string* Find(const std::string& language, const std::string& term) {
  if (language.empty()) return nullptr;
  const Table& t = TableOf(language);
  auto it = t.terms.find(term);
  // An empty text is an untranslated line, not a deliberate blank.
  return it != t.terms.end() && !it->second.empty() ? &it->second : nullptr;
}

bool Offered(const std::string& language) {
  const auto& l = S().languages;
  return std::find(l.begin(), l.end(), language) != l.end();
}

}  // namespace

void Localization::Init(const std::string& preferred) {
  State& s = S();
  s.initialized = true;
  s.languages.clear();
  s.tables.clear();
  s.reportedMissing.clear();
  s.current.clear();
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::path(Paths::ContentRoot()) / FOLDER;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") s.languages.push_back(it->path().stem().string());
  std::sort(s.languages.begin(), s.languages.end(), [](const std::string& a, const std::string& b) {
    if ((a == ENGLISH) != (b == ENGLISH)) return a == ENGLISH;
    return a < b;
  });
  if (s.languages.empty()) {
    Log::Error("Localization: no language files in {0}.", folder.string());
    return;
  }
  for (const std::string& l : s.languages)
    if (!preferred.empty() && SameIgnoringCase(l, preferred)) s.current = l;
  if (s.current.empty()) s.current = Offered(ENGLISH) ? ENGLISH : s.languages.front();
}

bool Localization::IsInitialized() { return S().initialized; }

const std::vector<std::string>& Localization::Languages() {
  EnsureInitialized();
  return S().languages;
}

const std::string& Localization::CurrentLanguage() {
  EnsureInitialized();
  return S().current;
}

bool Localization::SetLanguage(const std::string& name) {
  EnsureInitialized();
  State& s = S();
  const std::string* match = nullptr;
  for (const std::string& l : s.languages)
    if (SameIgnoringCase(l, name)) match = &l;
  if (!match) {
    Log::Warning("Localization: unknown language \"{0}\"; keeping {1}.", name, s.current);
    return false;
  }
  if (*match == s.current) return true;
  s.current = *match;
  onLanguageChanged.Invoke(s.current);
  return true;
}

std::string Localization::Translate(const std::string& term) {
  EnsureInitialized();
  if (term.empty()) return term;
  State& s = S();
  if (const std::string* text = Find(s.current, term)) return *text;
  if (const std::string* text = Offered(ENGLISH) ? Find(ENGLISH, term) : nullptr) return *text;
  if (s.reportedMissing.insert(term).second) Log::Warning("Localization: no text for the term \"{0}\".", term);
  return term;
}

bool Localization::HasTerm(const std::string& term, const std::string& language) {
  EnsureInitialized();
  const std::string& l = language.empty() ? S().current : language;
  return Offered(l) && Find(l, term) != nullptr;
}

std::string Localization::DisplayName(const std::string& language) {
  EnsureInitialized();
  if (!Offered(language)) return language;
  const Table& t = TableOf(language);
  return t.displayName.empty() ? language : t.displayName;
}

std::string Localization::LanguageForLocale(std::string_view locale) {
  static constexpr std::pair<std::string_view, const char*> kCodes[] = {
      {"en", "english"}, {"fr", "french"}, {"de", "german"},   {"es", "spanish"}, {"it", "italian"},
      {"ru", "russian"}, {"ko", "korean"}, {"ja", "japanese"}, {"zh", "chinese"},
  };
  const std::string_view code = locale.substr(0, std::min(locale.find_first_of("_.@-"), locale.size()));
  for (auto& [c, language] : kCodes)
    if (SameIgnoringCase(code, c)) return language;
  return {};
}

std::string Localization::SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(var); value && *value) return LanguageForLocale(value);
  return {};
}

void Localization::Reset() {
  S() = State{};
  onLanguageChanged.Clear();
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kLocalizationState{"Localization", base::StaticState::ASSETS,
                                                                [] { engine::Localization::Reset(); }};
