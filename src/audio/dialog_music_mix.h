#pragma once
// The music's dialog mix for as long as a panel shows: on when it shows, back to the default
// mix (over the usual second) when it hides, but only if this panel turned it on, so a panel
// hidden without having shown leaves another's mix alone.
namespace Zuvo {

class DialogMusicMix {
 public:
  void Shown();
  void Hidden();
  bool IsOn() const { return _on; }

 private:
  bool _on = false;
};

}  // namespace Zuvo
