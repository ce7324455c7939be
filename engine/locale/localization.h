#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/event/event.h"
#include "engine/locale/invariant_format.h"
#include "engine/locale/locale_table.h"

namespace engine {

// The localisation service: one string table, the locales it offers and the selected one.
// Added to the world as a module (World::AddSystem) so components reach it through
// World::GetSystem<Localization>(). Everything is loaded when it is constructed: the locale
// list is ready at once.
class Localization : public System {
 public:
  // The table's own name ("Localization"), as the game's texts refer to it.
  static constexpr std::string_view kTableName = "Localization";
  // Where the table lives under the source tree's assets.
  static constexpr std::string_view kTablePath = "assets/locale/Localization.json";

  // Starts on the table's default locale.
  explicit Localization(LocaleTable table);
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;
  // Loads the table at path; null with `error` set (file, JSON path, rule) on failure.
  static std::unique_ptr<Localization> Load(const std::string& path, std::string& error);

  const LocaleTable& table() const { return table_; }
  // The offered locales, in the table's order.
  const std::vector<LocaleInfo>& availableLocales() const { return table_.locales(); }
  bool HasLocale(std::string_view code) const { return table_.FindLocale(code) != nullptr; }

  const LocaleInfo& selectedLocale() const { return *selected_; }
  // Selects a listed locale and raises the change event if it differs from the current one.
  // An unlisted code changes nothing and returns false.
  bool SelectLocale(std::string_view code);

  // Runs handler(locale) after every change of the selected locale, until the subscription
  // is dropped.
  [[nodiscard]] Subscription SubscribeLocaleChanged(std::function<void(const LocaleInfo&)> handler);

  // The key's text in the selected locale, else in the default locale; an unknown key reads
  // as the key itself and is logged once per key.
  std::string Lookup(std::string_view key) const;
  // Lookup, then composite formatting with args ({0}, {1:D2}, ...).
  std::string Format(std::string_view key, std::span<const FormatArg> args) const;

 private:
  LocaleTable table_;
  const LocaleInfo* selected_;
  Event<const LocaleInfo&> changed_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
