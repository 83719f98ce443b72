#pragma once
// Tells whether a set of values changed since the previous frame. Each frame the caller opens
// with BeginFrame, adds its values in a fixed order and asks EndFrame. The very first EndFrame
// has nothing to compare with and reports clean.
#include <vector>

namespace Zuvo {

class CheckDirty {
 public:
  struct Variant {
    enum class Type { Float = 0, Int = 1, Bool = 2 };
    Type type = Type::Float;
    bool valueBool = false;
    float valueFloat = 0;
    int valueInt = 0;
    friend bool operator==(const Variant&, const Variant&) = default;
  };

  void BeginFrame();
  void AddFloat(float v);
  void AddInt(int v);
  void AddBool(bool v);
  bool EndFrame();

  bool firstFrame = true;
  std::vector<Variant> lastFrameState;
  std::vector<Variant> currentFrameState;
};

}  // namespace Zuvo
