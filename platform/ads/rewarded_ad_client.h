#pragma once

#include <string>
#include <string_view>

#include "platform/ads/ad_listener_registration.h"
#include "platform/ads/rewarded_ad_events.h"

namespace platform {

// The rewarded-video ad network client, shaped as the game drives it: configure once, register
// a listener, prepare an ad for a placement, ask whether it is loaded, show it. Outcomes come
// back only as listener events (error, loaded, closed), delivered on the main thread from
// DispatchPending and never inside the call that caused them.
class RewardedAdClient {
 public:
  virtual ~RewardedAdClient() = default;

  // Sets the game's application id at the ad network. Requests made before it fail.
  virtual void Configure(std::string_view appId) = 0;
  // The listener hears every event from the next dispatch on, until the registration is
  // dropped. The client must outlive the registration.
  [[nodiscard]] virtual AdListenerRegistration AddListener(RewardedAdListener listener) = 0;
  // Asks for an ad of the placement; a loaded event or an error follows. Asking again while
  // one is loading, loaded or showing changes nothing.
  virtual void PrepareRewardedAd(std::string_view placementId) = 0;
  virtual bool IsLoaded(std::string_view placementId) const = 0;
  // Shows the placement's loaded ad, which then ends with a closed event (saying whether the
  // reward was earned); with none loaded, an error follows instead.
  virtual void Show(std::string_view placementId) = 0;
  // Delivers the events that have arrived. The app calls it once per frame on the main thread.
  virtual void DispatchPending() = 0;
};

}  // namespace platform
