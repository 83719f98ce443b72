#pragma once
// Reading the synthesizer's JSON fields with errors a composer can act on: each names the
// place ("Audio/Music/x.json: instruments.flute") and what the field must be.
#include <string>

#include "engine/resources.h"

namespace engine {

// An absent key leaves `out` alone and is fine; anything but a finite number in [lo, hi] is
// false with `error` set.
bool ReadSynthNumber(const Json& obj, const char* key, float lo, float hi, float& out, const std::string& where,
                     std::string& error);

// Keys of `obj` that are not in `known` (keys starting with "_" are comments and allowed):
// false with `error` naming the first one, so a misspelt field is not silently ignored.
bool CheckSynthKeys(const Json& obj, std::initializer_list<const char*> known, const std::string& where,
                    std::string& error);

}  // namespace engine
