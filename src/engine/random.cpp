#include "engine/random.h"

#include "base/static_state.h"

namespace engine {

float RandomStream::Value() {
  // 24 bits give every float step of [0, 1] including 1 itself.
  const uint64_t bits = _engine() >> 40;
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

int RandomStream::Range(int n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<int> d(0, n - 1);
  return d(_engine);
}

void Random::Seed(uint64_t seed) {
  s_play.Seed(seed);
  s_looks.Seed(seed ^ 0x9E3779B97F4A7C15ull);
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kRandomState{"Random", base::StaticState::TIME,
                                                          [] { engine::Random::Seed(1); }};
