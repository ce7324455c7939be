#include "platform/storage/storage.h"

#include <fmt/format.h>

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

}  // namespace platform
