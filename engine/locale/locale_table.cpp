/*
 * Builds a string table from JSON, checking it as it goes, and answers lookups by key and locale.
 * Parse reads the name, the locales and the default locale before the entries, because AddEntries
 * checks each text against those. Load parses the main file first and then feeds further files
 * through the same AddEntries, so they obey the same rules and share one key space. The first
 * broken rule ends the work with an error message, and the partly filled table is dropped.
 */
#include "engine/locale/locale_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;

// JSON pointer segment: "~" and "/" escaped as the pointer syntax asks.
std::string Segment(std::string_view key) {
  // Escaping in a single pass keeps the "~" of an inserted "~1" from being escaped again: "a/b~c"
  // becomes "a~1b~0c".
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// A broken rule and the JSON path where it was found; an empty path means the root and is printed
// as "/".
struct Failure {
  std::string path;
  std::string rule;
};

}  // namespace

std::optional<LocaleTable> LocaleTable::Parse(std::string_view text, std::string_view fileName,
                                              std::string& error) {
  // With exceptions off, bad JSON yields a discarded value, which has to be ruled out before
  // anything is read from root.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto fail = [&](const Failure& f) {
    error = fmt::format("{}: {}: {}", fileName, f.path.empty() ? "/" : f.path, f.rule);
    return std::nullopt;
  };
  if (root.is_discarded()) return fail({"", "not valid JSON"});
  if (!root.is_object()) return fail({"", "must be an object"});

  LocaleTable table;
  const auto name = root.find("name");
  // The order of these tests matters: get<std::string>() throws on a value that is not a string,
  // so is_string() must come first.
  if (name == root.end() || !name->is_string() || name->get<std::string>().empty()) {
    return fail({"/name", "must be a non-empty string"});
  }
  table.name_ = name->get<std::string>();

  const auto locales = root.find("locales");
  if (locales == root.end() || !locales->is_array() || locales->empty()) {
    return fail({"/locales", "must be a non-empty array"});
  }
  std::set<std::string, std::less<>> codes;
  for (std::size_t i = 0; i < locales->size(); ++i) {
    const json& entry = (*locales)[i];
    const std::string path = fmt::format("/locales/{}", i);
    if (!entry.is_object()) return fail({path, "must be an object"});
    LocaleInfo info;
    const auto code = entry.find("code");
    if (code == entry.end() || !code->is_string() || code->get<std::string>().empty()) {
      return fail({path + "/code", "must be a non-empty string"});
    }
    info.code = code->get<std::string>();
    if (!codes.insert(info.code).second) {
      return fail({path + "/code", fmt::format("locale \"{}\" is listed twice", info.code)});
    }
    const auto nativeName = entry.find("name");
    if (nativeName == entry.end() || !nativeName->is_string()) {
      return fail({path + "/name", "must be a string"});
    }
    info.nativeName = nativeName->get<std::string>();
    // This member is optional and a missing one means false, but a value of another type is an
    // error.
    if (const auto rtl = entry.find("rightToLeft"); rtl != entry.end()) {
      if (!rtl->is_boolean()) return fail({path + "/rightToLeft", "must be true or false"});
      info.rightToLeft = rtl->get<bool>();
    }
    table.locales_.push_back(std::move(info));
  }

  const auto defaultLocale = root.find("defaultLocale");
  if (defaultLocale == root.end() || !defaultLocale->is_string() ||
      !codes.contains(defaultLocale->get<std::string>())) {
    return fail({"/defaultLocale", "must be one of the listed locale codes"});
  }
  table.defaultLocale_ = defaultLocale->get<std::string>();

  // Must come last: AddEntries looks up codes in locales_ and requires a text for defaultLocale_,
  // so both have to be filled by now.
  if (!table.AddEntries(root, fileName, error)) return std::nullopt;
  return table;
}

