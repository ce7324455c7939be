#pragma once

#include <map>
#include <string>

#include "platform/storage/storage.h"

namespace platform {

// Storage in memory for tests, with the same name rules as the real one. Writes can be made to
// fail: a failed Replace leaves the old content, as an interrupted atomic replace does on disk.
class FakeStorage final : public Storage {
 public:
  Result<std::string> Read(std::string_view name) override;
  Status Replace(std::string_view name, std::string_view content) override;
  Status Append(std::string_view name, std::string_view content) override;
  Status Delete(std::string_view name) override;
  bool Exists(std::string_view name) override;
  Result<std::string> MoveAside(std::string_view name) override;
  // Fails while every write fails (FailAllWrites); counts as no write.
  Status CheckWritable() override;
  bool knownUnwritable() const override { return knownUnwritable_; }
  int failedReplaceCount() const override { return failedReplaceCount_; }

  // The next `count` writes (Replace, Append, Delete, MoveAside) fail with ErrorCode::Io.
  void FailNextWrites(int count = 1) { failNextWrites_ = count; }
  // Every write fails until this is called with false (a full or read-only disk).
  void FailAllWrites(bool fail) { failAllWrites_ = fail; }
  // Reads of any file fail with ErrorCode::Io (an unreadable disk) while set.
  void FailReads(bool fail) { failReads_ = fail; }

  // Writes that succeeded, per kind, so tests can count file writes of an operation.
  int replaceCount() const { return replaceCount_; }
  int appendCount() const { return appendCount_; }
  // Every file by name; tests may plant or inspect content directly.
  std::map<std::string, std::string, std::less<>>& files() { return files_; }

 private:
  Status WriteAllowed(std::string_view name);

  std::map<std::string, std::string, std::less<>> files_;
  int failNextWrites_ = 0;
  bool failAllWrites_ = false;
  bool failReads_ = false;
  int replaceCount_ = 0;
  int failedReplaceCount_ = 0;
  bool knownUnwritable_ = false;
  int appendCount_ = 0;
};

}  // namespace platform
