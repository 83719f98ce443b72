#pragma once
// A two-channel linear fader: mix 0 is all channel 1, mix 1 all channel 2. A fade started
// part-way covers the remaining distance at the full-sweep rate.
namespace Zuvo {

class CrossFader {
 public:
  void FadeToChannel1(float duration) { FadeTo(-1, duration); }
  void FadeToChannel2(float duration) { FadeTo(+1, duration); }
  void Update(float dt);
  bool IsFading() const { return _fadeSpeedSign != 0; }

  float Channel1() const { return 1 - _mix; }
  float Channel2() const { return _mix; }
  bool IsFullChannel1() const { return _mix == 0; }
  bool IsFullChannel2() const { return 1 - _mix == 0; }

 private:
  void FadeTo(float sign, float duration);
  float _mix = 0;
  float _fadeSpeedSign = 0;
  float _fadeSpeed = 1;  // seconds for a full sweep from 0 to 1
};

}  // namespace Zuvo
