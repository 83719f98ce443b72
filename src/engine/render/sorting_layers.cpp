#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "base/static_state.h"
#include "engine/log.h"

namespace engine {

namespace {
struct LayerState {
  std::vector<std::string> names{"Default"};
  std::set<std::string> warned;
  unsigned version = 1;
};
LayerState& S() {
  static LayerState s;
  return s;
}
}  // namespace

void SortingLayers::Register(const std::vector<std::string>& orderedNames) {
  auto& names = S().names;
  names.clear();
  for (const auto& n : orderedNames)
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  ++S().version;
}

void SortingLayers::Add(const std::string& name) {
  if (Exists(name)) return;
  S().names.push_back(name);
  ++S().version;
}

int SortingLayers::Rank(const std::string& name) {
  auto& s = S();
  for (size_t i = 0; i < s.names.size(); ++i)
    if (s.names[i] == name) return static_cast<int>(i);
  if (s.warned.insert(name).second) Log::Warning("Unknown sorting layer \"{0}\"; drawing it as Default.", name);
  return Rank("Default");
}

bool SortingLayers::Exists(const std::string& name) {
  const auto& names = S().names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayers::Names() { return S().names; }
unsigned SortingLayers::Version() { return S().version; }
void SortingLayers::Reset() {
  const unsigned v = S().version;
  S() = LayerState{};
  S().version = v + 1;
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kSortingLayersState{"SortingLayers", base::StaticState::ASSETS,
                                                                 [] { engine::SortingLayers::Reset(); }};
