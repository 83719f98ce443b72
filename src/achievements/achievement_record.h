#pragma once
// achievements.json: what the player has earned, kept beside the save. Compact JSON,
//   {"version":1,"unlocked":["FIRST_GRID","USE_ICE"]}
// the ids in the order of the game's table. Ids this game does not know (a later version's)
// are kept as they were and written back after the known ones, so nothing is lost.
//
// The file goes through the save's file layer: written whole through a temporary file and a
// rename, never half a file; a damaged one is kept aside under a new name
// ("achievements.json.damaged-20250314-091502") and the game starts with nothing earned.
#include <string>
#include <vector>

class AchievementRecord {
 public:
  static constexpr int VERSION = 1;

  explicit AchievementRecord(std::string path) : _path(std::move(path)) {}
  const std::string& Path() const { return _path; }

  // Reads the file: the ids it lists, or none when it is missing or damaged (then it is moved
  // aside, with one error in the log naming the file, the damage and where it went).
  std::vector<std::string> Read();
  // Replaces the file with these ids; false, with one logged error, when it could not.
  bool Write(const std::vector<std::string>& ids);

  // The file's text for these ids, and its ids read back from a text; false with `damage` set
  // when the text is not a record of achievements.
  static std::string ToText(const std::vector<std::string>& ids);
  static bool FromText(const std::string& text, std::vector<std::string>& ids, std::string& damage);

 private:
  std::string _path;
  // A damaged file that could not be moved aside at start: kept aside at the first write instead.
  std::string _damagedBytes;
  bool _keepDamagedAtWrite = false;
};
