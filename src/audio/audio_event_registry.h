#pragma once
// The sound events the game plays by id ("DRAW_BLOCK", "TELEPORT"), read from
// content/Audio/AudioEvents.json (docs/audio.md describes the file).
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_event.h"
#include "engine/resources.h"

namespace Zuvo {

class AudioEventRegistry {
 public:
  struct Item {
    std::string ID;
    std::shared_ptr<const AudioEvent> audioEvent;
  };
  std::vector<Item> eventList;

  // The event of the first item with exactly this id; null when there is none.
  const AudioEvent* FindEventByID(const std::string& ID) const;
  std::shared_ptr<const AudioEvent> FindShared(const std::string& ID) const;

  // {"events": [{"id": "DRAW_BLOCK", "clip": "Audio/Sfx/draw_block", "volume": 0.8,
  // "pitch": 1, "group": "Sfx"}, {"id": "STEP", "clips": [...]}]}. A "clip" makes a basic event,
  // "clips" a random one; the group defaults to `defaultGroup`. False with `error` naming
  // `source` and the entry at fault.
  static bool FromJson(const engine::Json& json, const std::string& source, const std::string& defaultGroup,
                       AudioEventRegistry& out, std::string& error);
  // Empty, with the error logged, when the file is missing or bad.
  static AudioEventRegistry Load(const std::string& path, const std::string& defaultGroup);
};

}  // namespace Zuvo
