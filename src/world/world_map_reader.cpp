/*
 * Turns the map file's JSON into a WorldMap, collecting problems as lines of text on the way.
 * Control runs from ParseWorldMap through ReadWorldMap to Reader::Map, which reads the waypoints
 * with their dialogs and quests and builds the map only when all of them are whole. The small
 * readers (String, Int, ToPoint) leave their output untouched when they fail, so a field keeps the
 * default it was constructed with. The error list is moved out of the Reader at the end, so it is
 * taken once, after all reading.
 */
#include "world/world_map_reader.h"

#include <cmath>

namespace {
using Json = nlohmann::ordered_json;

class Reader {
 public:
  explicit Reader(std::string_view file) : _file(file) {}

  void Error(const std::string& field, const std::string& what) {
    if (_errors.size() < MAX_MAP_ERRORS)
      _errors.push_back(_file + ": \"" + field + "\" " + what);
    else
      ++_dropped;
  }
  // Skips the MAX_MAP_ERRORS check, so a problem with the file as a whole is listed whatever the
  // count.
  void FileError(const std::string& what) { _errors.push_back(_file + ": " + what); }

  std::vector<std::string> TakeErrors() {
    // With 45 field problems, 40 are listed and this line reports the other 5.
    if (_dropped > 0) _errors.push_back(_file + ": " + std::to_string(_dropped) + " more problems not listed");
    return std::move(_errors);
  }

  // The field, or null when absent or null.
  static const Json* Find(const Json& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() || it->is_null() ? nullptr : &*it;
  }

