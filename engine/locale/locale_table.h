#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One locale the game offers: its code ("fa", "zh-CN") and its name in its own language.
struct LocaleInfo {
  std::string code;
  std::string nativeName;
  bool rightToLeft = false;
};

// A string table: texts by key and locale code, read from JSON (format in docs/architecture.md,
// "Interface, text, localisation and audio"). Immutable once parsed.
class LocaleTable {
 public:
  // Parses the table; on failure returns nothing and sets `error` to a message that names
  // `fileName`, the JSON path and the rule broken.
  static std::optional<LocaleTable> Parse(std::string_view json, std::string_view fileName,
                                          std::string& error);
  // Reads and parses a file, then adds the entries of every "*.json" in the folder named after
  // it ("Localization/" beside "Localization.json"), each an object with "entries" only; a key
  // defined twice is an error. The error also covers a file that cannot be read.
  static std::optional<LocaleTable> Load(const std::string& path, std::string& error);

  const std::string& name() const { return name_; }
  // In the order the table lists them (the language menu's order).
  const std::vector<LocaleInfo>& locales() const { return locales_; }
  const std::string& defaultLocale() const { return defaultLocale_; }
  const LocaleInfo* FindLocale(std::string_view code) const;
  bool Contains(std::string_view key) const { return entries_.contains(key); }
  // The text of key in locale; null when the key is unknown or has no text in that locale.
  const std::string* Find(std::string_view key, std::string_view locale) const;
  std::vector<std::string> keys() const;

 private:
  // Adds the "entries" of a parsed JSON object; false with `error` naming fileName, the JSON
  // path and the rule.
  bool AddEntries(const nlohmann::json& root, std::string_view fileName, std::string& error);

  std::string name_;
  std::vector<LocaleInfo> locales_;
  std::string defaultLocale_;
  // key -> locale code -> text
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> entries_;
};

}  // namespace engine
