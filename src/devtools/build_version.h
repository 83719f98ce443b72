#pragma once
// The build's version: major and minor numbers and the commit the program was built from, as
// the text "MAJOR.MINOR COMMIT" ("0.1 3f9c2ab"). The build writes that text (the commit is the
// short, 7-character hash of the tree built, "-dirty" added when it had uncommitted changes,
// "unknown" outside a git checkout); the title shows it and --version prints it.
#include <string>

class BuildVersion {
 public:
  BuildVersion() = default;
  BuildVersion(int major, int minor, std::string commit) : major(major), minor(minor), commit(std::move(commit)) {}

  std::string ToString() const { return FormatVersion(commit, major, minor); }
  static std::string FormatVersion(const std::string& commit, int major, int minor);
  // The version this program was built as.
  static BuildVersion ReadFile();
  // The text the build wrote, unchanged.
  static const char* BuiltText();
  // "2.10 abc" gives 2, 10 and "abc"; a first word that is not exactly two numbers joined by
  // a dot gives 0 and 0 (a number that does not read as one gives 0); no second word gives "".
  static void ParseVersion(const std::string& version, int& major, int& minor, std::string& commit);

  int major = 0;
  int minor = 0;
  std::string commit;
};
