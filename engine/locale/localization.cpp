/*
 * Serves texts from one string table in a switchable locale, falling back to the default locale
 * and then to the key itself, and tells subscribers when the selection changes.
 */
#include "engine/locale/localization.h"

#include "engine/core/log.h"

namespace engine {

// selected_ points into this object's own table_, so the lookup uses the member, already
// initialised, and not the moved-from parameter.
Localization::Localization(LocaleTable table)
    : table_(std::move(table)), selected_(table_.FindLocale(table_.defaultLocale())) {}

std::unique_ptr<Localization> Localization::Load(const std::string& path, std::string& error) {
  auto table = LocaleTable::Load(path, error);
  if (!table) return nullptr;
  return std::make_unique<Localization>(std::move(*table));
}

bool Localization::SelectLocale(std::string_view code) {
  const LocaleInfo* locale = table_.FindLocale(code);
  if (locale == nullptr) return false;
  if (locale == selected_) return true;
  // Set before the event is raised, so a handler that calls Lookup already gets the new locale's
  // texts.
  selected_ = locale;
  changed_.Invoke(*selected_);
  return true;
}

Subscription Localization::SubscribeLocaleChanged(std::function<void(const LocaleInfo&)> handler) {
  return changed_.Add(std::move(handler));
}

std::string Localization::Lookup(std::string_view key) const {
  // An empty text counts as untranslated, so a half-filled column still shows something.
  const std::string* text = table_.Find(key, selected_->code);
  if (text == nullptr || text->empty()) text = table_.Find(key, table_.defaultLocale());
  if (text != nullptr) return *text;
  // insert reports whether the key was new, which limits the warning to the first miss.
  if (reportedMissing_.insert(std::string(key)).second) {
    Log::Warning("table \"{}\" has no key \"{}\"", table_.name(), key);
  }
  return std::string(key);
}

std::string Localization::Format(std::string_view key, std::span<const FormatArg> args) const {
  return FormatComposite(Lookup(key), args);
}

}  // namespace engine