  // A whole number within [min, max], compared as the JSON value's own type so that nothing
  // overflows before the check.
  static bool ToInt(const Json& v, long long min, long long max, int& out) {
    if (v.is_number_unsigned()) {
      const auto u = v.get<Json::number_unsigned_t>();
      // A negative max is refused before the cast, since -1 as an unsigned number would be huge
      // and let every value through. Once u <= max is known, the cast to long long for the min
      // test cannot overflow.
      if (max < 0 || u > static_cast<Json::number_unsigned_t>(max) || static_cast<long long>(u) < min) return false;
      out = static_cast<int>(u);
      return true;
    }
    if (v.is_number_integer()) {
      const auto i = v.get<Json::number_integer_t>();
      if (i < min || i > max) return false;
      out = static_cast<int>(i);
      return true;
    }
    if (v.is_number_float()) {
      const double d = v.get<double>();
      // A float counts as whole when it has no fraction: 3.0 is read as 3, 3.5 is refused. The
      // range is checked before the cast, because casting a double that does not fit an int is
      // undefined.
      if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max))
        return false;
      out = static_cast<int>(d);
      return true;
    }
    return false;
  }

  static bool ToPoint(const Json& v, MapPoint& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    const double x = v[0].get<double>(), y = v[1].get<double>();
    // Checked as doubles, before the narrowing to float, so a huge number is refused instead of
    // overflowing.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > MAX_MAP_COORDINATE ||
        std::fabs(y) > MAX_MAP_COORDINATE)
      return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
  }

  // False means either absent, which is silent, or of the wrong type, which is reported. A caller
  // that requires the field must add its own error for the absent case.
  bool String(const Json& record, const char* key, const std::string& where, std::string& out) {
    const Json* v = Find(record, key);
    if (!v) return false;
    if (!v->is_string()) return Error(where + key, "must be a string"), false;
    out = v->get<std::string>();
    return true;
  }

  bool Int(const Json& record, const char* key, const std::string& where, long long min, long long max, int& out) {
    const Json* v = Find(record, key);
    if (!v) return false;
    // The bounds are inclusive. On failure out keeps the caller's value, which is how a wrong
    // optional number ends up as the default.
    if (!ToInt(*v, min, max, out))
      return Error(where + key, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max)),
             false;
    return true;
  }

  // A dialog; false (reported) when it cannot be used at all.
  bool Dialog(const Json& v, const std::string& where, WaypointDialog& out) {
    if (!v.is_object()) return Error(where, "must be a dialog: {\"storyName\": ..., \"parts\": [...]}"), false;
    // Built in a local and moved out at the end, so a dialog refused at its third part does not
    // leave two parts behind in out.
    WaypointDialog dialog;
    String(v, "storyName", where + ".", dialog.storyName);
    const Json* parts = Find(v, "parts");
    if (!parts || !parts->is_array() || parts->empty())
      return Error(where + ".parts", "must be a list of at least one part"), false;
    for (size_t i = 0; i < parts->size(); ++i) {
      const Json& p = (*parts)[i];
      const std::string at = where + ".parts[" + std::to_string(i) + "]";
      if (!p.is_object()) return Error(at, "must be a part: {\"textID\": ..., \"charaNameID\": ...}"), false;
      WaypointDialogLine part;
      String(p, "textID", at + ".", part.textID);
      // Of a part's fields only textID is required. One that is absent, empty or not a string is
      // still empty here, and it refuses the whole dialog, not just this part.
      if (part.textID.empty()) return Error(at + ".textID", "must name the line's term"), false;
      String(p, "charaNameID", at + ".", part.charaNameID);
      String(p, "sound", at + ".", part.sound);
      String(p, "portrait", at + ".", part.portrait);
      dialog.parts.push_back(std::move(part));
    }
    out = std::move(dialog);
    return true;
  }

  // A quest; false (reported) when its condition is unknown.
  bool ReadQuest(const Json& v, const std::string& where, Quest& out) {
    if (!v.is_object()) return Error(where, "must be a quest record"), false;
    Quest quest;
    std::string name;
    String(v, "condition", where + ".", name);
    const auto condition = Quest::ConditionFromName(name);
    // Only a record that is no object or a condition that is not known refuses the quest. A
    // problem in a field below is reported and that field keeps its default.
    if (!condition) return Error(where + ".condition", "must be None, Timer, NoItem, Perfect or Troll"), false;
    quest.condition = *condition;
    const std::string at = where + ".";
    Int(v, "timeLimit", at, 0, 86400, quest.timeLimit);
    Int(v, "rewardGold", at, 0, 99999, quest.rewardGold);
    if (String(v, "rewardItem", at, name)) {
      if (const auto item = ItemFromName(name))
        quest.rewardItem = *item;
      else
        Error(at + "rewardItem", "must be None, HeartHalf, Heart, Ice, Fire, Thunder or AdditionalHeart");
    }
    String(v, "characterName", at, quest.characterName);
    // The result is ignored on purpose of the default: a refused intro or outro has already been
    // reported, and Dialog leaves the quest's own untouched.
    if (const Json* d = Find(v, "intro")) Dialog(*d, at + "intro", quest.intro);
    if (const Json* d = Find(v, "outro")) Dialog(*d, at + "outro", quest.outro);
    quest.SetSharedDialogs();
    out = std::move(quest);
    return true;
  }

  // One waypoint; false (reported) when its type, biome or position is missing or wrong.
  bool Waypoint(const Json& v, size_t index, size_t count, WaypointData& out) {
    const std::string where = "waypoints[" + std::to_string(index) + "]";
    if (!v.is_object()) return Error(where, "must be a waypoint record"), false;
    const std::string at = where + ".";
    WaypointData w;
    std::string name;
    // Cleared by a bad type, biome or position, but reading goes on, so that one run reports the
    // problems of the other fields too.
    bool whole = true;
    if (!String(v, "type", at, name) || !WaypointTypeFromName(name)) {
      Error(at + "type", "must be None, Level, Shop or Teleporter");
      whole = false;
    } else {
      w.typeID = *WaypointTypeFromName(name);
    }
    name.clear();
    if (!String(v, "biome", at, name) || !BiomeFromName(name)) {
      Error(at + "biome", "must be one of the ten biomes (Village, Plain, ... Volcano)");
      whole = false;
    } else {
      w.biome = *BiomeFromName(name);
    }
    const Json* position = Find(v, "position");
    if (!position || !ToPoint(*position, w.position)) {
      Error(at + "position",
            "must be two numbers [x, y] within " + std::to_string(int(MAX_MAP_COORDINATE)) + " of the origin");
      whole = false;
    }
    String(v, "levelName", at, w.levelName);
    // Reported without clearing whole, so the map still loads; WorldMap::Index then leaves this
    // waypoint out of the name lookup but still numbers it among the levels.
    if (w.typeID == WaypointTypeID::Level && w.levelName.empty() && whole)
      Error(at + "levelName", "must name the level a Level waypoint plays");
    String(v, "shopName", at, w.shopName);
    if (const Json* links = Find(v, "links")) {
      if (!links->is_array()) {
        Error(at + "links", "must be a list of waypoint indices");
      } else {
        for (size_t i = 0; i < links->size(); ++i) {
          int target = -1;
          // For waypoint 2 of 5 the accepted targets are 0, 1, 3 and 4. A wrong entry is reported
          // and dropped while the rest of the list is kept.
          if (!ToInt((*links)[i], 0, static_cast<long long>(count) - 1, target) || target == static_cast<int>(index))
            Error(at + "links[" + std::to_string(i) + "]",
                  "must be the index of another waypoint, 0 to " + std::to_string(count - 1));
          else
            w.links.push_back(target);
        }
      }
    }
    // These are taken as the file stores them, not worked out from links. A direction that is
    // absent or wrong stays NO_LINK.
    for (MapDirection d : {MapDirection::Up, MapDirection::Down, MapDirection::Left, MapDirection::Right}) {
      int target = NO_LINK;
      if (Int(v, MapDirectionKey(d), at, 0, static_cast<long long>(count) - 1, target)) w.SetLink(d, target);
    }
    if (const Json* d = Find(v, "dialog")) {
      WaypointDialog dialog;
      if (Dialog(*d, at + "dialog", dialog)) w.dialog = std::move(dialog);
    }
    if (const Json* q = Find(v, "quest")) {
      Quest quest;
      // After a refused type, typeID is still None, and without the whole test a Level with a
      // misspelt type would also be told that its quest is misplaced. Its quest is read instead,
      // so the quest's own problems are listed.
      if (w.typeID != WaypointTypeID::Level && whole)
        Error(at + "quest", "belongs on a Level waypoint only");
      else if (ReadQuest(*q, at + "quest", quest))
        w.quest = std::move(quest);
    }
    // Filled even when the waypoint is not whole; Map then throws the entire list away.
    out = std::move(w);
    return whole;
  }

  bool Map(const Json& json, WorldMap& map) {
    if (!json.is_object()) return FileError("the world map must be a JSON object"), false;
    const Json* list = Find(json, "waypoints");
    if (!list || !list->is_array() || list->empty())
      return FileError("the world map needs a \"waypoints\" list of at least one waypoint"), false;
    // Sized up front so that each waypoint lands at its index in the file, which is what the links
    // refer to.
    std::vector<WaypointData> waypoints(list->size());
    bool whole = true;
    // Waypoint stands on the left of && so that it runs for each entry. The other way round, the
    // first failure would skip the remaining waypoints and their problems would go unreported.
    for (size_t i = 0; i < list->size(); ++i) whole = Waypoint((*list)[i], i, list->size(), waypoints[i]) && whole;
    MapBox box;
    if (const Json* b = Find(json, "cameraBox")) {
      MapBox read;
      const Json* lo = b->is_object() ? Find(*b, "min") : nullptr;
      const Json* hi = b->is_object() ? Find(*b, "max") : nullptr;
      // Both corners go into a local first, so a good min beside a bad max does not produce half a
      // box. Equal corners pass: min.x = max.x = 5 is accepted. A refused box does not refuse the
      // map.
      if (lo && hi && ToPoint(*lo, read.min) && ToPoint(*hi, read.max) && read.min.x <= read.max.x &&
          read.min.y <= read.max.y)
        box = read;
      else
        Error("cameraBox", "must be {\"min\": [x, y], \"max\": [x, y]} with min below max; keeping the default");
    }
    if (!whole) return false;
    map = WorldMap(std::move(waypoints), box);
    return true;
  }

 private:
  std::string _file;
  std::vector<std::string> _errors;
  size_t _dropped = 0;
};
}  // namespace

