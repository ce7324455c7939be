#pragma once

#include <string>
#include <vector>

#include "game/data/config/config_types.h"

namespace engine {
class World;
}

namespace game {

// A line the editor shows the designer: a key of the "Localization" table and its arguments.
struct EditorMessage {
  TextKey key;
  std::vector<std::string> args;

  bool operator==(const EditorMessage&) const = default;
};

// The message in the selected language; where no string table is loaded, the key followed by
// the arguments.
std::string DescribeMessage(const engine::World& world, const EditorMessage& message);
// The messages one a line.
std::string DescribeMessages(const engine::World& world,
                             const std::vector<EditorMessage>& messages);

// Keys of the editor's messages (assets/locale/Localization/editor.json).
namespace editor_text {
inline constexpr const char* kReady = "EDITOR_READY";
inline constexpr const char* kSaved = "EDITOR_SAVED";
inline constexpr const char* kOpened = "EDITOR_OPENED";
inline constexpr const char* kNameInvalid = "EDITOR_NAME_INVALID";
inline constexpr const char* kMapExists = "EDITOR_MAP_EXISTS";
inline constexpr const char* kPathNoStart = "EDITOR_PATH_NO_START";
inline constexpr const char* kMapBroken = "EDITOR_MAP_BROKEN";
inline constexpr const char* kSaveFailed = "EDITOR_SAVE_FAILED";
inline constexpr const char* kNoConfigFolder = "EDITOR_NO_CONFIG_FOLDER";
inline constexpr const char* kOpenFailed = "EDITOR_OPEN_FAILED";
inline constexpr const char* kPathStatus = "EDITOR_PATH_STATUS";
inline constexpr const char* kPathStatusNoStart = "EDITOR_PATH_STATUS_NO_START";
inline constexpr const char* kPathNone = "EDITOR_PATH_NONE";
}  // namespace editor_text

}  // namespace game
