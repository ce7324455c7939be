#pragma once

#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

struct HintItem {
  TextKey Title;
  TextKey Description;
  SpriteId Image;

  bool operator==(const HintItem&) const = default;
};

// A loading screen shows entries 0 and 1 of a set it uses.
struct HintLoadingData {
  game::ModeType ModeType = game::ModeType::Normal;
  game::GuideType GuideType = game::GuideType::Tower;
  std::vector<HintItem> HintItems;

  bool operator==(const HintLoadingData&) const = default;
};

struct HintResources {
  std::vector<HintLoadingData> Guides;
  // The hint about the wave checkpoint.
  HintLoadingData HintSaveLoad;

  bool operator==(const HintResources&) const = default;
};

}  // namespace game
