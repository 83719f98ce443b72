#include "level_records.h"

#include <filesystem>

#include "puzzle_files.h"

namespace puzzle_tool {

namespace {
namespace fs = std::filesystem;

// Far above any record or registry, so a stray large file cannot exhaust memory.
constexpr size_t kMaxContentJsonBytes = 1u << 20;

// A content path must stay inside the content folder.
bool IsSafeContentPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}
}  // namespace

bool ReadContentJson(const std::string& file, nlohmann::ordered_json& json, std::string& error) {
  std::string text;
  if (!ReadFileCapped(file, kMaxContentJsonBytes, text, error)) return false;
  try {
    json = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return error = file + ": not valid JSON: " + e.what(), false;
  }
  if (!json.is_object()) return error = file + ": not a JSON object", false;
  return true;
}

bool ReadRegistryNames(const std::string& contentDir, std::vector<std::string>& names, std::string& error) {
  const std::string file = contentDir + "/descriptionRegistry.json";
  nlohmann::ordered_json json;
  if (!ReadContentJson(file, json, error)) return false;
  const auto list = json.find("descriptionNames");
  if (list == json.end() || !list->is_array()) return error = file + ": no \"descriptionNames\" list", false;
  names.clear();
  for (const auto& name : *list) {
    if (!name.is_string()) return error = file + ": \"descriptionNames\" holds a value that is not a name", false;
    names.push_back(name.get<std::string>());
  }
  return true;
}

bool FindLevelPicture(const std::string& contentDir, const std::string& levelDir, const nlohmann::ordered_json& record,
                      std::string& picture, std::string& where, std::string& problem) {
  const std::string contentFile = levelDir + "/content.json";
  std::string base;
  if (auto it = record.find("levelDesign"); it != record.end()) {
    where = contentFile;
    if (!it->is_string()) return problem = "\"levelDesign\" must be a string", false;
    const std::string design = it->get<std::string>();
    if (!IsSafeContentPath(design))
      return problem = "\"levelDesign\" \"" + design + "\" leaves the content folder", false;
    base = contentDir + "/" + design;
  } else {
    base = levelDir + "/picture";
  }
  std::error_code ec;
  for (const char* ext : {".pxl", ".png"})
    if (fs::is_regular_file(base + ext, ec)) return picture = base + ext, true;
  where = contentFile;
  problem = "no level picture " + base + ".pxl or .png";
  return false;
}

bool LevelPictureFile(const std::string& contentDir, const std::string& levelName, std::string& picture,
                      std::string& error) {
  const std::string levelDir = contentDir + "/Levels/" + levelName;
  nlohmann::ordered_json record;
  if (!ReadContentJson(levelDir + "/content.json", record, error)) return false;
  std::string where, problem;
  if (!FindLevelPicture(contentDir, levelDir, record, picture, where, problem))
    return error = where + ": " + problem, false;
  return true;
}

}  // namespace puzzle_tool
