#include "persistence/save.h"

#include <algorithm>
#include <utility>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "persistence/save_file.h"

namespace {
std::string& SavePath() {
  static std::string path;
  return path;
}

// The text of a save file as an object, or what is wrong with it.
bool ParseObject(const std::string& text, engine::Json& json, std::string& damage) {
  try {
    json = engine::Json::parse(text);
    if (json.is_object()) return true;
    damage = "not an object";
  } catch (const engine::Json::exception& e) {
    damage = e.what();
  }
  return false;
}
}  // namespace

void Save::Init() {
  if (SavePath().empty()) SavePath() = engine::Paths::DataFolder() + "/" + SAVE_FILE;
}

void Save::ResetPath() { SavePath().clear(); }

const std::string& Save::Path() {
  Init();
  return SavePath();
}

Save Save::Read() {
  const SaveFile file(Path());
  file.RemoveStaleTemporaries();
  // The backup, when the save itself cannot be used: only a whole save of a version this game
  // reads; anything else is left where it is.
  auto readBackup = [&file]() -> std::optional<Save> {
    const SaveFile::Contents backup = file.ReadBackup();
    engine::Json json;
    std::string damage;
    if (backup.kind != SaveFile::Contents::Kind::Read || !ParseObject(backup.bytes, json, damage)) return {};
    Save s = FromJson(json, file.BackupPath());
    if (s._version <= 1) return {};
    return s;
  };

  const SaveFile::Contents main = file.Read();
  if (main.kind == SaveFile::Contents::Kind::Missing) {
    if (std::optional<Save> backup = readBackup()) {
      engine::Log::Warning("{0} is missing; the game goes on from its backup {1}.", Path(), file.BackupPath());
      return std::move(*backup);
    }
    return Save(LAST_SAVE_VERSION);
  }

  std::string damage = main.reason;
  engine::Json json;
  if (main.kind == SaveFile::Contents::Kind::Read && ParseObject(main.bytes, json, damage)) {
    // A record of the wrong shape inside a readable file costs only that record: each bad
    // field is one error and keeps a new game's value.
    Save s = FromJson(json, Path());
    if (s._version > 1) {
      s._diskBytes = main.bytes;
      s._diskSound = s._version >= LAST_SAVE_VERSION && s.ToJson().dump() == main.bytes;
      return Migrate(std::move(s));
    }
    // Too old to read: a new game, but the player's old file is kept, not lost at the next write.
    std::string why;
    const int version = s._version;
    Save fresh = Migrate(std::move(s));
    const std::string aside = file.MoveAside("old", why);
    if (aside.empty()) {
      engine::Log::Error(
          "{0} is a version {1} save, older than this game reads, and could not be moved aside ({2}); "
          "a new game starts and the file is kept aside at the first write.",
          Path(), version, why);
      fresh._diskBytes = main.bytes;  // not sound: the first write keeps a copy of it
    } else {
      engine::Log::Warning(
          "{0} is a version {1} save, older than this game reads; it was kept as {2} and a new game "
          "starts.",
          Path(), version, aside);
    }
    return fresh;
  }

  // Damaged or unreadable: moved aside under a name of its own, and the backup read instead.
  std::string why;
  const std::string aside = file.MoveAside("damaged", why);
  std::optional<Save> backup = readBackup();
  Save s = backup ? std::move(*backup) : Save(LAST_SAVE_VERSION);
  const std::string next = backup ? "the game goes on from its backup " + file.BackupPath() : "a new game starts";
  if (aside.empty()) {
    engine::Log::Error("{0} cannot be read as a save ({1}) and could not be moved aside ({2}); {3}.", Path(), damage,
                       why, next);
    // A file that could be read but not moved is copied aside at the first write instead.
    if (main.kind == SaveFile::Contents::Kind::Read) s._diskBytes = main.bytes, s._diskSound = false;
  } else {
    engine::Log::Error("{0} cannot be read as a save ({1}); it was kept as {2} and {3}.", Path(), damage, aside, next);
    s._notice = SaveNotice{aside, backup.has_value()};
  }
  return s;
}

Save Save::Migrate(Save fromSave) {
  if (fromSave._version <= 1) return Save(LAST_SAVE_VERSION);
  return fromSave;
}

bool Save::Write() {
  const SaveFile file(Path());
  const std::string bytes = ToJson().dump();
  const SaveFile::Contents current = file.Read();
  const std::string* previous = nullptr;
  std::string reason;
  if (current.kind == SaveFile::Contents::Kind::Read && current.bytes != bytes) {
    // The file being replaced becomes the backup only when it is a sound save; anything else
    // (edited by hand, damaged since, written by an older build) is kept aside first.
    const bool sound = current.bytes == _diskBytes ? _diskSound : IsSound(current.bytes);
    if (sound) {
      previous = &current.bytes;
    } else {
      const std::string aside = file.CopyAside(current.bytes, "replaced", reason);
      if (aside.empty()) {
        engine::Log::Error(
            "Cannot write {0}: the file there is not a save as this game writes it, and it could not "
            "be kept aside ({1}); it stays as it is.",
            Path(), reason);
        return false;
      }
      engine::Log::Warning("{0} was not a save as this game writes it; it was kept as {1} before the write.", Path(),
                           aside);
    }
  }
  if (!file.Replace(bytes, previous, reason)) {
    if (!reason.empty()) engine::Log::Error("Cannot write {0} ({1}); the save there is unchanged.", Path(), reason);
    return false;
  }
  _diskBytes = bytes;
  _diskSound = true;
  return true;
}

std::optional<SaveNotice> Save::TakeNotice() { return std::exchange(_notice, std::nullopt); }

PlayerPrefsSaveData& Save::GetPlayerPrefs() {
  if (!_preferences) _preferences.emplace();
  return *_preferences;
}

Save::LevelSave& Save::GetLevel(const std::string& id) {
  for (LevelSave& l : _levels)
    if (l.id == id) return l;
  _levels.push_back({id, false, Rank::None});
  return _levels.back();
}

bool Save::IsLevelDone(const std::string& id) const {
  for (const LevelSave& l : _levels)
    if (l.id == id) return l.done;
  return false;
}

bool Save::HasReward(ItemID item) const { return std::find(_rewards.begin(), _rewards.end(), item) != _rewards.end(); }

int Save::CountReward(ItemID item) const {
  return static_cast<int>(std::count(_rewards.begin(), _rewards.end(), item));
}

void Save::RemoveReward(ItemID item) {
  if (const auto it = std::find(_rewards.begin(), _rewards.end(), item); it != _rewards.end()) _rewards.erase(it);
}

void Save::SetGold(int value) {
  _gold = std::min(value, MAX_GOLD);
  onGoldChanged.Invoke(_gold);
}

int Save::GetCompletionPercent() const {
  const auto done = std::count_if(_levels.begin(), _levels.end(), [](const LevelSave& l) { return l.done; });
  // Single precision, as the completion has always been counted: 121 records give 100.
  return static_cast<int>(static_cast<float>(done) / static_cast<float>(LEVEL_COUNT) * 100.0f);
}

void Save::AddMaxLifeItem() {
  if (numMaxLifeItems < MAX_LIFE_ITEMS) ++numMaxLifeItems;
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kSaveState{"Save", base::StaticState::PATHS, [] { Save::ResetPath(); }};
