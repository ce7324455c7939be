#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/event/event.h"

namespace engine {

// The event of an interface control (a button's click, a slider's change): handlers run in
// the order added, on a snapshot, so a handler may add or remove handlers, all of them
// included, while it runs. Listeners added with AddListener belong to the event until removed
// (the usual way for a screen to bind its buttons: remove all, then add); handlers added with
// Add belong to the returned subscription and leave when it is dropped.
template <class... Args>
class UiEvent {
 public:
  using Handler = typename Event<Args...>::Handler;
  // Names a listener for RemoveListener; 0 is none.
  using ListenerId = std::uint64_t;

  ListenerId AddListener(Handler handler) {
    listeners_.emplace_back(++nextListener_, event_.Add(std::move(handler)));
    return nextListener_;
  }
  // Removes one listener; unknown or already removed ids are ignored.
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  // Removes every handler, subscribed ones included (their subscriptions go inert).
  void RemoveAllListeners() {
    event_.RemoveAll();
    listeners_.clear();
  }
  [[nodiscard]] Subscription Add(Handler handler) { return event_.Add(std::move(handler)); }

  void Invoke(Args... args) const { event_.Invoke(args...); }
  std::size_t size() const { return event_.size(); }

 private:
  Event<Args...> event_;
  std::vector<std::pair<ListenerId, Subscription>> listeners_;
  ListenerId nextListener_ = 0;
};

}  // namespace engine
