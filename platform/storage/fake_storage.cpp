/*
 * Keeps files in a map and lets a test make reads or writes fail on demand. Replace, Append,
 * Delete and MoveAside pass through WriteAllowed before they change the map, so a simulated
 * failure leaves the files as they were.
 */
#include "platform/storage/fake_storage.h"

#include <fmt/format.h>

namespace platform {

// The name is checked first, so an invalid one does not use up a planned failure. After
// FailNextWrites(2), two writes fail and the third succeeds.
Status FakeStorage::WriteAllowed(std::string_view name) {
  if (Status valid = ValidateStorageName(name); !valid) return valid;
  if (failAllWrites_ || failNextWrites_ > 0) {
    if (failNextWrites_ > 0) --failNextWrites_;
    return Error{ErrorCode::Io, fmt::format("cannot write {}: simulated failure", name)};
  }
  return Status::Ok();
}

Result<std::string> FakeStorage::Read(std::string_view name) {
  if (Status valid = ValidateStorageName(name); !valid) return valid.error();
  if (failReads_)
    return Error{ErrorCode::Io, fmt::format("cannot read {}: simulated failure", name)};
  auto found = files_.find(name);
  if (found == files_.end()) return Error{ErrorCode::NotFound, fmt::format("no file {}", name)};
  return found->second;
}

Status FakeStorage::Replace(std::string_view name, std::string_view content) {
  if (Status allowed = WriteAllowed(name); !allowed) {
    // Also counts a Replace refused for its name.
    ++failedReplaceCount_;
    return allowed;
  }
  files_.insert_or_assign(std::string(name), std::string(content));
  ++replaceCount_;
  knownUnwritable_ = false;
  return Status::Ok();
}

Status FakeStorage::Append(std::string_view name, std::string_view content) {
  if (Status allowed = WriteAllowed(name); !allowed) return allowed;
  files_[std::string(name)].append(content);
  ++appendCount_;
  knownUnwritable_ = false;
  return Status::Ok();
}

Status FakeStorage::Delete(std::string_view name) {
  if (Status allowed = WriteAllowed(name); !allowed) return allowed;
  // Deleting a missing file succeeds, as long as the write is allowed.
  if (auto found = files_.find(name); found != files_.end()) files_.erase(found);
  return Status::Ok();
}

bool FakeStorage::Exists(std::string_view name) {
  return ValidateStorageName(name) && files_.find(name) != files_.end();
}

Result<std::string> FakeStorage::MoveAside(std::string_view name) {
  if (Status valid = ValidateStorageName(name); !valid) return valid.error();
  auto found = files_.find(name);
  if (found == files_.end()) return Error{ErrorCode::NotFound, fmt::format("no file {}", name)};
  // Asked only once the file is known to exist, so a missing file uses up no planned failure.
  if (Status allowed = WriteAllowed(name); !allowed) return allowed.error();
  for (int attempt = 1;; ++attempt) {
    std::string aside = DamagedName(name, attempt);
    // A taken name is passed over, so earlier damaged copies are kept.
    if (files_.find(aside) != files_.end()) continue;
    // The content must be moved out before erase makes `found` invalid.
    std::string content = std::move(found->second);
    files_.erase(found);
    files_.emplace(aside, std::move(content));
    return aside;
  }
}

Status FakeStorage::CheckWritable() {
  // Looks only at failAllWrites_; failures planned with FailNextWrites stay in place for real
  // writes.
  knownUnwritable_ = failAllWrites_;
  if (failAllWrites_) return Error{ErrorCode::Io, "the fake data folder: simulated read-only disk"};
  return Status::Ok();
}

}  // namespace platform
