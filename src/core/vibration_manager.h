#pragma once
// Vibration feedback. Only the silent implementation exists; a gamepad rumble could plug in here.
enum class VibrationType { Thunder = 0, Fire = 1, Ice = 2, Critical = 3 };

class IVibrationManager {
 public:
  virtual ~IVibrationManager() = default;
  virtual void Load() = 0;
  virtual void Play(VibrationType type) = 0;
  virtual void Update(float dt) = 0;
};

class VibrationManager_Dummy final : public IVibrationManager {
 public:
  void Load() override {}
  void Play(VibrationType) override {}
  void Update(float) override {}
};
