#pragma once
// A listener bound to a receiver object and one of its member functions. Two listeners are
// equal when both the receiver and the member function are equal, so a subscriber can remove
// itself with a freshly built pair instead of keeping the one it registered:
//
//   dispatcher.AddListener(this, &MapState::OnPlayerWon);
//   dispatcher.RemoveListener(this, &MapState::OnPlayerWon);
//
// The pair is stored inline (no allocation) and is trivially copyable, which lets callers copy
// it out of a list before calling it: a listener that removes itself while it runs then never
// destroys the object that is running.
#include <cstring>
#include <type_traits>
#include <utility>

namespace Zuvo {

template <class Arg>
class Listener {
 public:
  // `method` may belong to a base class of the receiver; the pair is then kept as (base part
  // of the receiver, method), so adding and removing with the same expression always match.
  template <class R, class M>
  requires std::is_base_of_v<M, R> Listener(R* receiver, void (M::*method)(Arg))
      : _receiver(static_cast<M*>(receiver)), _receiverType(&TypeTag<M>::tag) {
    using Method = void (M::*)(Arg);
    static_assert(sizeof(Method) <= sizeof(_method), "member function pointer does not fit");
    std::memcpy(_method, &method, sizeof(Method));
    _invoke = &InvokeAs<M>;
    _sameMethod = &SameMethodAs<M>;
  }

  void operator()(Arg argument) const { _invoke(*this, std::forward<Arg>(argument)); }

  const void* Receiver() const { return _receiver; }

  friend bool operator==(const Listener& a, const Listener& b) {
    return a._receiver == b._receiver && a._receiverType == b._receiverType && a._sameMethod(a, b);
  }

 private:
  template <class R>
  struct TypeTag {
    static constexpr char tag = 0;
  };
  struct Probe {
    void Member();
  };

  template <class R>
  static void (R::*MethodOf(const Listener& l))(Arg) {
    void (R::*method)(Arg);
    std::memcpy(&method, l._method, sizeof(method));
    return method;
  }
  template <class R>
  static void InvokeAs(const Listener& l, Arg argument) {
    (static_cast<R*>(l._receiver)->*MethodOf<R>(l))(std::forward<Arg>(argument));
  }
  // Only called once the receiver types are known to match.
  template <class R>
  static bool SameMethodAs(const Listener& a, const Listener& b) {
    return MethodOf<R>(a) == MethodOf<R>(b);
  }

  void* _receiver;
  const void* _receiverType;
  alignas(void (Probe::*)()) unsigned char _method[2 * sizeof(void(Probe::*)())] = {};
  void (*_invoke)(const Listener&, Arg);
  bool (*_sameMethod)(const Listener&, const Listener&);
};

}  // namespace Zuvo
