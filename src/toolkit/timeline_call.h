#pragma once
// The calls of a timeline: a callable and the arguments captured when the call was added.
#include <functional>
#include <tuple>
#include <utility>

namespace Zuvo {

class ITimelineEvent {
 public:
  virtual ~ITimelineEvent() = default;
  virtual void Send() = 0;
};

// TimelineCall<> holds a callable without arguments; TimelineCall<T1>, <T1, T2> and
// <T1, T2, T3> also hold one, two or three arguments, passed in order.
template <class... Args>
class TimelineCall final : public ITimelineEvent {
  static_assert(sizeof...(Args) <= 3, "a timeline call captures at most three arguments");

 public:
  TimelineCall(std::function<void(Args...)> action, Args... args)
      : _action(std::move(action)), _args(std::move(args)...) {}

  void Send() override {
    if (_action) std::apply(_action, _args);
  }

 private:
  std::function<void(Args...)> _action;
  std::tuple<Args...> _args;
};

}  // namespace Zuvo
