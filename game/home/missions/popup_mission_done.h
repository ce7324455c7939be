#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/mission_data.h"

namespace game {

// The toast that drops in from above the screen when a mission completes, at home and in a
// battle: the mission's icon and description. It rests 4 seconds, then rises away. Everything
// runs on real time, so it also plays over a paused battle. A second mission within those 4
// seconds refills the toast and drops it again, but the first one's timer still sends it away.
class PopupMissionDone : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr double kRestSeconds = 4.0;
  // How far above the top edge the toast waits.
  static constexpr float kAboveScreen = 200.0f;

  // Scene data.
  engine::Ref<engine::UiImage> iconImage;
  engine::Ref<engine::LocalizedLabel> descriptionText;

  // Records the toast's resting place (the hosting interface calls it at its start).
  void InitView();
  // Fills the toast with `mission` and shows it.
  void SetData(const MissionItem& mission);
  void Show();

  const MissionItem& missionData() const { return missionData_; }
  engine::Vec2 mainPosition() const { return mainPosition_; }

 private:
  engine::Routine RestThenLeave();
  engine::Vec2 AboveScreen() const;

  MissionItem missionData_;
  engine::Vec2 mainPosition_;
};

}  // namespace game
