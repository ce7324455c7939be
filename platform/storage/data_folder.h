#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/common/result.h"

namespace platform {

// The desktop data folder by the XDG rules: "$XDG_DATA_HOME/gatehold" when that variable holds an
// absolute path, else "$HOME/.local/share/gatehold"; Unavailable when neither can be used.
Result<std::filesystem::path> DataFolderFrom(std::optional<std::string_view> xdgDataHome,
                                             std::optional<std::string_view> home);

// The folder to use: `dataDirOption` (the app's --data-dir) when it is not empty, else the
// default read from this process's environment.
Result<std::filesystem::path> ResolveDataFolder(std::string_view dataDirOption);

}  // namespace platform
