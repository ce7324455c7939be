#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/ability_resources.h"
#include "game/data/config/price_value.h"
#include "game/home/deck/ability_slot.h"
#include "game/home/popup_motion.h"
#include "game/home/pre_level/empire_gift_view.h"

namespace game {

// The pre-level popup: the level's name, its towers (with a mark when one lags behind the
// upgrades the level expects), a mini deck of slots to edit the ability deck and buy slots,
// the win-streak gifts of a normal level, and the start. Deck edits and slot purchases are
// saved at once and stay when the popup is closed.
class PopupConfirmLevel : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // Scene data.
  engine::Ref<engine::RectTransform> popup;  // the sliding panel
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> closeButton;
  std::string weaponItemPrefab;  // template of a tower entry
  engine::Ref<engine::RectTransform> parentWeapons;
  std::vector<engine::Ref<AbilitySlot>> slotAbilities;  // in slot order
  std::string itemAbilityPrefab;                        // template of an owned ability's card
  engine::Ref<engine::RectTransform> parentAbility;
  engine::Ref<EmpireGiftView> empireGiftView;
  engine::Vec2 mainPosition;

  void InitView();
  void SetData(const std::string& name, bool dungeon);
  void Show();
  void Hide();
  void OnPlayButton();
  // The tutorial level's lesson needs the dynamite in the deck.
  void SetDinamit();
  void CheckSlot();
  void SetDataAbilities();
  void OnClickEquipItem(AbilityType type);
  void OnClickUnEquipItem(AbilityType type);
  void OnClickBuyAbilitySlot(const PriceValue& price);
  void RefreshUIAbility();
  void ActiveNeedToUpgrade() { needToUpgradeTower_ = true; }

  bool shown() const { return motion_.shown(); }
  const std::string& nameLevel() const { return nameLevel_; }
  bool isDungeon() const { return isDungeon_; }
  bool needToUpgradeTower() const { return needToUpgradeTower_; }
  const std::vector<engine::Ref<AbilityDeckItemUI>>& abilityItems() const { return abilityItems_; }

 private:
  // Stores a copy of the deck as edited; the record's own list changes only through the store.
  void SaveDeck(std::vector<AbilityType> deck);

  int numberOfBuySlot_ = 0;
  std::vector<AbilityType> selectedAbilities_;
  std::vector<AbilityData> abilities_;
  std::vector<engine::Ref<AbilityDeckItemUI>> abilityItems_;
  std::vector<AbilityType> requiredAbilities_;
  std::string nameLevel_;
  bool isDungeon_ = false;
  bool needToUpgradeTower_ = false;
  PopupMotion motion_;
};

}  // namespace game
