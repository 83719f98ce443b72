#pragma once
// Where the game reads and writes: the content root (authored data), its streaming assets
// folder, and the player's persistent data folder ($XDG_DATA_HOME/nonoquest by default).
#include <cstddef>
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
  // The content of an installed game: `<folder of the program>/../share/nonoquest` when it holds
  // the game's content (its Tweak.json), else empty. An installed game finds its data this way
  // wherever its prefix is; a program run from its build folder finds nothing and keeps the
  // content beside the sources.
  static std::string InstalledContentFor(const std::string& programPath);
  // The path of the running program (from /proc/self/exe; `fallback` when that cannot be read).
  static std::string ProgramPath(const std::string& fallback);
  static bool ResolveInside(const std::string& root, const std::string& relative, std::string& out);
  static void Reset();
};

// The largest file the game reads whole. Content and saves are far smaller; the limit keeps a
// save.json linked to an endless device from eating the memory.
constexpr size_t MAX_FILE_BYTES = size_t{64} << 20;

// Reads a whole regular file of at most MAX_FILE_BYTES. False on failure (missing, unreadable,
// a folder, a FIFO or device, too large, a path too long), with the reason in `reason` when
// given; nothing is logged, callers name the file in their own error.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* reason = nullptr);
// Writes through a temporary file and a rename, so a crash never leaves half a file.
bool WriteWholeFileAtomic(const std::string& path, const std::string& data);

}  // namespace engine
