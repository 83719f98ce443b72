#pragma once
// The level's two sets of on-screen controls, of which the controls option shows one: the pad
// (a directional pad with fill and cross buttons, for phones) or direct touch (the fill/cross
// toggle beside the grid, for tablets). It reads the option when it starts and each time it is
// enabled, so a change made in a menu shows the next time the controls come back on screen.
#include <vector>

#include "engine/component.h"

namespace engine {
class Node;
}

class MobileInputs : public engine::Component {
 public:
  engine::Node* padControlsRoot = nullptr;
  engine::Node* touchControlsRoot = nullptr;

  // Shows the set the option asks for; a missing root is skipped.
  void Refresh();
  static void RefreshAll();
  // Every enabled instance.
  static const std::vector<MobileInputs*>& Enabled() { return mobileInputCpnts; }
  // Forgets every instance (the world is being reset).
  static void ResetStatics() { mobileInputCpnts.clear(); }

 protected:
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<MobileInputs*> mobileInputCpnts;
};
