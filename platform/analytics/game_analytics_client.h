#pragma once

#include "platform/analytics/analytics_events.h"

namespace platform {

// The game-events analytics client: progression, design, business and ad events. Sending never
// fails from the caller's view; events sent before Initialize are taken as they are.
class GameAnalyticsClient {
 public:
  virtual ~GameAnalyticsClient() = default;

  virtual void Initialize() = 0;
  virtual void SendProgressionEvent(const ProgressionEvent& event) = 0;
  virtual void SendDesignEvent(const DesignEvent& event) = 0;
  virtual void SendBusinessEvent(const BusinessEvent& event) = 0;
  virtual void SendAdEvent(const AdEvent& event) = 0;
};

}  // namespace platform
