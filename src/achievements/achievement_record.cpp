#include "achievements/achievement_record.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/resources.h"
#include "persistence/save_file.h"

std::string AchievementRecord::ToText(const std::vector<std::string>& ids) {
  engine::Json json = engine::Json::object();
  json["version"] = VERSION;
  json["unlocked"] = ids;
  return json.dump();
}

bool AchievementRecord::FromText(const std::string& text, std::vector<std::string>& ids, std::string& damage) {
  ids.clear();
  engine::Json json;
  try {
    json = engine::Json::parse(text);
  } catch (const engine::Json::exception& e) {
    damage = e.what();
    return false;
  }
  if (!json.is_object()) return damage = "not an object", false;
  const auto list = json.find("unlocked");
  if (list == json.end() || !list->is_array()) return damage = "no \"unlocked\" list", false;
  for (const engine::Json& id : *list) {
    if (!id.is_string()) return ids.clear(), damage = "an entry of \"unlocked\" is not an id", false;
    ids.push_back(id.get<std::string>());
  }
  return true;
}

std::vector<std::string> AchievementRecord::Read() {
  const SaveFile file(_path);
  file.RemoveStaleTemporaries();
  const SaveFile::Contents contents = file.Read();
  std::vector<std::string> ids;
  if (contents.kind == SaveFile::Contents::Kind::Missing) return ids;
  std::string damage = contents.reason;
  if (contents.kind == SaveFile::Contents::Kind::Read && FromText(contents.bytes, ids, damage)) return ids;
  std::error_code ec;
  if (contents.kind == SaveFile::Contents::Kind::Unreadable && !std::filesystem::exists(_path, ec)) {
    // Not a file to keep but a folder the game cannot use (a path too long, a part that is no
    // folder): the save has said so already; nothing is earned yet and nothing is lost.
    engine::Log::Warning("{0} cannot be looked at ({1}); the game starts with no achievements earned.", _path, damage);
    return ids;
  }

  std::string why;
  const std::string aside = file.MoveAside("damaged", why);
  if (aside.empty()) {
    engine::Log::Error(
        "{0} cannot be read as a list of achievements ({1}) and could not be moved aside ({2}); the game "
        "starts with none earned and keeps the file aside at the first unlock.",
        _path, damage, why);
    if (contents.kind == SaveFile::Contents::Kind::Read) {
      _damagedBytes = contents.bytes;
      _keepDamagedAtWrite = true;
    }
  } else {
    engine::Log::Error(
        "{0} cannot be read as a list of achievements ({1}); it was kept as {2} and the game starts "
        "with none earned.",
        _path, damage, aside);
  }
  return ids;
}

bool AchievementRecord::Write(const std::vector<std::string>& ids) {
  const SaveFile file(_path);
  std::string reason;
  if (_keepDamagedAtWrite) {
    const std::string aside = file.CopyAside(_damagedBytes, "damaged", reason);
    if (aside.empty()) {
      engine::Log::Error("Cannot write {0}: the damaged file there could not be kept aside ({1}); it stays as it is.",
                         _path, reason);
      return false;
    }
    _keepDamagedAtWrite = false;
    _damagedBytes.clear();
  }
  if (!file.Replace(ToText(ids), nullptr, reason)) {
    if (!reason.empty())
      engine::Log::Error("Cannot write {0} ({1}); the achievements there are unchanged.", _path, reason);
    return false;
  }
  return true;
}
