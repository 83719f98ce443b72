#pragma once
// Text that leaves the program (the log, the headless runner's dumps) must be valid UTF-8:
// a message may quote the bytes of a damaged file, and a JSON dump refuses invalid text.
#include <string>
#include <string_view>

namespace engine {

// `text` with every invalid UTF-8 sequence replaced by U+FFFD; valid text comes back unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
