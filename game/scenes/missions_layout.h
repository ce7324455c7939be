#pragma once

namespace engine {
class World;
}

namespace game {

class PopupMission;
class PopupMissionDone;

// The missions popup on a canvas of its own: the chest strip with its selection frame and
// reward bubble, the scrolling list of mission rows (as many as the largest chest holds) and the
// claim button. Hidden until shown.
PopupMission& BuildPopupMission(engine::World& world);

// The mission toast on a canvas of its own above every popup, waiting above the top edge; the
// home and the battle each build one.
PopupMissionDone& BuildMissionToast(engine::World& world);

}  // namespace game
