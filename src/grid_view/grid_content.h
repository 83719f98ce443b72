#pragma once
// The grid's authored data: the layout table of the grid sizes the game frames
// (content/Grid/sizes.json) and the catalogue of the grid's sprites by id
// (content/Grid/sprites.json), which the size entries and the grid's templates name.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "puzzle/grid_size.h"

namespace GridContent {

constexpr const char* SIZES_PATH = "Grid/sizes";
constexpr const char* SPRITES_PATH = "Grid/sprites";
constexpr const char* DIGITS_PATH = "Grid/digits";

// { "sizes": [ { "size": [w, h], "xOffsetFromCenter": ..., "crossSprite": "cross_20", ... } ] }
// Numbers are reference pixels of a 1080-pixel-high screen. An entry without a usable "size"
// or a positive "gridHeight" is skipped with an error naming `source` and the entry; a size
// listed twice keeps its first entry. False when the record itself is unusable.
bool ReadGridSizes(const engine::Json& json, const std::string& source, puzzle::GridSize& out);
// Reads the table at resource `path`; an empty table (and the error logged) when it is missing.
puzzle::GridSize LoadGridSizes(const std::string& path = SIZES_PATH);

}  // namespace GridContent

// Sprites by id: { "cell": { "picture": "Art/Grid/cell", "pixelsPerUnit": 54,
//                            "border": [left, bottom, right, top], "pivot": [0.5, 0.5] } }
// Pictures load on first use; an unknown id or a missing picture is reported once.
class GridSpriteCatalogue {
 public:
  bool ReadFrom(const engine::Json& json, const std::string& source);
  static std::shared_ptr<GridSpriteCatalogue> Load(const std::string& path = GridContent::SPRITES_PATH);

  bool Has(const std::string& id) const { return _entries.count(id) > 0; }
  // Null for an empty id (nothing asked for), or with one error for an unknown or unloadable one.
  engine::SpritePtr Get(const std::string& id) const;
  // Adds or replaces an entry with a ready sprite (tests, code-made art).
  void Set(const std::string& id, engine::SpritePtr sprite);

 private:
  struct Entry {
    std::string picture;
    float pixelsPerUnit = 100;
    engine::Vec4 border;
    engine::Vec2 pivot{0.5f, 0.5f};
    mutable engine::SpritePtr sprite;
    mutable bool failed = false;
  };
  std::string _source;
  std::unordered_map<std::string, Entry> _entries;
  mutable std::unordered_map<std::string, bool> _reportedUnknown;
};
