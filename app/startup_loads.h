#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "app/desktop_services.h"
#include "engine/locale/localization.h"
#include "engine/text/text_renderer.h"

namespace app {

// What the start-up reads before the first scene and none of which needs the window: the
// configuration with the data folder (the desktop services), the fonts and the string table.
// They load on a thread of their own while the main thread opens the window, the platform's
// longest start-up step (its GL driver loads and links itself); Take() waits for them.
class StartupLoads {
 public:
  struct Loaded {
    std::unique_ptr<DesktopServices> desktop;
    std::unique_ptr<engine::TextRenderer> text;
    std::unique_ptr<engine::Localization> strings;
    // Why the game cannot start: the first of the three that failed, in that order (the rest
    // are not tried), as loading them one by one would report it.
    std::string error;
  };

  // Starts loading at once. `stringTable` is the string table's file.
  StartupLoads(std::string dataDirOption, std::filesystem::path configFolder,
               std::filesystem::path stringTable);

  // Waits for the loads and hands them over; once only.
  Loaded Take();

 private:
  // A future of std::async: destroying it untaken waits for the loads too.
  std::future<Loaded> loading_;
};

}  // namespace app
