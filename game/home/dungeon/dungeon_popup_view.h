#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/save/save_dungeon_data.h"
#include "game/home/dungeon/dungeon_tickets.h"
#include "game/home/popup_motion.h"

namespace game {

class AppData;
class DungeonMilestoneItem;
class PopupReFillDungeon;
struct DungeonData;
struct UpgradeDungeons;

// The dungeon's lobby, a popup of the battle interface that opens as a dungeon battle starts
// and after every run: the skulls and the best wave, the blacksmith's two upgrades bought with
// skulls, the milestone rows (granting those a new best wave passed) and the tickets that let
// a run start. It pauses the game as it opens and leaves time stopped when Play closes it: the
// run starts from a next-wave marker as in any battle.
//
// The dungeon's record belongs to the data store: the lobby reads it before every change and
// hands it back through AppData::SaveDungeon, so it never overwrites what the popups saved.
class DungeonPopupView : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Button> speedUpgradeButton;
  engine::Ref<engine::Button> multiplyUpgradeButton;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Button> skipRewardButton;
  engine::Ref<engine::Label> skullText;
  engine::Ref<engine::Label> speedValueText;
  engine::Ref<engine::Label> speedUpgradeText;
  engine::Ref<engine::Label> speedPriceText;
  engine::Ref<engine::Label> multiplyValueText;
  engine::Ref<engine::Label> multiPlyUpgradeText;
  engine::Ref<engine::Label> multiplyPriceText;
  engine::Ref<engine::Label> BestWaveText;
  engine::Ref<engine::Label> nextRewardAmountText;
  engine::Ref<engine::Label> gemRewardText;
  engine::Ref<engine::Label> goldRewardText;
  engine::Ref<engine::Label> timerTicket;
  engine::Ref<engine::Label> totalTicket;
  engine::Ref<engine::RectTransform> popup;
  // The banner of the milestones just granted, with its gem and gold halves.
  engine::Ref<engine::GameObject> rewardParent;
  engine::Ref<engine::GameObject> gemRewardParent;
  engine::Ref<engine::GameObject> goldRewardParent;
  engine::Ref<engine::GameObject> parentTiket;
  engine::Ref<engine::GameObject> parentTimer;
  engine::Ref<engine::UiImage> currencySpeedImage;
  engine::Ref<engine::UiImage> currencyMultiplyImage;
  engine::Ref<engine::UiImage> currencyNextReward;
  // One row per milestone of the dungeon, in order.
  std::vector<engine::Ref<DungeonMilestoneItem>> rewards;
  engine::Ref<PopupReFillDungeon> popupReFill;

  // Binds the buttons and takes the current dungeon's configuration; once per battle.
  virtual void InitView();
  // Opens the lobby after a run that reached `waveIndex` (0 as the battle starts).
  void Show(int waveIndex);
  void Hide();
  void OnSpeedUpgrade();
  void OnMultiplyUpgrade();
  void OnPlay();
  void OnExitClick();
  // The ticket display, adding the tickets due.
  void CheckTicket();

  bool shown() const { return motion_.shown(); }
  bool activeTimer() const { return activeTimer_; }
  int skull() const { return skull_; }
  int priceSpeed() const { return priceSpeed_; }
  int priceMulty() const { return priceMulty_; }

 protected:
  void Update() override;

 private:
  // Grants the milestones above the best wave up to `waveIndex` and stores it as the best.
  void GrantMilestones(SaveDungeonLevel& record, int waveIndex);
  void SetReward(const std::optional<SaveDungeonLevel>& record);
  void RefreshData(const SaveDungeonLevel& record);
  // One upgrade line: the price (or "MAX"), the value now and the next step's gain.
  int ShowUpgrade(const std::vector<UpgradeDungeons>& steps, int level, float base,
                  std::string_view prefix, std::string_view suffix, engine::Button* button,
                  engine::Label* price, engine::UiImage* icon, engine::Label* value,
                  engine::Label* gain);
  void Upgrade(bool speed);
  void ShowTickets(const TicketView& view);
  AppData* Data() const;

  engine::Vec2 positionPopup_;
  // Into the configuration, which outlives every scene.
  const DungeonData* dungeonData_ = nullptr;
  int skull_ = 0;
  int priceSpeed_ = 0;
  int priceMulty_ = 0;
  bool activeTimer_ = false;
  PopupMotion motion_;
};

}  // namespace game
