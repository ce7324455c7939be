/*
 * Keeps string preferences in a map that is filled from a JSON file at construction and written
 * back whole by Flush. Find, SetString and DeleteKey touch only the map, so a change reaches the
 * file at the next Flush. A file that cannot be used is renamed and reported, and the object is
 * still constructed, with no values.
 */
#include "platform/preferences/file_preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/storage/storage.h"

namespace platform {

FilePreferences::FilePreferences(Storage& storage, std::string fileName, LogSink log)
    : storage_(&storage), fileName_(std::move(fileName)), log_(std::move(log)) {
  if (!log_) log_ = StandardErrorSink();
  // Comes last because Load reads through storage_ and may call log_.
  Load();
}

void FilePreferences::Load() {
  Result<std::string> text = storage_->Read(fileName_);
  // No file yet is the normal first run: nothing to move aside or report.
  if (!text.ok() && text.error().code == ErrorCode::NotFound) return;

  std::string problem;
  if (!text.ok()) {
    problem = text.error().message;
  } else {
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_object()) {
      for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
          values_.emplace(key, value.get<std::string>());
        } else {
          log_(fmt::format("preferences: ignored non-string value of key \"{}\"", key));
        }
      }
      // An object counts as readable even if some values were skipped; those are not in values_,
      // so the next Flush drops them from the file.
      return;
    }
    problem = "not a JSON object";
  }
  Result<std::string> aside = storage_->MoveAside(fileName_);
  log_(fmt::format("preferences: {} unreadable ({}); {}; starting empty", fileName_, problem,
                   aside.ok() ? "moved aside to " + *aside : "could not move it aside"));
}

std::optional<std::string> FilePreferences::Find(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void FilePreferences::DeleteKey(std::string_view key) {
  if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

Status FilePreferences::Flush() {
  // Starts as an explicit object so that an empty store is written as {} and not null, which Load
  // would reject.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_)
    document[key] = value;
  // Replace (not dump's strict mode) so that a value with invalid UTF-8 is still written.
  return storage_->Replace(
      fileName_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace platform
