#pragma once
// Alpha, interactivity and ray-cast blocking for a whole subtree: alphas multiply down the tree,
// and a group that is not interactable (or does not block ray casts) turns that off below it,
// unless a group below ignores its parents.
#include "engine/component.h"

namespace engine {
class Node;
}

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float a) { _alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool v) { _interactable = v; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

  // Whether every enabled group on `node` and above allows interaction.
  static bool AllowsInteraction(const Node* node);
  // Whether every enabled group on `node` and above lets ray casts hit.
  static bool AllowsRaycasts(const Node* node);
  // The product of the enabled groups' alphas on `node` and above.
  static float CombinedAlpha(const Node* node);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
