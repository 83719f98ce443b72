#include "audio/musics.h"

#include "engine/log.h"

namespace Zuvo {

std::string Musics::FindLevelMusic(BiomeID biome) const {
  for (const LevelMusic& m : biomes)
    if (m.id == biome) return m.clip;
  return {};
}

std::string Musics::GetNextMusic(const std::string& music) const {
  if (biomes.empty()) return music;
  if (!boss.empty() && music == boss) return biomes.front().clip;
  for (size_t i = 0; i < biomes.size(); ++i)
    if (biomes[i].clip == music) return biomes[(i + 1) % biomes.size()].clip;
  return music;
}

bool Musics::FromJson(const engine::Json& json, const std::string& source, Musics& out, std::string& error) {
  if (!json.is_object()) return error = source + ": the music list must be an object", false;
  Musics m;
  const std::pair<const char*, std::string*> fields[] = {{"title", &m.title},
                                                         {"storyIntro", &m.storyIntro},
                                                         {"storyOutro", &m.storyOutro},
                                                         {"tuto", &m.tuto},
                                                         {"mapA", &m.mapA},
                                                         {"mapB", &m.mapB},
                                                         {"boss", &m.boss},
                                                         {"shop", &m.shop}};
  for (auto [key, field] : fields) {
    auto it = json.find(key);
    if (it == json.end()) continue;
    if (!it->is_string()) return error = source + ": \"" + key + "\" must be a clip path", false;
    *field = it->get<std::string>();
  }
  if (auto it = json.find("biomes"); it != json.end()) {
    if (!it->is_array()) return error = source + ": \"biomes\" must be a list", false;
    for (const engine::Json& entry : *it) {
      auto id = entry.is_object() ? entry.find("id") : entry.end();
      auto clip = entry.is_object() ? entry.find("clip") : entry.end();
      if (!entry.is_object() || id == entry.end() || !id->is_string() || clip == entry.end() || !clip->is_string())
        return error = source + ": each of \"biomes\" must be {\"id\": biome, \"clip\": path}", false;
      std::optional<BiomeID> biome = BiomeFromName(id->get<std::string>());
      if (!biome) return error = source + ": no biome \"" + id->get<std::string>() + "\"", false;
      m.biomes.push_back({*biome, clip->get<std::string>()});
    }
  }
  out = std::move(m);
  return true;
}

Musics Musics::Load(const std::string& path) {
  Musics m;
  std::optional<engine::Json> json = engine::Resources::LoadJson(path);
  if (!json) return m;  // the loader said what was wrong
  std::string error;
  if (!FromJson(*json, path, m, error)) engine::Log::Error("{0}", error);
  return m;
}

}  // namespace Zuvo
