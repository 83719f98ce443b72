#pragma once
// A small cache of asynchronously loaded records: at most `capacity` paths are kept, the oldest
// dropped first. By default a record is read from the JSON resource at its path (completing at
// the end of the next frame) and converted to T; a test or a caller may pass its own loader.
//
//   Zuvo::AsyncCacheLoader<BiomeRecord> biomes(2);
//   biomes.Load("Biomes/Forest");
//   ... frames later:  if (auto forest = biomes.Get("Biomes/Forest")) ...
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "toolkit/loader.h"

namespace Zuvo {

template <class T>
class AsyncCacheLoader final : public ILoader<T> {
 public:
  using Done = std::function<void(std::shared_ptr<const T>)>;
  // Starts loading `path` and calls `done` when it finishes (null for a failed load).
  using LoadFunction = std::function<void(const std::string& path, Done done)>;

  explicit AsyncCacheLoader(int capacity, LoadFunction load = &LoadJsonRecord)
      : _capacity(capacity < 0 ? 0 : capacity), _load(std::move(load)) {}

  void Load(const std::string& path) override {
    if (Find(path) >= 0) return;
    auto request = std::make_shared<Request>();
    _paths.push_back(path);
    _requests.push_back(request);
    // The request is shared with the pending load, so a path dropped or unloaded before its
    // load finishes leaves the late result in a request nobody reads.
    _load(path, [request](std::shared_ptr<const T> asset) {
      request->asset = std::move(asset);
      request->done = true;
    });
    while (static_cast<int>(_paths.size()) > _capacity) {
      // The oldest entry is forgotten; whoever took its asset keeps it.
      _paths.erase(_paths.begin());
      _requests.erase(_requests.begin());
    }
  }

  void Unload(const std::string& path) override {
    const int i = Find(path);
    if (i < 0) return;
    _requests[i]->asset.reset();
    _paths.erase(_paths.begin() + i);
    _requests.erase(_requests.begin() + i);
  }

  bool IsLoaded(const std::string& path) const override {
    const int i = Find(path);
    return i >= 0 && _requests[i]->done;
  }

  std::shared_ptr<const T> Get(const std::string& path) const override {
    const int i = Find(path);
    return i >= 0 ? _requests[i]->asset : nullptr;
  }

  // The JSON resource at `path`, converted to T; a failed conversion is logged, naming the file.
  static void LoadJsonRecord(const std::string& path, Done done) {
    engine::Resources::LoadJsonAsync(path, [path, done = std::move(done)](std::optional<engine::Json> json) {
      if (!json) {
        // Malformed files are reported by the resources; a missing one is reported here.
        if (!engine::Resources::Exists(path, ".json")) engine::Log::Error("Missing resource {0}.", path);
        done(nullptr);
        return;
      }
      try {
        done(std::make_shared<const T>(json->template get<T>()));
      } catch (const std::exception& e) {
        engine::Log::Error("Cannot read {0}: {1}", path, e.what());
        done(nullptr);
      }
    });
  }

 private:
  struct Request {
    bool done = false;
    std::shared_ptr<const T> asset;
  };

  int Find(const std::string& path) const {
    for (size_t i = 0; i < _paths.size(); ++i)
      if (_paths[i] == path) return static_cast<int>(i);
    return -1;
  }

  std::vector<std::string> _paths;
  std::vector<std::shared_ptr<Request>> _requests;
  int _capacity;
  LoadFunction _load;
};

}  // namespace Zuvo