WorldMapReadResult ReadWorldMap(const nlohmann::ordered_json& json, std::string_view file, WorldMap& map) {
  Reader reader(file);
  WorldMapReadResult result;
  result.usable = reader.Map(json, map);
  // Map does not touch its output on failure, so without this a map from an earlier read would
  // stay in place beside an unusable result.
  if (!result.usable) map = WorldMap();
  result.errors = reader.TakeErrors();
  // Added after TakeErrors, so it is the last line, behind any count of unlisted problems, and the
  // cap cannot drop it.
  if (!result.usable) result.errors.push_back(std::string(file) + ": the world map is not used");
  return result;
}

WorldMapReadResult ParseWorldMap(std::string_view text, std::string_view file, WorldMap& map) {
  Json json;
  try {
    json = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // The parser's own message may quote the damaged bytes; the place is enough.
    const auto* parse = dynamic_cast<const Json::parse_error*>(&e);
    // Invalid text leaves an empty map just as a refused one does, and usable keeps its default of
    // false.
    map = WorldMap();
    WorldMapReadResult result;
    result.errors.push_back(std::string(file) + ": not valid JSON" +
                            (parse ? " (at byte " + std::to_string(parse->byte) + ")" : std::string()));
    return result;
  }
  return ReadWorldMap(json, file, map);
}
