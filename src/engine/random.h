#pragma once
// Seedable randomness in two streams: Play changes outcomes (hits, drops, music picks) and is
// part of a replay; Looks only changes what is shown, so tweaking an effect never changes a game.
#include <cstdint>
#include <random>

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : _engine(seed) {}
  void Seed(uint64_t seed) { _engine.seed(seed); }
  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in [0, n); 0 when n <= 0.
  int Range(int n);

 private:
  std::mt19937_64 _engine;
};

class Random {
 public:
  static RandomStream& Play() { return s_play; }
  static RandomStream& Looks() { return s_looks; }
  static void Seed(uint64_t seed);

 private:
  static inline RandomStream s_play{1};
  static inline RandomStream s_looks{2};
};

}  // namespace engine
