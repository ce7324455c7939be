#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// What a registration needs of the set it belongs to, whatever the listener type.
class ListenerRemover {
 public:
  virtual void Remove(std::uint64_t id) = 0;

 protected:
  ~ListenerRemover() = default;
};

}  // namespace detail

// Keeps a listener registered with a billing client while it lives; dropping it (or Reset)
// ends the registration, so a listener is never called after its owner is gone. Move-only.
class BillingListenerRegistration {
 public:
  BillingListenerRegistration() = default;
  BillingListenerRegistration(detail::ListenerRemover& set, std::uint64_t id)
      : set_(&set), id_(id) {}
  BillingListenerRegistration(BillingListenerRegistration&& other) noexcept
      : set_(std::exchange(other.set_, nullptr)), id_(other.id_) {}
  BillingListenerRegistration& operator=(BillingListenerRegistration&& other) noexcept {
    if (this != &other) {
      Reset();
      set_ = std::exchange(other.set_, nullptr);
      id_ = other.id_;
    }
    return *this;
  }
  BillingListenerRegistration(const BillingListenerRegistration&) = delete;
  BillingListenerRegistration& operator=(const BillingListenerRegistration&) = delete;
  ~BillingListenerRegistration() { Reset(); }

  bool active() const { return set_ != nullptr; }
  void Reset() {
    if (set_ != nullptr) std::exchange(set_, nullptr)->Remove(id_);
  }

 private:
  detail::ListenerRemover* set_ = nullptr;
  std::uint64_t id_ = 0;
};

// The listeners of one billing client and the events waiting for the next dispatch. An event
// is a call on a listener (`Listener` is a struct of optional handlers); queued events reach
// every listener registered at delivery time, in registration order. A handler may add or drop
// listeners, its own included, while an event is delivered.
template <class Listener>
class BillingListenerSet final : public detail::ListenerRemover {
 public:
  using Event = std::function<void(const Listener&)>;

  BillingListenerSet() = default;
  BillingListenerSet(const BillingListenerSet&) = delete;
  BillingListenerSet& operator=(const BillingListenerSet&) = delete;

  [[nodiscard]] BillingListenerRegistration Add(Listener listener) {
    const std::uint64_t id = nextId_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return BillingListenerRegistration(*this, id);
  }
  void Remove(std::uint64_t id) override {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Post(Event event) { queued_.push_back(std::move(event)); }
  bool hasQueued() const { return !queued_.empty(); }
  // Delivers the events queued so far; events posted meanwhile wait for the next call.
  void DeliverQueued() { Deliver(TakeQueued()); }
  // The events queued so far, to deliver later with Deliver.
  std::vector<Event> TakeQueued() { return std::exchange(queued_, {}); }
  void Deliver(const std::vector<Event>& events) {
    for (const Event& event : events)
      Deliver(event);
  }
  // Delivers one event now. A listener removed by an earlier handler hears no more.
  void Deliver(const Event& event) {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
      const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                          [&](const Entry& e) { return e.id == entry.id; });
      if (stillThere) event(*entry.listener);
    }
  }

 private:
  struct Entry {
    std::uint64_t id = 0;
    // Shared, so a snapshot keeps a listener alive while its handler drops the registration.
    std::shared_ptr<const Listener> listener;
  };
  std::vector<Entry> listeners_;
  std::vector<Event> queued_;
  std::uint64_t nextId_ = 1;
};

}  // namespace platform
