#include "platform/storage/file_storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// Enough for any real history of damaged files; stops a loop on a folder we cannot write.
constexpr int kMaxMoveAsideAttempts = 10000;

std::string Describe(int error) {
  return std::generic_category().message(error);
}

// ENOTDIR: a part of the path is a file, so no file of that name can exist either (a data
// folder given as a path below a file); it is not a damaged file to move aside.
Error IoError(std::string_view what, const std::filesystem::path& path, int error) {
  return Error{error == ENOENT || error == ENOTDIR ? ErrorCode::NotFound : ErrorCode::Io,
               fmt::format("{} {}: {}", what, path.string(), Describe(error))};
}

// Closes the descriptor when it goes out of scope (errors of a read-only close do not matter).
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error, which for a written file may be a late write error.
  int Close() {
    int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes everything, retrying interrupted and short writes; returns 0 or the errno.
int WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Makes a rename inside `folder` durable.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// Renames without ever replacing an existing file; returns 0, EEXIST or another errno.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  int error = errno;
  if (error != EINVAL && error != ENOSYS) return error;
  // The file system cannot rename without replacing: a hard link fails on an existing target
  // just the same, then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) return errno;
  return 0;
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path root) : root_(std::move(root)) {}

Result<std::string> FileStorage::Read(std::string_view name) {
  if (Status valid = ValidateStorageName(name); !valid) return valid.error();
  std::filesystem::path path = root_ / name;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return IoError("cannot open", path, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return IoError("cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) return IoError("cannot read", path, EISDIR);
  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return IoError("cannot read", path, errno);
    }
    if (count == 0) break;
    content.append(buffer, static_cast<std::size_t>(count));
  }
  return content;
}

Status FileStorage::Replace(std::string_view name, std::string_view content) {
  Status replaced = ReplaceFile(name, content);
  if (replaced) {
    knownUnwritable_ = false;
  } else {
    ++failedReplaceCount_;
  }
  return replaced;
}

Status FileStorage::ReplaceFile(std::string_view name, std::string_view content) {
  if (Status valid = ValidateStorageName(name); !valid) return valid;
  std::filesystem::path path = root_ / name;
  std::filesystem::path folder = path.parent_path();
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) return IoError("cannot create folder", folder, made.value());

  // The temporary file sits in the same folder so that the rename stays on one file system.
  std::string temporary = folder / TemporaryFilePattern(path.filename().string());
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return IoError("cannot create a temporary file in", folder, errno);

  auto fail = [&](std::string_view what, int error) -> Status {
    ::unlink(temporary.c_str());
    return IoError(what, path, error);
  };
  if (int error = WriteAll(fd.get(), content)) return fail("cannot write", error);
  if (::fsync(fd.get()) != 0) return fail("cannot flush", errno);
  if (int error = fd.Close()) return fail("cannot write", error);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace", errno);
  SyncFolder(folder);
  return Status::Ok();
}

Status FileStorage::Append(std::string_view name, std::string_view content) {
  if (Status valid = ValidateStorageName(name); !valid) return valid;
  std::filesystem::path path = root_ / name;
  std::error_code made;
  std::filesystem::create_directories(path.parent_path(), made);
  if (made) return IoError("cannot create folder", path.parent_path(), made.value());
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  if (fd.get() < 0) return IoError("cannot open", path, errno);
  if (int error = WriteAll(fd.get(), content)) return IoError("cannot append to", path, error);
  if (int error = fd.Close()) return IoError("cannot append to", path, error);
  knownUnwritable_ = false;
  return Status::Ok();
}

Status FileStorage::Delete(std::string_view name) {
  if (Status valid = ValidateStorageName(name); !valid) return valid;
  std::filesystem::path path = root_ / name;
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return IoError("cannot delete", path, errno);
  return Status::Ok();
}

bool FileStorage::Exists(std::string_view name) {
  if (!ValidateStorageName(name)) return false;
  struct stat info {};
  return ::lstat((root_ / name).c_str(), &info) == 0;
}

Result<std::string> FileStorage::MoveAside(std::string_view name) {
  if (Status valid = ValidateStorageName(name); !valid) return valid.error();
  std::filesystem::path path = root_ / name;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return IoError("cannot move aside", path, errno);
  for (int attempt = 1; attempt <= kMaxMoveAsideAttempts; ++attempt) {
    std::string aside = DamagedName(name, attempt);
    int error = RenameNoReplace(path, root_ / aside);
    if (error == 0) {
      SyncFolder(path.parent_path());
      return aside;
    }
    if (error != EEXIST) return IoError("cannot move aside", path, error);
  }
  return Error{ErrorCode::Io, fmt::format("cannot move aside {}: {} damaged copies already exist",
                                          path.string(), kMaxMoveAsideAttempts)};
}

void FileStorage::ProbeAhead() {
  probedAhead_ = Probe();
}

Status FileStorage::CheckWritable() {
  Status checked = probedAhead_ ? *std::exchange(probedAhead_, std::nullopt) : Probe();
  knownUnwritable_ = !checked.ok();
  return checked;
}

Status FileStorage::Probe() {
  std::error_code made;
  std::filesystem::create_directories(root_, made);
  if (made) return IoError("cannot create the data folder", root_, made.value());
  // Named like a temporary file, so that a probe a crash left behind goes at the next start.
  std::string probe = root_ / TemporaryFilePattern("write-probe");
  FileDescriptor fd(::mkostemp(probe.data(), O_CLOEXEC));
  if (fd.get() < 0) return IoError("cannot create a file in", root_, errno);
  int error = WriteAll(fd.get(), "probe");
  if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
  if (error == 0) error = fd.Close();
  ::unlink(probe.c_str());
  if (error != 0) return IoError("cannot write a file in", root_, error);
  return Status::Ok();
}

int FileStorage::RemoveStaleTemporaryFiles() {
  std::error_code failed;
  std::filesystem::recursive_directory_iterator it(root_, failed);
  int removed = 0;
  // Errors (a folder that does not exist yet, one we may not list) only end the sweep early.
  for (; !failed && it != std::filesystem::recursive_directory_iterator(); it.increment(failed)) {
    const std::filesystem::directory_entry& entry = *it;
    if (!IsTemporaryFileName(entry.path().filename().string())) continue;
    // symlink_status: a link is never followed, and never taken for one of ours.
    if (!std::filesystem::is_regular_file(entry.symlink_status(failed))) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace platform
