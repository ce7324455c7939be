#pragma once

#include <vector>

#include "platform/analytics/game_analytics_client.h"

namespace platform {

// Records every game event in the order sent, for tests to compare with expected events.
class FakeGameAnalytics final : public GameAnalyticsClient {
 public:
  std::vector<GameEvent> events;
  int initializeCount = 0;
  // How many events had been sent when Initialize was first called (-1: not yet called).
  int eventsBeforeInitialize = -1;

  void Initialize() override {
    if (initializeCount++ == 0) eventsBeforeInitialize = static_cast<int>(events.size());
  }
  void SendProgressionEvent(const ProgressionEvent& event) override { events.emplace_back(event); }
  void SendDesignEvent(const DesignEvent& event) override { events.emplace_back(event); }
  void SendBusinessEvent(const BusinessEvent& event) override { events.emplace_back(event); }
  void SendAdEvent(const AdEvent& event) override { events.emplace_back(event); }
};

}  // namespace platform
