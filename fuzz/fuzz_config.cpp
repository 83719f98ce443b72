// The development build's config.txt: "key:value" lines; anything else is an error naming the line.
#include "core/config.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReaderChecks checks("config.txt:");
  core::Config config;
  config.Parse(fuzz::Text(data, size), "config.txt");
  for (const auto& [key, value] : config.vars)
    if (key.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n:") != std::string::npos)
      std::abort();
  return 0;
}
