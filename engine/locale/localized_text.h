#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/event.h"
#include "engine/locale/invariant_format.h"

namespace engine {

class Localization;
struct LocaleInfo;

// A text bound to a key of the string table, with arguments, that refreshes itself when the
// locale changes: it hands its text to a sink (a label's SetText) on Refresh, on SetKey and
// after every locale change. Movable, not copyable; dropping it ends the binding. If the
// service goes away first the binding goes quiet and the last text stays.
class LocalizedText {
 public:
  using Sink = std::function<void(const std::string& text)>;

  LocalizedText();
  LocalizedText(LocalizedText&&) noexcept;
  LocalizedText& operator=(LocalizedText&&) noexcept;
  LocalizedText(const LocalizedText&) = delete;
  LocalizedText& operator=(const LocalizedText&) = delete;
  ~LocalizedText();

  // Binds to the service (replacing an earlier binding) and refreshes if a key is set.
  void Bind(Localization& service, Sink sink);
  void Unbind();
  bool bound() const;

  // Sets the key and refreshes when bound.
  void SetKey(std::string key);
  const std::string& key() const;
  // Arguments take effect at the next refresh (explicit or on a locale change).
  void SetArguments(std::vector<FormatArg> args);
  void ClearArguments();
  const std::vector<FormatArg>& arguments() const;

  // Formats the text in the selected locale now and hands it to the sink. Without a key or a
  // service it does nothing.
  void Refresh();
  // The last text handed to the sink.
  const std::string& text() const;

 private:
  struct State;
  // Heap state so that the change handler's pointer stays valid when this value moves.
  std::unique_ptr<State> state_;
  // Declared after the state: it is dropped first, so no handler runs on a dead state.
  Subscription subscription_;
};

}  // namespace engine
