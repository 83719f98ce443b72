#pragma once
// Map thumbnails and animations of the levels, read from the "descriptionRegistry" resource:
// two parallel lists, descriptionNames (lower case) and descriptions.
#include <map>
#include <string>
#include <vector>

#include "engine/resources.h"

namespace core {

struct LevelDescription {
  std::string thumbnail;      // sprite resource path
  std::string animation;      // animator controller resource path
  std::string animationClip;  // clip name
};

class LevelDescriptionRegistry {
 public:
  static constexpr const char* ASSET_NAME = "descriptionRegistry";

  // Reads the two lists; false (with an error naming the file) when the record is malformed.
  bool ReadFrom(const engine::Json& json, const std::string& sourceName);
  // Maps each name to its description; a later duplicate replaces the earlier one. Lists of
  // unequal length are an error of the data: the extra entries are ignored.
  void Init();
  // The description of a level (looked up in lower case), or null with an error.
  const LevelDescription* Find(const std::string& levelName) const;

  std::vector<std::string> descriptionNames;
  std::vector<LevelDescription> descriptions;

 private:
  std::map<std::string, size_t> _descriptionMap;
};

}  // namespace core
