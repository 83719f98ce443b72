#pragma once
// Glyph pictures by key: the clue numbers "0" to "20" of the grid, one sprite each.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/resources.h"

class CharImageAtlas {
 public:
  struct Item {
    std::string Key;
    engine::SpritePtr Value;
  };
  std::vector<Item> atlas;

  // The sprite of the first entry whose key is exactly `key`; null when there is none.
  engine::SpritePtr GetSprite(const std::string& key) const;

  // Cuts the glyphs out of one picture, left to right and top to bottom:
  //   { "picture": "Art/Grid/digits", "cellWidth": 10, "cellHeight": 10, "columns": 7,
  //     "keys": ["0", "1", ...] }
  // False with one error naming `source` when the record or its picture is unusable.
  static bool ReadFrom(const engine::Json& json, const std::string& source, CharImageAtlas& out);
  // Reads the record at resource `path` ("Grid/digits"); null with the error logged.
  static std::shared_ptr<const CharImageAtlas> Load(const std::string& path);
};
