#include "toolkit/check_dirty.h"

namespace Zuvo {

void CheckDirty::BeginFrame() {
  lastFrameState.swap(currentFrameState);
  currentFrameState.clear();
}

void CheckDirty::AddFloat(float v) {
  Variant variant;
  variant.type = Variant::Type::Float;
  variant.valueFloat = v;
  currentFrameState.push_back(variant);
}

void CheckDirty::AddInt(int v) {
  Variant variant;
  variant.type = Variant::Type::Int;
  variant.valueInt = v;
  currentFrameState.push_back(variant);
}

void CheckDirty::AddBool(bool v) {
  Variant variant;
  variant.type = Variant::Type::Bool;
  variant.valueBool = v;
  currentFrameState.push_back(variant);
}

bool CheckDirty::EndFrame() {
  if (firstFrame) {
    firstFrame = false;
    return false;
  }
  // Same length and pairwise equal in every field, or dirty.
  return currentFrameState != lastFrameState;
}

}  // namespace Zuvo
