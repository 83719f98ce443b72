#pragma once
// Where the game reads and writes: the content root (authored data), its streaming assets
// folder, and the player's persistent data folder ($XDG_DATA_HOME/nonoquest by default).
#include <string>

namespace engine {

class Paths {
 public:
  static const std::string& ContentRoot();
  static void SetContentRoot(std::string root);
  static std::string StreamingAssets();  // ContentRoot() + "/StreamingAssets"
  static const std::string& DataFolder();
  static void SetDataFolder(std::string folder);
  // Joins a relative path to `root`, refusing (false, error logged) any path that would leave it:
  // absolute paths, ".." parts, backslashes and NUL bytes.
  static bool ResolveInside(const std::string& root, const std::string& relative, std::string& out);
  static void Reset();
};

// Whole-file text I/O; false on failure, with the reason logged.
bool ReadWholeFile(const std::string& path, std::string& out);
// Writes through a temporary file and a rename, so a crash never leaves half a file.
bool WriteWholeFileAtomic(const std::string& path, const std::string& data);

}  // namespace engine
