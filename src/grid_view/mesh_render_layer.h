#pragma once
// Puts its node's mesh renderer into a sorting layer at an order, the way sprites choose theirs.
#include <string>

#include "engine/component.h"

class MeshRenderLayer : public engine::Component {
 public:
  int orderInLayer = 0;
  std::string layerName = "Default";

  // Applies the two values now (also done when the component starts).
  void Apply();

 protected:
  void Start() override { Apply(); }
};
