/*
 * Checks JSON fields for the synthesizer's readers, stopping at the first bad one with a message
 * that says where it is and what was expected.
 */
#include "engine/audio/synth_fields.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

bool ReadSynthNumber(const Json& obj, const char* key, float lo, float hi, float& out, const std::string& where,
                     std::string& error) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;
  // The type is tested first because get<double>() throws on a string, for one. Both ends of the
  // range are allowed.
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
    error = fmt::format("{}: \"{}\" must be a number from {} to {}", where, key, lo, hi);
    return false;
  }
  out = it->get<float>();
  return true;
}

bool CheckSynthKeys(const Json& obj, std::initializer_list<const char*> known, const std::string& where,
                    std::string& error) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const std::string& key = it.key();
    if (key.starts_with("_")) continue;
    // `key` is a std::string, so == compares the text and not the pointers in `known`.
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
      std::string list;
      for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
      error = fmt::format("{}: unknown field \"{}\" (known: {})", where, key, list);
      return false;
    }
  }
  return true;
}

}  // namespace engine
