#pragma once
// Observable values: small records holding a value and a shared list of listeners. Setting the
// value notifies the listeners (by the rule of each record); a listener receives a copy of the
// record and reads the current value (and the previous one, where there is one) from it.
//
//   game.isMapGoldVisible.AddListener(this, &GoldCounter::OnGoldVisible);  // called at once
//   game.isMapGoldVisible.Set(true);
//   game.isMapGoldVisible.RemoveListener(this, &GoldCounter::OnGoldVisible);
//
// Copies of a record share one listener list: adding a listener through a copy adds it to all.
#include "engine/math.h"
#include "toolkit/listener_list.h"

namespace Property {

// The listener operations shared by the four records. `Self` is the record passed to listeners.
template <class Self>
class Observable {
 public:
  // Appends the listener and calls it at once, so it starts from the current value.
  void AddListener(const Zuvo::Listener<Self>& listener) {
    Self& self = static_cast<Self&>(*this);
    self._listeners.AddListener(listener);
    listener(self);
  }
  template <class R, class M>
  void AddListener(R* receiver, void (M::*method)(Self)) {
    AddListener(Zuvo::Listener<Self>(receiver, method));
  }
  // Removes the first equal entry.
  void RemoveListener(const Zuvo::Listener<Self>& listener) {
    static_cast<Self&>(*this)._listeners.RemoveListener(listener);
  }
  template <class R, class M>
  void RemoveListener(R* receiver, void (M::*method)(Self)) {
    RemoveListener(Zuvo::Listener<Self>(receiver, method));
  }
  size_t ListenerCount() const { return static_cast<const Self&>(*this)._listeners.Count(); }
};

// Notifies only when the value changes.
class PropertyBool : public Observable<PropertyBool> {
 public:
  explicit PropertyBool(bool initialValue = false) : _value(initialValue) { _listeners.Alloc(); }

  bool Get() const { return _value; }
  bool IsSet() const { return _value; }
  bool IsNotSet() const { return !_value; }
  void Set(bool val) {
    if (val == _value) return;
    _value = val;
    _listeners.NotifyListeners(*this);
  }

 private:
  friend class Observable<PropertyBool>;
  bool _value;
  ListenerList<PropertyBool> _listeners;
};

// Clamps into its bounds and notifies on every Set, also when the value is unchanged.
class PropertyInt : public Observable<PropertyInt> {
 public:
  PropertyInt(int initialValue, int minBound, int maxBound)
      : _value(initialValue), _prevValue(initialValue), _minBound(minBound), _maxBound(maxBound) {
    _listeners.Alloc();
  }

  int Get() const { return _value; }
  int PrevValue() const { return _prevValue; }
  int MinBound() const { return _minBound; }
  int MaxBound() const { return _maxBound; }
  // With bounds the wrong way round the upper bound wins.
  void Set(int val) {
    if (val < _minBound) val = _minBound;
    if (val > _maxBound) val = _maxBound;
    _prevValue = _value;
    _value = val;
    _listeners.NotifyListeners(*this);
  }
  void Add(int val) { Set(_value + val); }
  void Sub(int val) { Set(_value - val); }

 private:
  friend class Observable<PropertyInt>;
  int _value;
  int _prevValue;
  ListenerList<PropertyInt> _listeners;
  int _minBound;
  int _maxBound;
};

// As PropertyInt, with floats; the bounds can be replaced and the value read as a ratio.
class PropertyFloat : public Observable<PropertyFloat> {
 public:
  PropertyFloat(float initialValue, float minBound, float maxBound)
      : _value(initialValue), _prevValue(initialValue), _minBound(minBound), _maxBound(maxBound) {
    _listeners.Alloc();
  }

  float Get() const { return _value; }
  float PrevValue() const { return _prevValue; }
  float MinBound() const { return _minBound; }
  float MaxBound() const { return _maxBound; }
  void Set(float val) {
    if (val < _minBound) val = _minBound;
    if (val > _maxBound) val = _maxBound;
    _prevValue = _value;
    _value = val;
    _listeners.NotifyListeners(*this);
  }
  void Add(float val) { Set(_value + val); }
  void Sub(float val) { Set(_value - val); }
  // Where the value sits between the bounds. Equal bounds have no inside: 1 at or above them, 0
  // below, instead of dividing by zero.
  float GetRatio() const {
    const float range = _maxBound - _minBound;
    if (range == 0) return _value >= _maxBound ? 1.0f : 0.0f;
    return (_value - _minBound) / range;
  }
  // Replaces the bounds without re-clamping the value and without notifying.
  void SetBounds(float minBound, float maxBound) {
    _minBound = minBound;
    _maxBound = maxBound;
  }

 private:
  friend class Observable<PropertyFloat>;
  float _value;
  float _prevValue;
  float _minBound;
  float _maxBound;
  ListenerList<PropertyFloat> _listeners;
};

// Three floats without bounds; notifies on every Set.
class PropertyVec3 : public Observable<PropertyVec3> {
 public:
  explicit PropertyVec3(engine::Vec3 initialValue = {}) : _value(initialValue), _prevValue(initialValue) {
    _listeners.Alloc();
  }

  engine::Vec3 Get() const { return _value; }
  engine::Vec3 PrevValue() const { return _prevValue; }
  void Set(engine::Vec3 val) {
    _prevValue = _value;
    _value = val;
    _listeners.NotifyListeners(*this);
  }
  void Add(engine::Vec3 val) { Set(_value + val); }
  void Sub(engine::Vec3 val) { Set(_value - val); }

 private:
  friend class Observable<PropertyVec3>;
  engine::Vec3 _value;
  engine::Vec3 _prevValue;
  ListenerList<PropertyVec3> _listeners;
};

}  // namespace Property
