#pragma once
#include <string>

// Where another state leaves a short message for the player to read on the map
// (for example why a level could not be opened).
class MapMessageSink {
 public:
  virtual ~MapMessageSink() = default;
  virtual void ShowMessage(const std::string& text) = 0;
};
