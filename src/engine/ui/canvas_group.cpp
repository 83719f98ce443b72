#include "engine/ui/canvas_group.h"

#include "engine/node.h"

namespace engine::ui {

namespace {
template <class F>
void ForEachGroup(const Node* node, F&& f) {
  for (const Node* n = node; n; n = n->Parent()) {
    bool stop = false;
    for (auto& c : n->Components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->Enabled()) continue;
      f(*g);
      stop = stop || g->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Node* node) {
  bool ok = true;
  ForEachGroup(node, [&](const CanvasGroup& g) { ok = ok && g.Interactable(); });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const Node* node) {
  bool ok = true;
  ForEachGroup(node, [&](const CanvasGroup& g) { ok = ok && g.BlocksRaycasts(); });
  return ok;
}

float CanvasGroup::CombinedAlpha(const Node* node) {
  float a = 1;
  ForEachGroup(node, [&](const CanvasGroup& g) { a *= g.Alpha(); });
  return a;
}

}  // namespace engine::ui
