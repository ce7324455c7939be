/*
 * Pays out a cleared dungeon's milestones and stages the opening of its final chest. SetData does
 * all the granting: it compares the saved best wave with each milestone, pays the missing ones,
 * and raises the best wave to the chest's so that a later clear pays nothing again. It leaves
 * isShowChest_ set only when a chest was newly earned. The OK button and the chest row both
 * consume that flag to call OpenChest, after which OnChestTap steps through the animation.
 */
#include "game/home/dungeon/win_dungeon_popup.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/home/dungeon/dungeon_view_kit.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/analytics_manager.h"

namespace game {

// Makes no check of its own, so a second call pays twice; SetData compares the best wave first. A
// currency other than gems or gold sends the event but credits nothing.
void WinDungeonPopup::GiveDungeonReward(AppData& data, std::string_view nameLevel,
                                        const RewardDungeon& reward) {
  AnalyticsManager::SendMilestoneDungeon(nameLevel, reward.WaveReward);
  if (reward.TypeCurrencyReward == TypeCurrency::Gem) {
    data.AddGem(reward.amountReward);
  } else if (reward.TypeCurrencyReward == TypeCurrency::Gold) {
    data.AddCoin(reward.amountReward);
  }
}

void WinDungeonPopup::InitView() {
  BindClick(okButton, *this, &WinDungeonPopup::OnOkClick);
  if (engine::Button* row = chestItemButton.get()) {
    // Old listeners go first, so running InitView again does not stack a second one on the row.
    row->onClick().RemoveAllListeners();
    engine::Ref<WinDungeonPopup> self(this);
    row->onClick().AddListener([self] {
      WinDungeonPopup* view = self.get();
      // The flag is tested and cleared here and in OnOkClick, so whichever is pressed first opens
      // the chest and it opens once per SetData.
      if (view == nullptr || !view->isShowChest_) return;
      view->isShowChest_ = false;
      view->OpenChest();
    });
  }
}

void WinDungeonPopup::SetData() {
  AppData* data = AppData::Instance(world());
  const DungeonData* dungeon = data != nullptr ? data->GetCurrentDungeonData() : nullptr;
  // Without a current dungeon or any milestone the popup stays as it was; the check also keeps
  // back() off an empty list.
  if (dungeon == nullptr || dungeon->RewardLevels.empty()) return;
  const RewardDungeon& chest = dungeon->RewardLevels.back();
  SaveDungeonLevel record = dungeon_view::ReadDungeon(*data, data->currentNameLevel());
  // Stops before the last entry, the chest. Writing i + 1 < size avoids an unsigned subtraction,
  // and a single entry gives no rows at all.
  for (std::size_t i = 0; i + 1 < dungeon->RewardLevels.size(); ++i) {
    const RewardDungeon& reward = dungeon->RewardLevels[i];
    // Each slot list is bounded separately, so a scene with too few slots loses only the display,
    // not the reward.
    if (i < iconRewards.size()) {
      if (engine::UiImage* icon = iconRewards[i].get()) SetSprite(world(), *icon, reward.LevelIcon);
    }
    if (i < currencyItems.size()) {
      dungeon_view::ShowCurrencyIcon(world(), currencyItems[i].get(), reward.TypeCurrencyReward,
                                     *data);
    }
    if (i < amountRewards.size()) {
      if (engine::Label* amount = amountRewards[i].get()) {
        amount->SetText(fmt::format("{}", reward.amountReward));
      }
    }
    // With milestones at waves 10, 20 and 30 and a best wave of 10, the first is skipped, 20 is
    // paid here and 30 is paid below as the chest. This relies on no row asking for a later wave
    // than the chest, whose wave is what gets saved.
    if (record.BestWave < reward.WaveReward) {
      GiveDungeonReward(*data, data->currentNameLevel(), reward);
    }
  }
  isShowChest_ = false;
  // Comes before the chest test, so a repeated clear still shows the rows.
  gameObject().SetActive(true);
  // The chest was taken at an earlier clear.
  if (record.BestWave >= chest.WaveReward) return;
  isShowChest_ = true;
  record.BestWave = chest.WaveReward;
  // Saving the chest's wave also covers the rows paid above, which were compared with the old
  // value.
  data->SaveDungeon(record);
  GiveDungeonReward(*data, data->currentNameLevel(), chest);
  const bool gem = chest.TypeCurrencyReward == TypeCurrency::Gem;
  if (engine::Label* text = (gem ? gemText : goldText).get()) {
    text->SetText(fmt::format("{}", chest.amountReward));
  }
  dungeon_view::SetShown(parentGem, gem);
  dungeon_view::SetShown(parentGold, !gem);
}

// With a fresh chest the first press opens it and the next one goes home.
void WinDungeonPopup::OnOkClick() {
  if (isShowChest_) {
    isShowChest_ = false;
    OpenChest();
    return;
  }
  if (GameUI* ui = GameUI::Instance(world())) ui->LoadMainUI();
}

void WinDungeonPopup::OpenChest() {
  dungeon_view::SetShown(parentChest, true);
  // Bound only on opening, so this class gives the chest no tap handler before then.
  BindClick(chestButton, *this, &WinDungeonPopup::OnChestTap);
}

// The first tap plays the tap state, the second the open state, and the third hides the chest.
// Presses during the cooldown are dropped without being counted.
void WinDungeonPopup::OnChestTap() {
  if (!chestClickable_) return;
  chestClickable_ = false;
  StartRoutine(ChestCooldown());
  engine::StateAnimator* animator = chestAnimator.get();
  if (numberTap_ == 0) {
    if (animator != nullptr) animator->Play(kTapChestState);
    // The count advances even without an animator, so the chest can still be tapped away.
    numberTap_ = 1;
  } else if (numberTap_ == 1) {
    if (animator != nullptr) animator->Play(kOpenChestState);
    numberTap_ = 2;
  } else {
    dungeon_view::SetShown(parentChest, false);
  }
}

engine::Routine WinDungeonPopup::ChestCooldown() {
  co_await engine::WaitRealSeconds(kChestTapSeconds);
  // Nothing else turns taps back on, so stopping this routine during its wait would leave the
  // chest deaf.
  chestClickable_ = true;
}

}  // namespace game
