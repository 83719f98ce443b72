#include "engine/animation/animation_assets.h"

#include <map>

#include "base/static_state.h"
#include "engine/log.h"

namespace engine {

namespace {
struct Cache {
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};
Cache& C() {
  static Cache cache;
  return cache;
}

// The clip at `path`, or null with `error` set (the caller decides how to report it).
std::shared_ptr<const AnimationClip> ReadClip(const std::string& path, std::string& error) {
  auto& clips = C().clips;
  if (auto it = clips.find(path); it != clips.end()) return it->second;
  if (!Resources::Exists(path, ".json")) return error = "no animation clip \"" + path + "\"", nullptr;
  std::optional<Json> json = Resources::LoadJson(path);
  // The loader has logged what is wrong with the file; a controller still says who wanted it.
  if (!json) return error = "animation clip \"" + path + "\" is unreadable", nullptr;
  auto clip = std::make_shared<AnimationClip>();
  if (!AnimationClip::FromJson(*json, path + ".json", *clip, error)) return nullptr;
  if (clip->name.empty()) clip->name = path.substr(path.find_last_of('/') + 1);
  clips[path] = clip;
  return clip;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationAssets::LoadClip(const std::string& path) {
  std::string error;
  const bool exists = Resources::Exists(path, ".json");
  auto clip = ReadClip(path, error);
  // An unreadable file was reported by the JSON loader already: one error per bad file.
  if (!clip && !(exists && error.find("is unreadable") != std::string::npos)) Log::Error("{0}", error);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationAssets::LoadController(const std::string& path) {
  auto& controllers = C().controllers;
  if (auto it = controllers.find(path); it != controllers.end()) return it->second;
  if (!Resources::Exists(path, ".json")) {
    Log::Error("No animator controller \"{0}\".", path);
    return nullptr;
  }
  std::optional<Json> json = Resources::LoadJson(path);
  if (!json) return nullptr;
  auto controller = std::make_shared<AnimatorController>();
  std::string error;
  if (!AnimatorController::FromJson(*json, path + ".json", ReadClip, *controller, error)) {
    Log::Error("{0}", error);
    return nullptr;
  }
  if (controller->name.empty()) controller->name = path.substr(path.find_last_of('/') + 1);
  controllers[path] = controller;
  return controller;
}

void AnimationAssets::ReleaseUnused() {
  // Controllers hold their clips, so controllers go first.
  std::erase_if(C().controllers, [](const auto& kv) { return kv.second.use_count() == 1; });
  std::erase_if(C().clips, [](const auto& kv) { return kv.second.use_count() == 1; });
}

void AnimationAssets::Reset() {
  C().clips.clear();
  C().controllers.clear();
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kAnimationAssetsState{"AnimationAssets", base::StaticState::ASSETS,
                                                                   [] { engine::AnimationAssets::Reset(); }};
