#pragma once

#include <string>
#include <string_view>

#include "platform/common/result.h"

namespace platform {

// The app's private data folder. Every name is relative to that folder ("userData2.json",
// "logs/analytics.log"); a name that is empty, absolute, or has an empty, "." or ".." part is
// refused with ErrorCode::InvalidName, so nothing outside the folder is ever touched.
// Expected failures come back as results; nothing here throws.
class Storage {
 public:
  virtual ~Storage() = default;

  // The whole content of the file; NotFound when there is none.
  virtual Result<std::string> Read(std::string_view name) = 0;
  // Replaces the whole file atomically: afterwards the file holds either its old content or all
  // of `content`, even if the process dies or the write fails part-way.
  virtual Status Replace(std::string_view name, std::string_view content) = 0;
  // Adds `content` at the end of the file, creating it if needed. Not atomic (meant for logs).
  virtual Status Append(std::string_view name, std::string_view content) = 0;
  // Removes the file. A file that is already absent is success: the aim is that it is gone.
  virtual Status Delete(std::string_view name) = 0;
  // Whether a file of that name exists; false for a refused name.
  virtual bool Exists(std::string_view name) = 0;
  // Renames a damaged file to "<name>.damaged-<n>" with the first n from 1 that names no file,
  // never overwriting an earlier one, and returns the new name. NotFound when there is no file.
  virtual Result<std::string> MoveAside(std::string_view name) = 0;
  // Whether files can be written here at all: makes the folder if needed, then creates, writes
  // and removes a probe file. The error names the folder and why (meant for start-up).
  virtual Status CheckWritable() = 0;
  // True from a failed CheckWritable until a write succeeds: writers that fail meanwhile need
  // not report it again (it was said at start-up).
  virtual bool knownUnwritable() const = 0;
  // How many Replace calls have failed so far: the saves that did not reach the disk.
  virtual int failedReplaceCount() const = 0;
};

// Checks that `name` stays inside the data folder: relative, parts separated by "/", no part
// empty, "." or "..", no backslash (a separator elsewhere) and no NUL.
Status ValidateStorageName(std::string_view name);

// The name MoveAside tries for attempt n: "<name>.damaged-<n>".
std::string DamagedName(std::string_view name, int attempt);

// Whether a file name (no folder) has the form of a storage's temporary file:
// "." + the target's name + ".tmp-" + six letters or digits.
bool IsTemporaryFileName(std::string_view fileName);
// The pattern a temporary file for `fileName` is made from (mkstemp's "XXXXXX" at the end).
std::string TemporaryFilePattern(std::string_view fileName);

}  // namespace platform
