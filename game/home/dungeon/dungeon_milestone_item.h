#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace game {

struct RewardDungeon;

// One milestone row of the dungeon lobby: the wave to reach, and either its reward (glowing
// for the next one to reach) or the claimed mark. The last row is the final chest, whose
// amount the lobby never shows.
class DungeonMilestoneItem : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::UiImage> IconMileston;
  engine::Ref<engine::UiImage> currencyImageReward;
  engine::Ref<engine::LocalizedLabel> titleMilestoneText;
  engine::Ref<engine::GameObject> parentClimed;
  engine::Ref<engine::GameObject> parentReward;
  engine::Ref<engine::GameObject> glowParent;
  engine::Ref<engine::Label> amountReward;
  // The "Localization" key of the row's title; its one argument is the wave.
  std::string TITLE_WAVE = "VALUE_WAVE";

  void SetData(const RewardDungeon& rewardDungeon, bool claimed, bool glow, bool chest);
};

}  // namespace game
