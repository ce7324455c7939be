/*
 * Ties a listener's place in the set to the lifetime of a handle: Add stores the listener under a
 * fresh id, and the handle's Reset erases that id again. Events go out at once through Deliver, or
 * wait until DeliverQueued passes them to it in posting order. The handle keeps a plain pointer to
 * the set, so the set must outlive every active handle.
 */
#include "platform/ads/ad_listener_set.h"

#include <algorithm>

namespace platform {

AdListenerRegistration::AdListenerRegistration(AdListenerRegistration&& other) noexcept
    : set_(std::exchange(other.set_, nullptr)), id_(other.id_) {}

AdListenerRegistration& AdListenerRegistration::operator=(AdListenerRegistration&& other) noexcept {
  if (this != &other) {
    // The registration held so far ends first; overwriting set_ straight away would leave its
    // listener in the set with no handle to remove it.
    Reset();
    set_ = std::exchange(other.set_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

void AdListenerRegistration::Reset() {
  // set_ is cleared before Remove runs, so a repeated Reset, or the destructor after one, does
  // nothing.
  if (set_ != nullptr) std::exchange(set_, nullptr)->Remove(id_);
}

AdListenerRegistration AdListenerSet::Add(RewardedAdListener listener) {
  const std::uint64_t id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return AdListenerRegistration(*this, id);
}

void AdListenerSet::Remove(std::uint64_t id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void AdListenerSet::DeliverQueued() {
  std::vector<RewardedAdEvent> ready = std::exchange(queued_, {});
  for (const RewardedAdEvent& event : ready)
    Deliver(event);
}

void AdListenerSet::Deliver(const RewardedAdEvent& event) {
  // By id over a snapshot: a handler may register or drop listeners (its own included).
  std::vector<std::uint64_t> ids;
  ids.reserve(listeners_.size());
  for (const auto& entry : listeners_)
    ids.push_back(entry.first);
  for (const std::uint64_t id : ids) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [id](const auto& entry) { return entry.first == id; });
    // With ids 1, 2 and 3, if the handler of 1 drops 2, the lookup of 2 fails here and 3 is called
    // next.
    if (it == listeners_.end()) continue;
    // A copy, so the handler survives its own removal while it runs.
    const RewardedAdListener listener = it->second;
    if (const auto* error = std::get_if<RewardedAdError>(&event)) {
      if (listener.onError) listener.onError(*error);
    } else if (const auto* loaded = std::get_if<RewardedAdLoaded>(&event)) {
      if (listener.onRewardedAdLoaded) listener.onRewardedAdLoaded(*loaded);
    } else if (const auto* closed = std::get_if<RewardedAdClosed>(&event)) {
      if (listener.onRewardedAdClosed) listener.onRewardedAdClosed(*closed);
    }
  }
}

}  // namespace platform
