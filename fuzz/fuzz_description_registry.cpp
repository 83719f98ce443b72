// The level description registry: two lists paired by index, then looked up by name.
#include "core/level_description_registry.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::LevelDescriptionRegistry registry;
  {
    fuzz::ReaderChecks checks("descriptionRegistry.json");
    const auto json = engine::Resources::ParseJson(std::string(fuzz::Text(data, size)), "descriptionRegistry.json");
    if (!json || !registry.ReadFrom(*json, "descriptionRegistry.json")) return 0;
  }
  // Lookups report a missing level by its name, not by the file.
  registry.Init();
  for (const std::string& name : registry.descriptionNames) (void)registry.Find(name);
  return 0;
}
