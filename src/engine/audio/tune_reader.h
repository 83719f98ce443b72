#pragma once
// Reads a tune: a JSON file with "voices" (docs/content-formats-audio.md). Errors name the
// file, the voice and the token, so a composer can go straight to the fault.
#include <string>

#include "engine/audio/tune.h"
#include "engine/resources.h"

namespace engine {

class TuneReader {
 public:
  // True when `json` is a tune rather than a sound effect (it has "voices").
  static bool IsTune(const Json& json);
  // False with `error` starting with `source` and saying what is wrong and where.
  static bool FromJson(const Json& json, const std::string& source, Tune& out, std::string& error);
};

}  // namespace engine
