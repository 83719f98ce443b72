#pragma once
// A weak "is it still there?" link between an owner and any number of watchers, with no
// knowledge of what the owner is. The owner keeps a Lifetime and ends it (or simply dies);
// watchers keep a LifetimeWatch and ask Alive() before touching the owner. Main thread only.
#include <memory>

namespace Zuvo {

class LifetimeWatch;

class Lifetime {
 public:
  Lifetime() : _token(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // Every watcher reports dead from now on.
  void End() { _token.reset(); }
  bool Ended() const { return !_token; }
  LifetimeWatch Watch() const;

 private:
  std::shared_ptr<char> _token;
};

class LifetimeWatch {
 public:
  LifetimeWatch() = default;
  bool Alive() const { return !_token.expired(); }
  void Reset() { _token.reset(); }

 private:
  friend class Lifetime;
  explicit LifetimeWatch(const std::shared_ptr<char>& token) : _token(token) {}
  std::weak_ptr<char> _token;
};

inline LifetimeWatch Lifetime::Watch() const { return LifetimeWatch(_token); }

}  // namespace Zuvo
