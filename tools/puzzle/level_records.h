#pragma once
// Reading a content folder the way the game does: the level registry, a level's content.json
// record, and the picture that record names.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace puzzle_tool {

// A JSON file of the content folder. False with `error` as "FILE: what".
bool ReadContentJson(const std::string& file, nlohmann::ordered_json& json, std::string& error);

// The level names of CONTENT_DIR/descriptionRegistry.json, in the order it lists them (the
// order the game's level list and the reports follow).
bool ReadRegistryNames(const std::string& contentDir, std::vector<std::string>& names, std::string& error);

// The picture a level record names: "levelDesign" is a content path without extension, .pxl
// preferred to .png as the game loads it; without the key, picture.pxl or picture.png in the
// level folder. False with `where` and `problem` making one lint line.
bool FindLevelPicture(const std::string& contentDir, const std::string& levelDir, const nlohmann::ordered_json& record,
                      std::string& picture, std::string& where, std::string& problem);

// A level folder's picture in one step, for the commands that only need the picture. False with
// `error` as one line naming the file.
bool LevelPictureFile(const std::string& contentDir, const std::string& levelName, std::string& picture,
                      std::string& error);

}  // namespace puzzle_tool
