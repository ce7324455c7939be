#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/mission_data.h"
#include "game/data/shared/singleton_base.h"

namespace game {

class SourceBarUI;
class TopButtonAction;

// The battle interface hub. For now it carries only the operations the data store calls; the
// battle interface fills them in. They are virtual so that tests can watch the calls.
class GameUI : public SingletonBase<GameUI> {
 public:
  // Scene data.
  engine::Ref<SourceBarUI> sourceBarUI;
  engine::Ref<TopButtonAction> topButtonAction;

  // Shows the mission toast for a kill, tower-use or level mission just completed.
  virtual void ShowMissionDone(const MissionItem& mission);
  // Opens the mini shop for a currency the player is short of.
  virtual void ShowMiniShop(TypeCurrency currency);

  // --- what the battle asks of its interface ---
  // These are the seam the battle HUD fills in; until then they log, so a headless battle shows
  // in its log what the player would have seen.
  // Start-up step 7: builds the HUD for the current level.
  virtual void Init();
  // The pause, speed and settings buttons take presses exactly when `interactable`.
  virtual void SetActivePause(bool interactable);
  // A new wave began: the next-wave button goes away until it is offered again.
  virtual void HideNextWave();
  // The gate fell: offers a paid revive before the loss.
  virtual void ShowRevivePopup();
  // The battle ended: the reward screen (win) or the loss screen.
  virtual void ShowRewardScreen(bool win);
  // An aimed deck ability was fired at `target`: its cooldown starts and its energy is paid.
  virtual void ActiveAbility(AbilityType type, engine::Vec2 target);
  // Counts of the calls above, for a headless run's checks.
  int revivePopupRequests() const { return revivePopupRequests_; }
  int rewardScreenRequests() const { return rewardScreenRequests_; }

 private:
  int revivePopupRequests_ = 0;
  int rewardScreenRequests_ = 0;
};

}  // namespace game
