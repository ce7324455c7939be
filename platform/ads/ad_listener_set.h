#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/ads/ad_listener_registration.h"
#include "platform/ads/rewarded_ad_events.h"

namespace platform {

// The listeners of an ad client and the events waiting for the next dispatch; shared by the
// desktop stand-in and the test fake.
class AdListenerSet {
 public:
  AdListenerSet() = default;
  AdListenerSet(const AdListenerSet&) = delete;
  AdListenerSet& operator=(const AdListenerSet&) = delete;

  [[nodiscard]] AdListenerRegistration Add(RewardedAdListener listener);
  void Remove(std::uint64_t id);
  std::size_t listenerCount() const { return listeners_.size(); }

  // Queues an event for the next DeliverQueued.
  void Post(RewardedAdEvent event) { queued_.push_back(std::move(event)); }
  bool hasQueued() const { return !queued_.empty(); }
  // Delivers the events queued so far, each to every listener in registration order. Events
  // posted meanwhile wait for the next call; a listener removed meanwhile hears no more.
  void DeliverQueued();
  // Delivers one event now to every listener.
  void Deliver(const RewardedAdEvent& event);

 private:
  std::vector<std::pair<std::uint64_t, RewardedAdListener>> listeners_;
  std::vector<RewardedAdEvent> queued_;
  std::uint64_t nextId_ = 1;
};

}  // namespace platform
