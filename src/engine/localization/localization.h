#pragma once
// The game's texts by term, per language. Each language is one file, content/Localization/
// <language>.json (see docs/content-formats-localization.md), read the first time it is
// needed. A term missing from the current language falls back to english, then to the term
// itself, so a gap in a translation shows something readable rather than nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"

namespace engine {

class Localization {
 public:
  // Finds the languages offered and picks the starting one: `preferred` when offered (its
  // case does not matter), else english, else the first found. Reads nothing else yet.
  static void Init(const std::string& preferred = "");
  static bool IsInitialized();

  // The languages offered, by file name: english first, then the others alphabetically.
  static const std::vector<std::string>& Languages();
  static const std::string& CurrentLanguage();
  // Accepts only offered names, compared without regard to case. An unknown name logs a
  // warning and changes nothing; false is returned. The same language again is no change.
  static bool SetLanguage(const std::string& name);

  // The text of `term` in the current language (see the fallback above).
  static std::string Translate(const std::string& term);
  // Whether `language` (default: the current one) has its own text for `term`.
  static bool HasTerm(const std::string& term, const std::string& language = "");
  // The name a language gives itself ("Français"); its file name when it gives none.
  static std::string DisplayName(const std::string& language);

  // "fr_FR.UTF-8" -> "french"; empty for locales without one of the game's languages.
  static std::string LanguageForLocale(std::string_view locale);
  // The language of the user's locale (LC_ALL, LC_MESSAGES, LANG), or empty.
  static std::string SystemLanguage();

  // Raised with the new language's name after a change.
  static inline Event<const std::string&> onLanguageChanged;

  // Forgets every table and the current language, and drops the subscribers.
  static void Reset();
};

}  // namespace engine
