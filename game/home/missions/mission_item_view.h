#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/mission_data.h"

namespace game {

// One row of the missions popup: the mission's icon, its description, a progress bar with its
// caption, and a key or a done mark. The row keeps no progress of its own: every SetData reads
// the player's record afresh. The description follows a language change at once, names inside
// it included.
class MissionItemView : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::UiImage> iconImage;
  engine::Ref<engine::LocalizedLabel> descriptionText;
  engine::Ref<engine::LocalizedLabel> sliderText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::GameObject> keyGameObject;
  engine::Ref<engine::GameObject> doneGameObject;

  void SetData(const MissionItem& mission);
  bool IsDone() const { return isDone_; }
  const MissionItem& missionData() const { return missionData_; }

 protected:
  void OnDestroy() override { localeSubscription_.Reset(); }

 private:
  void WriteDescription();

  MissionItem missionData_;
  bool isDone_ = false;
  engine::Subscription localeSubscription_;
};

}  // namespace game
