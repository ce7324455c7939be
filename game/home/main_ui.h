#pragma once

#include "game/data/config/enumerations.h"
#include "game/data/config/mission_data.h"
#include "game/data/shared/singleton_base.h"

namespace game {

// The home shell. For now it carries only the operations the data store calls; the home
// screens fill them in. They are virtual so that tests can watch the calls.
class MainUI : public SingletonBase<MainUI> {
 public:
  // Shows the mission toast for an ability-upgrade or deck-slot mission just completed.
  virtual void ShowMissionDone(const MissionItem& mission);
  // Opens the mini shop for a currency the player is short of.
  virtual void ShowMiniShop(TypeCurrency currency);
  // Opens the offer popup when an offer is due, without the once-per-run and cancel checks.
  virtual void CheckAndShowOfferPackForce();
};

}  // namespace game
