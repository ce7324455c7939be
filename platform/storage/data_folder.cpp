/*
 * Picks the data folder from the command-line option, then XDG_DATA_HOME, then HOME. The choice
 * itself takes its inputs as arguments, so it can be tried without changing the environment.
 * Nothing here creates the folder.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>

namespace platform {
namespace {

constexpr std::string_view kAppFolder = "gatehold";

std::optional<std::string_view> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

}  // namespace

Result<std::filesystem::path> DataFolderFrom(std::optional<std::string_view> xdgDataHome,
                                             std::optional<std::string_view> home) {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdgDataHome && !xdgDataHome->empty() && xdgDataHome->front() == '/') {
    // "/data" gives "/data/gatehold".
    return std::filesystem::path(*xdgDataHome) / kAppFolder;
  }
  if (home && !home->empty() && home->front() == '/') {
    return std::filesystem::path(*home) / ".local" / "share" / kAppFolder;
  }
  return Error{ErrorCode::Unavailable,
               "no data folder: neither XDG_DATA_HOME nor HOME is an absolute path; "
               "pass --data-dir"};
}

Result<std::filesystem::path> ResolveDataFolder(std::string_view dataDirOption) {
  // Taken as given: it may be relative, and kAppFolder is not added.
  if (!dataDirOption.empty()) return std::filesystem::path(dataDirOption);
  return DataFolderFrom(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

}  // namespace platform
