#pragma once

#include <functional>
#include <utility>

#include "engine/event/event.h"

namespace game {

// A value that announces its changes. Setting an equal value raises nothing; otherwise the
// value is stored, then OnChange runs, then OnValueChange with the stored value. Handlers run
// synchronously in the order they were added; only the owner of the Observer sets it.
template <class T>
class Observer {
 public:
  explicit Observer(T value = T{}) : value_(std::move(value)) {}
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;

  const T& Value() const { return value_; }
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    onChange_.Invoke();
    onValueChange_.Invoke(value_);
  }

  // The handler runs after each change until the subscription is dropped or reset.
  [[nodiscard]] engine::Subscription OnChange(std::function<void()> handler) {
    return onChange_.Add(std::move(handler));
  }
  [[nodiscard]] engine::Subscription OnValueChange(std::function<void(T)> handler) {
    return onValueChange_.Add(std::move(handler));
  }

 private:
  T value_;
  engine::Event<> onChange_;
  engine::Event<T> onValueChange_;
};

}  // namespace game
