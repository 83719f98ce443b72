#include "devtools/typed_text_input.h"

void TypedTextInput::Feed(std::string_view utf8) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) continue;
    if (byte < 0x80) {
      _pending.push_back(c);
    } else if ((byte & 0xC0) != 0x80) {
      _pending.push_back(OTHER_CHARACTER);  // the lead byte of a longer character; its tail is skipped
    }
  }
}

char TypedTextInput::ReadInput() {
  if (_pending.empty()) return '\0';
  const char c = _pending.front();
  _pending.pop_front();
  return c;
}
