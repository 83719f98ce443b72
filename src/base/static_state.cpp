#include "base/static_state.h"

#include <algorithm>

namespace base {

namespace {
struct Entry {
  const char* name;
  int rank;
  void (*reset)();
};

// Built on first use, so registrations from any file's static initialisation find it ready.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

std::vector<Entry> InOrder() {
  std::vector<Entry> sorted = Entries();
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
  return sorted;
}
}  // namespace

StaticState::Registration::Registration(const char* name, int rank, void (*reset)()) {
  Entries().push_back({name, rank, reset});
}

void StaticState::ResetAll() {
  for (const Entry& e : InOrder()) e.reset();
}

std::vector<std::string> StaticState::Names() {
  std::vector<std::string> names;
  for (const Entry& e : InOrder()) names.emplace_back(e.name);
  return names;
}

}  // namespace base
