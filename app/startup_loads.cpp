/*
 * Loads the desktop services, the fonts and the string table in turn on a worker thread, each step
 * running only if the one before gave an object. The future carries the result, or an exception
 * thrown on the way, to the caller of Take().
 */
#include "app/startup_loads.h"

#include <utility>

namespace app {

namespace {

StartupLoads::Loaded Load(const std::string& dataDirOption,
                          const std::filesystem::path& configFolder,
                          const std::filesystem::path& stringTable) {
  StartupLoads::Loaded loaded;
  loaded.desktop = DesktopServices::Create(dataDirOption, configFolder, loaded.error);
  if (loaded.desktop == nullptr) return loaded;
  loaded.text = engine::TextRenderer::Create(loaded.error);
  if (loaded.text == nullptr) return loaded;
  loaded.strings = engine::Localization::Load(stringTable.string(), loaded.error);
  return loaded;
}

}  // namespace

// The launch policy is explicit because the default one may put the work off until get(), which
// would then run it on the main thread.
StartupLoads::StartupLoads(std::string dataDirOption, std::filesystem::path configFolder,
                           std::filesystem::path stringTable)
    : loading_(std::async(std::launch::async, Load, std::move(dataDirOption),
                          std::move(configFolder), std::move(stringTable))) {}

StartupLoads::Loaded StartupLoads::Take() {
  return loading_.get();
}

}  // namespace app
