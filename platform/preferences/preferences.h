#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/common/result.h"

namespace platform {

// A string key-value store that outlives the run. Changes are kept in memory until Flush writes
// them out; a run that ends without Flush may lose them.
class Preferences {
 public:
  virtual ~Preferences() = default;

  // The value stored under `key`, or nullopt.
  virtual std::optional<std::string> Find(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes every change so far to permanent storage.
  virtual Status Flush() = 0;

  // The value stored under `key`, or `fallback`.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    std::optional<std::string> value = Find(key);
    return value ? *value : std::string(fallback);
  }
  bool HasKey(std::string_view key) const { return Find(key).has_value(); }
};

}  // namespace platform
