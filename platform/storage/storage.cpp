/*
 * Pure string work on storage names: it vets a name before it is used as a path, builds the names
 * for damaged and temporary files, and recognises the temporary ones again. The pattern builder
 * and the recogniser share one infix and one suffix length, so the two stay in step when either
 * constant changes.
 */
#include "platform/storage/storage.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace platform {

Status ValidateStorageName(std::string_view name) {
  auto refuse = [&](std::string_view why) {
    return Error{ErrorCode::InvalidName, fmt::format("refused file name \"{}\": {}", name, why)};
  };
  if (name.empty()) return refuse("empty");
  if (name.front() == '/') return refuse("absolute path");
  if (name.find('\\') != std::string_view::npos) return refuse("backslash");
  if (name.find('\0') != std::string_view::npos) return refuse("NUL character");
  std::size_t start = 0;
  // The loop also runs when start equals the size, which catches a trailing slash: for "logs/"
  // start becomes 5, the part there is empty, and the name is refused.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty()) return refuse("empty path part");
    if (part == "." || part == "..") return refuse("relative path part");
    start = end + 1;
  }
  return Status::Ok();
}

std::string DamagedName(std::string_view name, int attempt) {
  return fmt::format("{}.damaged-{}", name, attempt);
}

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporarySuffixLength = 6;  // mkstemp's "XXXXXX"

}  // namespace

std::string TemporaryFilePattern(std::string_view fileName) {
  return fmt::format(".{}{}{}", fileName, kTemporaryInfix,
                     std::string(kTemporarySuffixLength, 'X'));
}

bool IsTemporaryFileName(std::string_view fileName) {
  // The tail is 5 + 6 = 11 characters, so the shortest name accepted has 13, such as
  // ".a.tmp-Ab12Z9".
  constexpr std::size_t kTail = kTemporaryInfix.size() + kTemporarySuffixLength;
  // "." + at least one character of the target's name + the tail.
  if (fileName.size() < 2 + kTail || fileName.front() != '.') return false;
  const std::string_view tail = fileName.substr(fileName.size() - kTail);
  if (!tail.starts_with(kTemporaryInfix)) return false;
  const std::string_view suffix = tail.substr(kTemporaryInfix.size());
  return std::ranges::all_of(suffix, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

}  // namespace platform
