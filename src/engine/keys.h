#pragma once
// Key codes, numerically equal to SDL's keycodes so that the SDL backend passes them through
// and play scripts name keys as SDL does ("Return", "Escape", "Left", "X").
#include <cstdint>
#include <string>

namespace engine {

using KeyCode = int32_t;

namespace Keys {
constexpr KeyCode None = 0;
constexpr KeyCode Return = '\r';
constexpr KeyCode Escape = 27;
constexpr KeyCode Backspace = 8;
constexpr KeyCode Tab = '\t';
constexpr KeyCode Space = ' ';
constexpr KeyCode Letter(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }
constexpr KeyCode Digit(int d) { return '0' + d; }
constexpr KeyCode kScancodeMask = 1 << 30;
constexpr KeyCode F(int n) { return kScancodeMask | (57 + n); }  // F1 is scancode 58
constexpr KeyCode Right = kScancodeMask | 79;
constexpr KeyCode Left = kScancodeMask | 80;
constexpr KeyCode Down = kScancodeMask | 81;
constexpr KeyCode Up = kScancodeMask | 82;
constexpr KeyCode LeftAlt = kScancodeMask | 226;
constexpr KeyCode RightAlt = kScancodeMask | 230;
}  // namespace Keys

// SDL's key names; Keys::None for an unknown name. Works without a window.
KeyCode KeyFromName(const std::string& name);
std::string KeyName(KeyCode key);

}  // namespace engine
