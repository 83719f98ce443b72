#pragma once
// The logic of an Animator, free of scene nodes: which state plays, how far it has got, the
// bool parameters, the clip events crossed by each step and the transitions taken.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

class AnimatorPlayback {
 public:
  using EventSink = std::function<void(const std::string&)>;

  // Enters the controller's default state at its start; null leaves no state playing.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

  // Starts `state` at `normalizedTime` (0 is the start, 1 the end of one pass). Returns false
  // and changes nothing when the controller has no such state.
  bool Play(const std::string& state, float normalizedTime = 0);

  // Moves the current state on by `dt` seconds of clip time (before the state's own speed):
  // events crossed go to the sink in time order, then the clip's end and bool transitions are
  // followed. A step spanning several passes of a looping clip fires each event once, in the
  // order the step meets them.
  void Advance(float dt);

  // Called for every clip event; may call Play (the rest of that step is then dropped).
  void SetEventSink(EventSink sink) { _eventSink = std::move(sink); }

  // Bool parameters: only those the controller declares exist. False when unknown.
  bool SetBool(const std::string& name, bool value);
  bool HasBool(const std::string& name) const;
  bool GetBool(const std::string& name) const;

  const AnimatorState* CurrentState() const { return _state; }
  // Empty when no state plays.
  const std::string& CurrentStateName() const;
  // Time in the state divided by the clip length: grows past 1 as a looping clip repeats and
  // once a non-looping clip has ended; 1 for a state without length.
  float NormalizedTime() const;
  // The time within the clip that the pose shows.
  float ClipTime() const;
  // The current pose; false when no clip plays.
  bool Sample(ClipPose& pose) const;

 private:
  std::shared_ptr<const AnimatorController> _controller;
  const AnimatorState* _state = nullptr;
  double _time = 0;       // seconds since the state's start, passes included
  double _eventFrom = 0;  // events at or after this time have not fired yet
  bool _endHandled = false;
  unsigned _playSerial = 0;  // changes on every Play, so a sink that switches state stops the step
  std::vector<std::pair<std::string, bool>> _bools;
  EventSink _eventSink;

  double Length() const;
  bool Loops() const;
  void Enter(const AnimatorState* state, double time);
  // Fires events in [from, to) (and those at `to` when `inclusiveEnd`); false if a sink changed state.
  bool FireEvents(double from, double to, bool inclusiveEnd);
  void FollowTransitions();
};

}  // namespace engine
