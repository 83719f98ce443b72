#pragma once
// Renders a tune (tune.h) to the mixing format: interleaved stereo int16 at AUDIO_SAMPLE_RATE,
// exactly the tune's length. Each voice is panned with constant power; release tails and
// echoes that reach past the end come back in from the loop start, so the loop is seamless.
// Deterministic: the same tune gives the same samples.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/tune.h"

namespace engine {

class TuneRenderer {
 public:
  static std::vector<int16_t> Render(const Tune& tune);
  // The rendered tune as a clip named `name` (its loop start is tune.LoopStartSeconds()).
  static AudioClip RenderClip(const Tune& tune, const std::string& name);
};

}  // namespace engine
