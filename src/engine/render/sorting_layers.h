#pragma once
// Sorting layers by name: an ordered list, "Default" first unless registered otherwise. Layers
// draw in list order; an unknown name draws as "Default" and is reported once.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Replaces the list; "Default" is added at the front when missing.
  static void Register(const std::vector<std::string>& orderedNames);
  // Adds a layer drawn above every existing one (no-op when present).
  static void Add(const std::string& name);
  // Draw rank of a layer: 0 for the first. Unknown names give Default's rank (warned once).
  static int Rank(const std::string& name);
  static bool Exists(const std::string& name);
  static const std::vector<std::string>& Names();
  // Changes whenever the list changes, so renderers can cache their rank.
  static unsigned Version();
  static void Reset();
};

}  // namespace engine
