#pragma once
// Content resources by path, relative to the content root and without extension, as the game
// names them ("Tweak", "Levels/5x5_coin/content"). Loads are synchronous or asynchronous
// (completing at the end of the next frame, on the main thread). A path that would leave the
// content root is refused with a logged error.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/picture.h"

namespace engine {

using Json = nlohmann::ordered_json;

class Resources {
 public:
  // "<path>.json", parsed. Missing file: nullopt, nothing logged (callers decide). Unreadable or
  // malformed: nullopt with one error naming the file and what is wrong.
  static std::optional<Json> LoadJson(const std::string& path);
  // Parses a JSON text read from `file`; nullopt with one error naming the file otherwise.
  static std::optional<Json> ParseJson(const std::string& text, const std::string& file);
  static void LoadJsonAsync(const std::string& path, std::function<void(std::optional<Json>)> done);
  // "<path>.txt". Missing: nullopt.
  static std::optional<std::string> LoadText(const std::string& path);
  // "<path>.png" or "<path>.pxl" (pixel art). Missing or unreadable: nullopt, with an error for
  // unreadable files. Pictures are cached until ReleaseUnused finds them unreferenced.
  static std::shared_ptr<const Picture> LoadPicture(const std::string& path);
  // The picture that decides a level's cells: a PNG as it is, a pixel-art file as black where its
  // palette says "filled" and white elsewhere (so the red rule reads the palette's intent).
  static std::shared_ptr<const Picture> LoadDesignPicture(const std::string& path);
  // A file that exists for `path` with one of the given extensions, resolved inside the root.
  static bool Exists(const std::string& path, const char* extension);
  // Drops cached assets that nothing references any more.
  static void ReleaseUnused();
  static void Reset();
};

// PNG decoding (SDL_image), for resources and tools. False with `error` on failure.
bool DecodePng(const std::string& bytes, Picture& out, std::string& error);
bool LoadPictureFile(const std::string& file, Picture& out, std::string& error);  // .png or .pxl
bool SavePng(const Picture& picture, const std::string& file, std::string& error);

}  // namespace engine
