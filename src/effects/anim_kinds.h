#pragma once
// The animations built on AnimBase: each turns the curve's value k into one change of its object.
// lerp clamps k to [0, 1], so an overshooting curve does not move past either end.
#include "effects/anim_base.h"
#include "engine/math.h"
#include "toolkit/node_handle.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace engine

// k becomes the alpha of the object's UI image and of its first sprite renderer.
class AnimAlpha : public AnimBase {
 protected:
  void Start() override;
  void Apply(float k) override;

 private:
  engine::ui::Image* _image = nullptr;
  engine::SpriteRenderer* _sprite = nullptr;
};

// The UI rectangle moves from startPos to endPos.
class AnimAnchoredPos : public AnimBase {
 public:
  engine::Vec3 startPos, endPos;

 protected:
  void Apply(float k) override;
};

// The object moves from where a play starts to the target, following it if it moves.
class AnimMoveTo : public AnimBase {
 public:
  void SetTarget(engine::Node* node) { _target = Zuvo::NodeHandle::Of(node); }

 protected:
  void OnPlay() override;
  void Apply(float k) override;
  engine::Vec3 _from;
  Zuvo::NodeHandle _target;
};

// The same on an arc that rises by ySinOffsetFactor half-way, keeping the start's depth.
class AnimMoveToXY : public AnimMoveTo {
 public:
  float ySinOffsetFactor = 1;

 protected:
  void Apply(float k) override;
};

// The scale grows by amplitude x k from what it was when created.
class AnimScale : public AnimBase {
 public:
  float amplitude = 0.1f;

 protected:
  void Awake() override;
  void Apply(float k) override;
  engine::Vec3 _rest{1, 1, 1};
};

// The scale goes from what it was when created to endValue on every axis.
class AnimScaleTo : public AnimScale {
 public:
  float endValue = 0.1f;

 protected:
  void Apply(float k) override;
};

// Moves back and forth along an axis around where it was created, forever.
class AnimMoveSine : public engine::Component {
 public:
  float period = 1;  // seconds; never below 0.1
  float amplitude = 0;
  engine::Vec3 axis{1, 0, 0};

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _t = 0;
  engine::Vec3 _rest;
};
