#pragma once
// A registry of unique objects keyed by their exact run-time type. The game has two: one for
// shared models (Game::models) and one for views (View::binder). Objects that take injected
// fields list them in one place, a member `void DeclareInjections(Zuvo::Injector&)` that calls
// `Field(ptr)` for each; InjectAll fills them from the registry.
#include <map>
#include <string>
#include <typeindex>

#include "engine/log.h"
#include "toolkit/type_name.h"

namespace Zuvo {

class Binder;

class Injector {
 public:
  explicit Injector(const Binder& binder) : _binder(binder) {}
  // Fills `field` with the object registered under exactly T; leaves it unchanged (with an
  // error) when there is none.
  template <class T>
  void Field(T*& field);

 private:
  const Binder& _binder;
};

class Binder {
 public:
  // Registers `o` under its exact run-time type; a second object of that type replaces the
  // first with a warning. T must be polymorphic so that the run-time type can be read.
  template <class T>
  void RegisterUnique(T* o) {
    if (!o) return;
    const std::type_index key(typeid(*o));
    if (_uniqueInstances.count(key))
      engine::Log::Warning("A binding already exist for this type {0}", PlainTypeName(typeid(*o)));
    _uniqueInstances[key] = Entry{dynamic_cast<const void*>(o)};
  }

  // Removes `o` if it is the object registered under its type; otherwise warns and changes nothing.
  template <class T>
  void UnregisterUnique(T* o) {
    if (!o) return;
    const std::type_index key(typeid(*o));
    auto it = _uniqueInstances.find(key);
    if (it == _uniqueInstances.end() || it->second.object != dynamic_cast<const void*>(o)) {
      engine::Log::Warning("This object is not registered.");
      return;
    }
    _uniqueInstances.erase(it);
  }

  // The object registered under exactly T (a subclass of T does not match), or null.
  template <class T>
  T* Find() const {
    auto it = _uniqueInstances.find(std::type_index(typeid(T)));
    if (it == _uniqueInstances.end()) return nullptr;
    // The key is the object's most-derived type and the stored pointer its most-derived address.
    return static_cast<T*>(const_cast<void*>(it->second.object));
  }

  template <class O>
  void InjectAll(O& o) const {
    Injector injector(*this);
    o.DeclareInjections(injector);
  }

  size_t Count() const { return _uniqueInstances.size(); }
  void Clear() { _uniqueInstances.clear(); }

 private:
  struct Entry {
    const void* object;
  };
  std::map<std::type_index, Entry> _uniqueInstances;
};

template <class T>
void Injector::Field(T*& field) {
  if (T* found = _binder.Find<T>()) {
    field = found;
  } else {
    engine::Log::Error("Instance not found for type {0}.", PlainTypeName<T>());
  }
}

}  // namespace Zuvo
