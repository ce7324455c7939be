#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/invariant_format.h"
#include "game/data/config/mission_data.h"
#include "game/data/player/user_data.h"

namespace engine {
class Localization;
}

namespace game {

class AppData;

// How far a mission has come, read from the player's record each time: the progress bar's
// maximum and value, and whether the mission is done. The rules match the data store's, which
// pushes a mission the moment it completes.
struct MissionProgress {
  int maximum = 1;
  int value = 0;
  bool done = false;

  bool operator==(const MissionProgress&) const = default;
};

MissionProgress ProgressOfMission(const MissionItem& mission, const UserData& user);

// How many of `missions` are done.
int CountDoneMissions(const std::vector<MissionItem>& missions, const UserData& user);

// The arguments of a mission's description, names already in the selected locale: a level
// mission {target}; a kill mission {target, enemy}; a tower mission {tower, target}; an ability
// upgrade {upgrade, ability, that step's percent}; a slot mission {target}; a tower upgrade
// none. A name whose record is missing reads as an empty text. Without a string table the
// names stay keys.
std::vector<engine::FormatArg> MissionArguments(const MissionItem& mission, const AppData& data,
                                                const engine::Localization* strings);

// The progress bar's caption: "TITLE_COMPLETE" when done, else "value/maximum" through
// "CUSTOM_TEXT". Returns the key and fills `args`.
std::string_view ProgressCaption(const MissionProgress& progress,
                                 std::vector<engine::FormatArg>& args);

}  // namespace game
