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
// a dispatch run from the next one.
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
    list_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Subscription(list_, id);
  }

  // Drops every handler; their subscriptions become inert.
  void RemoveAll() { list_->entries.clear(); }

  void Invoke(Args... args) const {
    if (list_->entries.empty()) return;
    // The snapshot keeps each handler alive while it runs, even if it removes itself.
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(list_->entries.size());
    for (const auto& entry : list_->entries)
      snapshot.push_back(entry.handler);
    for (const auto& handler : snapshot)
      (*handler)(args...);
  }

  std::size_t size() const { return list_->entries.size(); }
  bool empty() const { return list_->entries.empty(); }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct List final : detail::HandlerListBase {
    std::vector<Entry> entries;
    std::uint64_t nextId = 0;
    void Remove(std::uint64_t id) override {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    bool Contains(std::uint64_t id) const override {
      return std::any_of(entries.begin(), entries.end(),
                         [id](const Entry& e) { return e.id == id; });
    }
  };
  std::shared_ptr<List> list_;
};

}  // namespace engine
