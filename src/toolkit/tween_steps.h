#pragma once
// An authoring format for scripted tweens: an ordered list of timed steps. Plain data; nothing
// in the game plays these assets yet (TweenPlayer::Play does nothing).
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"

enum class TweenType { Callback = 0, SetActive = 1, SetFloat = 2, AnchoredPosition = 3, Scale = 4 };

// One key of a step's easing curve.
struct TweenCurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

struct TweenStep {
  virtual ~TweenStep() = default;
  virtual TweenType GetTweenType() const { return TweenType::Callback; }

  std::string comment;
  float time = 0;
  float duration = 0;
  std::vector<TweenCurveKey> animCurve;
};

struct TweenStep_Callback : TweenStep {
  TweenType GetTweenType() const override { return TweenType::Callback; }
  engine::Node* callback = nullptr;
};

struct TweenStep_SetActive : TweenStep {
  TweenType GetTweenType() const override { return TweenType::SetActive; }
  engine::Node* target = nullptr;
  bool active = false;
};

struct TweenStep_SetFloat : TweenStep {
  TweenType GetTweenType() const override { return TweenType::SetFloat; }
  engine::Node* setter = nullptr;
  float startValue = 0;
  float endValue = 0;
};

struct TweenStep_AnchoredPosition : TweenStep {
  TweenType GetTweenType() const override { return TweenType::AnchoredPosition; }
  bool startWithCurrentPosition = false;
  engine::Vec3 startPosition;
  engine::Vec3 endPosition;
};

struct TweenStep_Scale : TweenStep {
  TweenType GetTweenType() const override { return TweenType::Scale; }
  bool startWithCurrentScale = false;
  engine::Vec3 startScale;
  engine::Vec3 endScale;
};

struct TweenData {
  std::vector<std::unique_ptr<TweenStep>> tweens;
};

// Receivers of the format's callback and float steps.
class ITweenCallback {
 public:
  virtual ~ITweenCallback() = default;
  virtual void OnTweenCallback(int id) = 0;
};

class ITweenSetter {
 public:
  virtual ~ITweenSetter() = default;
  virtual void OnTweenSetter(int id, float value) = 0;
};

class TweenPlayer : public engine::Component {
 public:
  void Play(const TweenData* playData) { (void)playData; }

  const TweenData* data = nullptr;
};
