#include "toolkit/node_handle.h"

namespace Zuvo {

NodeHandle NodeHandle::Of(engine::Node* node) {
  NodeHandle handle;
  if (!node || node->IsDestroyed()) return handle;
  LifetimeAnchor* anchor = node->GetComponent<LifetimeAnchor>();
  if (!anchor) anchor = node->AddComponent<LifetimeAnchor>();
  handle._node = node;
  handle._watch = anchor->Watch();
  return handle;
}

}  // namespace Zuvo
