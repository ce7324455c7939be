#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Handler list shared between an event and its subscriptions, so that either side may go
// first: a subscription that outlives its event removes nothing.
struct HandlerListBase {
  virtual ~HandlerListBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
  virtual bool Contains(std::uint64_t id) const = 0;
};

}  // namespace detail

// Removes its handler when dropped. Movable, not copyable.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::HandlerListBase> list, std::uint64_t id)
      : list_(std::move(list)), id_(id) {}
  Subscription(Subscription&& other) noexcept
      : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      list_ = std::move(other.list_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Removes the handler now. Safe to call twice.
  void Reset() {
    if (auto list = list_.lock(); list && id_ != 0) list->Remove(id_);
    list_.reset();
    id_ = 0;
  }
  // The handler is still registered (not removed, not dropped by RemoveAll).
  bool active() const {
    const auto list = list_.lock();
    return list && id_ != 0 && list->Contains(id_);
  }

 private:
  std::weak_ptr<detail::HandlerListBase> list_;
  std::uint64_t id_ = 0;
};

// A typed event. Handlers run in the order added. Invoke runs the handlers present when it
// started, even those removed meanwhile, as a multicast delegate does; handlers added during
// a dispatch run from the next one. A dispatch allocates nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : list_(std::make_shared<List>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  [[nodiscard]] Subscription Add(Handler handler) {
    const std::uint64_t id = ++list_->nextId;
    list_->entries.push_back({id, std::make_unique<Handler>(std::move(handler))});
    return Subscription(list_, id);
  }

  // Drops every handler; their subscriptions become inert.
  void RemoveAll() {
    list_->RemoveIf([](const Entry&) { return true; });
  }

  void Invoke(Args... args) const {
    if (list_->entries.empty()) return;
    // Handlers removed meanwhile stay in the list, marked, until the outermost dispatch ends:
    // each runs while it is being removed, and this dispatch reaches exactly the handlers
    // present when it started. The list itself outlives the event if a handler drops it.
    const std::shared_ptr<List> list = list_;
    const std::size_t count = list->entries.size();
    const std::uint64_t started = list->removals;
    struct Dispatch {
      List& list;
      explicit Dispatch(List& l) : list(l) { ++list.dispatching; }
      ~Dispatch() {
        if (--list.dispatching == 0 && list.removed != 0) list.Sweep();
      }
    } dispatch(*list);
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& entry = list->entries[i];
      // Removed before this dispatch began (by an outer one still running): not present.
      if (entry.removedAt != 0 && entry.removedAt <= started) continue;
      (*entry.handler)(args...);
    }
  }

  std::size_t size() const { return list_->entries.size() - list_->removed; }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    // Its own allocation, so that a handler running stays put when the list grows.
    std::unique_ptr<Handler> handler;
    std::uint64_t removedAt = 0;  // the list's removal count when removed; 0 while present
  };
  struct List final : detail::HandlerListBase {
    std::vector<Entry> entries;
    std::uint64_t nextId = 0;
    int dispatching = 0;
    std::size_t removed = 0;     // entries marked, waiting for the dispatch to end
    std::uint64_t removals = 0;  // removals made during dispatches, ever

    template <class Pred>
    void RemoveIf(Pred pred) {
      if (dispatching == 0) {
        std::erase_if(entries, pred);
        return;
      }
      for (Entry& entry : entries) {
        if (entry.removedAt == 0 && pred(entry)) {
          entry.removedAt = ++removals;
          ++removed;
        }
      }
    }
    void Sweep() {
      std::erase_if(entries, [](const Entry& e) { return e.removedAt != 0; });
      removed = 0;
    }
    void Remove(std::uint64_t id) override {
      RemoveIf([id](const Entry& e) { return e.id == id; });
    }
    bool Contains(std::uint64_t id) const override {
      return std::any_of(entries.begin(), entries.end(),
                         [id](const Entry& e) { return e.id == id && e.removedAt == 0; });
    }
  };
  std::shared_ptr<List> list_;
};

}  // namespace engine
