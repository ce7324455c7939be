/*
 * Keeps the key, arguments and last text in a heap-held State that the locale-change handler
 * shares with the public methods. Bind stores the service and sink, subscribes, then refreshes;
 * later refreshes come from SetKey, Refresh or the handler, and each ends in State::Refresh.
 */
#include "engine/locale/localized_text.h"

#include "engine/locale/localization.h"

#include <utility>

namespace engine {

struct LocalizedText::State {
  Localization* service = nullptr;
  Sink sink;
  std::string key;
  std::vector<FormatArg> args;
  std::string text;

  void Refresh() {
    if (service == nullptr || key.empty()) return;
    text = args.empty() ? service->Lookup(key) : service->Format(key, args);
    // The text is stored before the call, so text() is current even with no sink.
    if (sink) sink(text);
  }
};

LocalizedText::LocalizedText() : state_(std::make_unique<State>()) {}
// A moved-from text is left empty and unbound, still safe to use.
LocalizedText::LocalizedText(LocalizedText&& other) noexcept
    : state_(std::exchange(other.state_, std::make_unique<State>())),
      subscription_(std::move(other.subscription_)) {}
LocalizedText& LocalizedText::operator=(LocalizedText&& other) noexcept {
  if (this != &other) {
    // The old handler refers to the old State, so it is dropped before the next line frees that
    // State.
    subscription_.Reset();
    state_ = std::exchange(other.state_, std::make_unique<State>());
    subscription_ = std::move(other.subscription_);
  }
  return *this;
}
LocalizedText::~LocalizedText() = default;

void LocalizedText::Bind(Localization& service, Sink sink) {
  State& state = *state_;
  state.service = &service;
  state.sink = std::move(sink);
  subscription_ = service.SubscribeLocaleChanged([&state](const LocaleInfo&) { state.Refresh(); });
  state.Refresh();
}

void LocalizedText::Unbind() {
  subscription_.Reset();
  // The key, arguments and last text stay, so a later Bind shows the key again.
  state_->service = nullptr;
  state_->sink = nullptr;
}

bool LocalizedText::bound() const {
  // An inactive subscription means the service has been destroyed.
  return state_->service != nullptr && subscription_.active();
}

void LocalizedText::SetKey(std::string key) {
  state_->key = std::move(key);
  Refresh();
}

const std::string& LocalizedText::key() const {
  return state_->key;
}

void LocalizedText::SetArguments(std::vector<FormatArg> args) {
  state_->args = std::move(args);
}

void LocalizedText::ClearArguments() {
  state_->args.clear();
}

const std::vector<FormatArg>& LocalizedText::arguments() const {
  return state_->args;
}

void LocalizedText::Refresh() {
  // State::Refresh checks its service pointer only for null, and a destroyed service does not
  // clear it, so this test comes first.
  if (!bound()) return;
  state_->Refresh();
}

const std::string& LocalizedText::text() const {
  return state_->text;
}

}  // namespace engine
