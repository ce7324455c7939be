#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "platform/storage/storage.h"

namespace platform {

// Storage on the desktop file system, rooted at one folder (created on the first write).
// Replace writes a temporary file beside the target (".<name>.tmp-XXXXXX"), flushes it to the
// disk, renames it over the target and flushes the folder, so a crash leaves the old or the new
// file, never a mix; a temporary file that a crash left behind goes at the next start-up.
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
  Status CheckWritable() override;
  bool knownUnwritable() const override { return knownUnwritable_; }
  int failedReplaceCount() const override { return failedReplaceCount_; }

  // Removes the temporary files that interrupted writes of this storage left in the folder and
  // below it (only names of the form Replace makes; never a link) and returns how many went.
  // Meant for start-up, before anything of this run writes.
  int RemoveStaleTemporaryFiles();
  // Probes the folder now, as CheckWritable does; the next CheckWritable answers from this
  // probe at once. The desktop start-up probes on its loading thread, so that the probe's disk
  // sync is not waited for on the main thread before the first frame.
  void ProbeAhead();

 private:
  Status ReplaceFile(std::string_view name, std::string_view content);
  Status Probe();

  std::filesystem::path root_;
  // Replace may run on the save writer's thread while the main thread writes other files.
  std::atomic<int> failedReplaceCount_ = 0;
  std::atomic<bool> knownUnwritable_ = false;
  std::optional<Status> probedAhead_;
};

}  // namespace platform
