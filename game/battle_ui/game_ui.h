#pragma once

#include "game/data/config/enumerations.h"
#include "game/data/config/mission_data.h"
#include "game/data/shared/singleton_base.h"

namespace game {

// The battle interface hub. For now it carries only the operations the data store calls; the
// battle interface fills them in. They are virtual so that tests can watch the calls.
class GameUI : public SingletonBase<GameUI> {
 public:
  // Shows the mission toast for a kill, tower-use or level mission just completed.
  virtual void ShowMissionDone(const MissionItem& mission);
  // Opens the mini shop for a currency the player is short of.
  virtual void ShowMiniShop(TypeCurrency currency);
};

}  // namespace game
