#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_ui/ability_button.h"
#include "game/battle_ui/energy_bar_ui.h"
#include "game/battle_ui/panel_consumable_ability.h"
#include "game/data/config/ability_resources.h"
#include "game/data/save/save_game_data.h"

namespace game {

// The ability bar along the bottom of the battle HUD: one button per deck ability and the
// energy bar that pays for them. It gives and takes the cooldowns and energy a wave checkpoint
// holds. It also hosts the consumables bag and forwards the battle's consumable calls to it.
class AbilityPanel : public engine::Component {
 public:
  // Template data.
  std::string abilityButtonPrefab;
  engine::Ref<engine::RectTransform> parent;
  engine::Ref<EnergyBarUI> energyBarUI;
  engine::Ref<PanelConsumableAbility> panelConsumableAbility;

  // Energy bar and bag set up; every battle starts with no energy, refilling.
  void InitView();
  // A button per ability of `deck`, each starting its full cooldown; an empty deck hides the
  // energy bar.
  void SetData(const std::vector<AbilityData>& deck);
  // The aimed ability was placed: its cost is paid and its cooldown starts over.
  void ActiveAbility(AbilityType type);
  // The whole units held changed.
  void ChangeEnergyCount(int value);
  void HideHighlights();
  // A restart or reload: no energy, the bag back to its start, the buttons made anew.
  void ResetEnergy();
  void SetFullEnergy();
  std::vector<AbilityDataSave> GetTimeAbilities() const;
  // Each saved time goes to the first button of its kind; kinds without a button are skipped,
  // and a negative time (a damaged checkpoint) reads 0.
  void SetTimeAbilities(const std::vector<AbilityDataSave>& times);
  void SetEnergyAmount(int energy);
  // The index-th button's press target (the battle tutorial's pointer); null past the end.
  engine::Button* GetAbilityButton(int index);

  // --- the consumables bag (each does nothing without one) ---
  void RestartConsumableAbility();
  std::vector<int> GetIndexPriceConsumableAbilities() const;
  // Skipped for an empty list.
  void SetIndexPriceConsumableAbilities(const std::vector<int>& indices);
  void SetIndexPriceAllConsumableAbility(int indexPrice, float duration, bool free);
  void UnLockConsumableAbility();

  int EnergyCount() const { return energyCount_; }
  const std::vector<AbilityData>& abilityDatas() const { return abilityDatas_; }
  const std::vector<engine::Ref<AbilityButton>>& abilityButtons() const { return abilityButtons_; }

 private:
  // The configured cooldown shortened by the player's first bought cooldown step of the kind;
  // a kind without one (added after the record was made) cools down unshortened.
  float CoolDownOf(const AbilityData& ability) const;

  int energyCount_ = 0;
  std::vector<AbilityData> abilityDatas_;
  std::vector<engine::Ref<AbilityButton>> abilityButtons_;
  engine::Subscription energySubscription_;
};

}  // namespace game
