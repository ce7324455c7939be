#pragma once

#include <filesystem>

#include "platform/storage/storage.h"

namespace platform {

// Storage on the desktop file system, rooted at one folder (created on the first write).
// Replace writes a temporary file beside the target, flushes it to the disk, renames it over the
// target and flushes the folder, so a crash leaves the old or the new file, never a mix.
class FileStorage final : public Storage {
 public:
  explicit FileStorage(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  Result<std::string> Read(std::string_view name) override;
  Status Replace(std::string_view name, std::string_view content) override;
  Status Append(std::string_view name, std::string_view content) override;
  Status Delete(std::string_view name) override;
  bool Exists(std::string_view name) override;
  Result<std::string> MoveAside(std::string_view name) override;

 private:
  std::filesystem::path root_;
};

}  // namespace platform
