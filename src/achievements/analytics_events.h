#pragma once
// Hooks for an analytics service: a level started and a level completed, with the level's index
// on the world map. The game calls them at those moments; what hears them is a sink. This
// desktop build sends nothing anywhere: its sink writes one log line per event.
#include <memory>

class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  virtual void LevelStart(int levelIndex) = 0;
  virtual void LevelComplete(int levelIndex) = 0;
};

// The desktop's sink: "Analytics: level {0} started." and "Analytics: level {0} completed."
class LogAnalyticsSink : public IAnalyticsSink {
 public:
  void LevelStart(int levelIndex) override;
  void LevelComplete(int levelIndex) override;
};

class AnalyticsEvents {
 public:
  static void LevelStart(int levelIndex);
  static void LevelComplete(int levelIndex);
  // Replaces the sink (tests); null puts the log sink back.
  static void SetSink(std::unique_ptr<IAnalyticsSink> sink);
};
