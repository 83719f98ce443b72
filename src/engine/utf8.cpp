#include "engine/utf8.h"

#include <algorithm>

#include "engine/resources.h"

namespace engine {

std::string ValidUtf8(std::string_view text) {
  // Plain ASCII, by far the most common text, is always valid.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  // The JSON library's serializer knows UTF-8 exactly; its replacing mode is the repair we want,
  // and reading its output back undoes the escaping of quotes and control characters.
  const std::string quoted = Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return Json::parse(quoted).get<std::string>();
}

}  // namespace engine
