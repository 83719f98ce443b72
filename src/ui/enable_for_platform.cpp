#include "ui/enable_for_platform.h"

#include "engine/node.h"

void EnableForPlatform::Apply() {
  engine::Node* node = GetNode();
  const bool shown = enableOnStandalone;
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(shown);
  if (selfApply) node->SetActive(shown);
}
