#pragma once
// The game's mixer as content (content/Audio/Mixer.json): the "Music" and "Sfx" groups and the
// snapshots the music manager moves between. Read into the engine's mixer without touching the
// gains the player's options have set there.
#include <string>

namespace Zuvo {

// False, with the error logged, when the file is missing or bad; the mixer is then unchanged.
bool LoadMixerContent(const std::string& path = "Audio/Mixer");

}  // namespace Zuvo
