#pragma once
// The preference store: typed values by string key, kept in the save's "preferences" record
// (one file holds progress and settings). It is connected once, when the game has loaded, to
// the save's record (the data source) and to the save's write (the commit). Before that every
// read gives its default and every change is dropped. Changes live in memory and reach the
// disk at the next write of the save, by Save() or any other moment the save is written.
#include <functional>
#include <string>

#include "persistence/save.h"

class PlayerPrefsSave {
 public:
  using DataGetter = std::function<PlayerPrefsSaveData&()>;
  // Writes the whole save; false when the write failed (it is logged by the save).
  using SaveCallback = std::function<bool()>;

  // Connected only when both are given.
  static void Init(DataGetter dataGetter, SaveCallback saveCallback);
  static bool IsInitialized();

  // The first record with `key` in that type's list; `defaultValue` when none or not connected.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // Overwrite the first matching record, or append one.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // Whether any of the four lists holds `key`.
  static bool HasKey(const std::string& key);
  // Removes the first record with `key` from each of the four lists.
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Commits: writes the save. False when not connected or when the write failed.
  static bool Save();

  // Disconnects (tests, and the reset of process-wide state).
  static void Reset();
};