// Adds to what the table already holds and stops at the first error without undoing earlier
// insertions. Callers must therefore discard the table when it returns false, as Parse and Load
// do.
bool LocaleTable::AddEntries(const json& root, std::string_view fileName, std::string& error) {
  const auto fail = [&](const Failure& f) {
    error = fmt::format("{}: {}: {}", fileName, f.path.empty() ? "/" : f.path, f.rule);
    return false;
  };
  const auto entries = root.find("entries");
  if (entries == root.end() || !entries->is_object()) {
    return fail({"/entries", "must be an object of keys"});
  }
  for (const auto& [key, texts] : entries->items()) {
    const std::string path = "/entries/" + Segment(key);
    if (!texts.is_object()) return fail({path, "must be an object of texts by locale code"});
    // A parsed JSON object holds each key once, so a hit here comes from an earlier call, that is,
    // from another file.
    if (entries_.contains(key)) return fail({path, "this key is already defined in the table"});
    auto& byLocale = entries_[key];
    for (const auto& [locale, value] : texts.items()) {
      const std::string textPath = path + "/" + Segment(locale);
      if (FindLocale(locale) == nullptr) {
        return fail({textPath, fmt::format("\"{}\" is not a listed locale code", locale)});
      }
      if (!value.is_string()) return fail({textPath, "must be a string"});
      byLocale.emplace(locale, value.get<std::string>());
    }
    // This guarantees that a lookup in the default locale finds a text for each key of a loaded
    // table. Only presence is checked; an empty string passes.
    if (!byLocale.contains(defaultLocale_)) {
      return fail({path, fmt::format("needs a text in the default locale \"{}\"", defaultLocale_)});
    }
  }
  return true;
}

namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = fmt::format("{}: cannot be read", path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file inserts nothing and gives an empty string, which the JSON parse then rejects.
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::optional<LocaleTable> LocaleTable::Load(const std::string& path, std::string& error) {
  const auto text = ReadWholeFile(path, error);
  if (!text) return std::nullopt;
  auto table = Parse(*text, path, error);
  if (!table) return std::nullopt;

  // Further entries live in a folder named after the table file ("Localization/" beside
  // "Localization.json"), one file per screen group, read in name order so a duplicate key is
  // always reported against the same file.
  std::filesystem::path folder(path);
  folder.replace_extension();
  std::error_code ec;
  // The folder is optional; without one the main file is the whole table.
  if (!std::filesystem::is_directory(folder, ec)) return table;
  std::vector<std::filesystem::path> parts;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") parts.push_back(entry.path());
  }
  // If the folder cannot be opened, the iterator starts at its end and the loop collects nothing,
  // so the error code must be checked before the list is used.
  if (ec) {
    error = fmt::format("{}: cannot be listed: {}", folder.string(), ec.message());
    return std::nullopt;
  }
  std::sort(parts.begin(), parts.end());
  for (const auto& part : parts) {
    const auto partText = ReadWholeFile(part, error);
    if (!partText) return std::nullopt;
    const json root = json::parse(*partText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
      error = fmt::format("{}: /: must be a JSON object", part.string());
      return std::nullopt;
    }
    // Only "entries" is read from these files, so they can use the main file's locales but not add
    // any.
    if (!table->AddEntries(root, part.string(), error)) return std::nullopt;
  }
  return table;
}

// Compares codes exactly, case included. The pointer refers to an element of locales_ and lives
// only as long as that element.
const LocaleInfo* LocaleTable::FindLocale(std::string_view code) const {
  for (const LocaleInfo& info : locales_) {
    if (info.code == code) return &info;
  }
  return nullptr;
}

// A present but empty text returns a pointer to an empty string, not null, so callers can tell the
// two apart.
const std::string* LocaleTable::Find(std::string_view key, std::string_view locale) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return nullptr;
  const auto text = entry->second.find(locale);
  return text == entry->second.end() ? nullptr : &text->second;
}

// The keys come out sorted, as the map keeps them.
std::vector<std::string> LocaleTable::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [key, texts] : entries_)
    out.push_back(key);
  return out;
}

}  // namespace engine
