/*
 * Builds the list of sound events from JSON and looks them up by id. Loading reads the file and
 * passes it to the parser, which checks each entry and stops at the first bad one. Clips are kept
 * as paths here, so a wrong path does not fail the parse.
 */
#include "audio/audio_event_registry.h"

#include "engine/log.h"

namespace Zuvo {

// Scans in list order, so the first of two equal ids wins. The registry keeps ownership: the
// pointer must not be held after the list is replaced.
const AudioEvent* AudioEventRegistry::FindEventByID(const std::string& ID) const {
  for (const Item& item : eventList)
    if (item.ID == ID) return item.audioEvent.get();
  return nullptr;
}

// Shares ownership, so the event outlives a replaced registry.
std::shared_ptr<const AudioEvent> AudioEventRegistry::FindShared(const std::string& ID) const {
  for (const Item& item : eventList)
    if (item.ID == ID) return item.audioEvent;
  return nullptr;
}

bool AudioEventRegistry::FromJson(const engine::Json& json, const std::string& source, const std::string& defaultGroup,
                                  AudioEventRegistry& out, std::string& error) {
  auto events = json.is_object() ? json.find("events") : json.end();
  // In these returns the comma operator sets `error` first, then yields false.
  if (!json.is_object() || events == json.end() || !events->is_array())
    return error = source + ": \"events\" must be a list", false;
  // Filled apart from `out`, which therefore stays unchanged when any entry fails.
  AudioEventRegistry r;
  for (size_t n = 0; n < events->size(); ++n) {
    const engine::Json& e = (*events)[n];
    const std::string where = source + ": events[" + std::to_string(n) + "]";
    if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) return error = where + " needs an \"id\"", false;
    // A missing key gives the fallback; a wrong type or a value outside the inclusive range fails.
    // For volume, 0 and 1 pass and 1.2 is refused.
    auto number = [&](const char* key, float fallback, float lo, float hi, float& v) {
      auto it = e.find(key);
      if (it == e.end()) return v = fallback, true;
      if (!it->is_number() || it->get<double>() < lo || it->get<double>() > hi) return false;
      return v = it->get<float>(), true;
    };
    std::shared_ptr<AudioEvent> event;
    // "clip" wins when both keys are present; one that is not a string falls through to "clips".
    if (auto clip = e.find("clip"); clip != e.end() && clip->is_string()) {
      auto basic = std::make_shared<AudioEventBasic>();
      basic->clip = AudioClipRef(clip->get<std::string>());
      event = basic;
    } else if (auto clips = e.find("clips"); clips != e.end() && clips->is_array() && !clips->empty()) {
      auto random = std::make_shared<AudioEventRandom>();
      for (const engine::Json& c : *clips) {
        if (!c.is_string()) return error = where + ": \"clips\" must be clip paths", false;
        random->clips.emplace_back(c.get<std::string>());
      }
      event = random;
    } else {
      return error = where + " needs a \"clip\" path or a list of \"clips\"", false;
    }
    if (!number("volume", 1, 0, 1, event->volume)) return error = where + ": \"volume\" must be 0 to 1", false;
    if (!number("pitch", 1, 0.0625f, 16, event->pitch)) return error = where + ": \"pitch\" must be 1/16 to 16", false;
    event->mixerGroup = defaultGroup;
    if (auto g = e.find("group"); g != e.end()) {
      if (!g->is_string()) return error = where + ": \"group\" must be a mixer group name", false;
      event->mixerGroup = g->get<std::string>();
    }
    r.eventList.push_back({e["id"].get<std::string>(), std::move(event)});
  }
  out = std::move(r);
  return true;
}

AudioEventRegistry AudioEventRegistry::Load(const std::string& path, const std::string& defaultGroup) {
  AudioEventRegistry r;
  std::optional<engine::Json> json = engine::Resources::LoadJson(path);
  if (!json) return r;
  std::string error;
  // One bad entry leaves `r` empty, so none of the file's events are registered.
  if (!FromJson(*json, path, defaultGroup, r, error)) engine::Log::Error("{0}", error);
  return r;
}

}  // namespace Zuvo
