#pragma once
// Which music plays where: the clip for each screen and each biome, by clip path
// ("Audio/Music/title"), read from content/Audio/Musics.json. The order of the biome list is
// also the order the level's next-music key walks through.
#include <string>
#include <vector>

#include "engine/resources.h"
#include "world/biome_id.h"

namespace Zuvo {

class Musics {
 public:
  struct LevelMusic {
    BiomeID id = BiomeID::Village;
    std::string clip;
  };

  std::string title;
  std::string storyIntro;
  std::string storyOutro;
  std::string tuto;
  std::string mapA;
  std::string mapB;
  std::vector<LevelMusic> biomes;
  std::string boss;
  std::string shop;

  // The clip of the first entry for `biome`; empty when the list has none.
  std::string FindLevelMusic(BiomeID biome) const;
  // After the boss music comes the first biome's; after a biome's, the next entry's, the last
  // wrapping to the first; a clip in no entry gives itself back.
  std::string GetNextMusic(const std::string& music) const;

  // {"title": "Audio/Music/title", ..., "biomes": [{"id": "Village", "clip": "..."}]}; every
  // field is optional. False with `error` naming `source` for a field of the wrong kind or an
  // unknown biome.
  static bool FromJson(const engine::Json& json, const std::string& source, Musics& out, std::string& error);
  // Content's "Audio/Musics"; empty lists, with the error logged, when it is missing or bad.
  static Musics Load(const std::string& path = "Audio/Musics");
};

}  // namespace Zuvo
