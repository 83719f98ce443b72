#pragma once
// A small multicast event with removable subscriptions. Invoke walks a snapshot of the
// subscribers, so a handler may subscribe or unsubscribe (itself or others) while it runs;
// a handler removed during an invoke is not called afterwards in that invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Subscribe(Handler handler) {
    const Token t = ++_nextToken;
    _entries.push_back(std::make_shared<Entry>(Entry{t, std::move(handler), true}));
    return t;
  }
  void Unsubscribe(Token token) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
      if ((*it)->token == token) {
        (*it)->alive = false;
        _entries.erase(it);
        return;
      }
  }
  void Invoke(Args... args) {
    if (_entries.empty()) return;
    auto snapshot = _entries;
    for (auto& e : snapshot)
      if (e->alive) e->handler(args...);
  }
  bool Empty() const { return _entries.empty(); }
  size_t Count() const { return _entries.size(); }
  void Clear() {
    for (auto& e : _entries) e->alive = false;
    _entries.clear();
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> _entries;
  Token _nextToken = 0;
};

}  // namespace engine
