#include "achievements/analytics_events.h"

#include "base/static_state.h"
#include "engine/log.h"

namespace {
std::unique_ptr<IAnalyticsSink>& Sink() {
  static std::unique_ptr<IAnalyticsSink> sink = std::make_unique<LogAnalyticsSink>();
  return sink;
}
}  // namespace

void LogAnalyticsSink::LevelStart(int levelIndex) { engine::Log::Info("Analytics: level {0} started.", levelIndex); }

void LogAnalyticsSink::LevelComplete(int levelIndex) {
  engine::Log::Info("Analytics: level {0} completed.", levelIndex);
}

void AnalyticsEvents::LevelStart(int levelIndex) { Sink()->LevelStart(levelIndex); }

void AnalyticsEvents::LevelComplete(int levelIndex) { Sink()->LevelComplete(levelIndex); }

void AnalyticsEvents::SetSink(std::unique_ptr<IAnalyticsSink> sink) {
  Sink() = sink ? std::move(sink) : std::make_unique<LogAnalyticsSink>();
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kAnalyticsState{"AnalyticsEvents", base::StaticState::GAME,
                                                             [] { AnalyticsEvents::SetSink(nullptr); }};
