#pragma once

#include <map>
#include <string>

#include "platform/common/log_sink.h"
#include "platform/preferences/preferences.h"

namespace platform {

class Storage;

// Preferences kept as one JSON object of strings in a file of the data folder. The file is read
// once at construction; a file that cannot be read or parsed is moved aside (kept for a person
// to look at) and the store starts empty, so the next Flush cannot overwrite it.
class FilePreferences final : public Preferences {
 public:
  static constexpr std::string_view kDefaultFileName = "preferences.json";

  // `storage` must outlive this object.
  explicit FilePreferences(Storage& storage, std::string fileName = std::string(kDefaultFileName),
                           LogSink log = StandardErrorSink());

  std::optional<std::string> Find(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  Status Flush() override;

 private:
  void Load();

  Storage* storage_;
  std::string fileName_;
  LogSink log_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
