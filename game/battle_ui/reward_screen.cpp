/*
 * Fills the end-of-battle screen and pays out its result. SetData picks the loss, tutorial or win
 * layout, works out the coins and gems and credits them through AppData; it must run before Show,
 * which reads the countWin_ and newLevelWin_ it leaves to decide on the gift panel. An ability
 * reward waits in isShowAbility_ until a press of OK or of the ability item opens the chest panel,
 * and the ad bonus is computed from the coin_ that SetData left behind.
 */
#include "game/battle_ui/reward_screen.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_manager.h"

namespace game {

namespace {
constexpr const char* kTutorialLevel = "0";

void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
  if (engine::GameObject* object = ref.get()) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& ref, bool shown) {
  if (engine::Button* button = ref.get()) button->gameObject().SetActive(shown);
}

// Succeeds only when the whole name is one int: "12" gives 12, while "12a" stops before the end
// and gives nothing, as do an empty name and a number too large for int.
std::optional<int> LevelNumber(const std::string& name) {
  int value = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, error] = std::from_chars(name.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void RewardScreen::InitView() {
  BindClick(okButton, *this, &RewardScreen::OnOkClick);
  BindClick(adButton, *this, &RewardScreen::OnAdClick);
  BindClick(resetButton, *this, &RewardScreen::OnResetClick);
  if (engine::Button* close = closeEmpireGiftButton.get()) {
    // Old listeners go first, so a second InitView does not stack handlers. The new one holds only
    // the panel's reference and needs nothing from this screen.
    close->onClick().RemoveAllListeners();
    engine::Ref<engine::GameObject> panel = parentEmpireGift;
    close->onClick().AddListener([panel] {
      if (engine::GameObject* object = panel.get()) object->SetActive(false);
    });
  }
  SetShown(adButton, false);
}

// The layout is reset first because the branches below leave early and change only what differs
// for them. Only the last path, a win outside the tutorial level, reaches LevelComplete and
// credits anything.
void RewardScreen::SetData(bool win, int star) {
  AppData* data = AppData::Instance(world());
  const LevelData* level = data != nullptr ? data->GetCurrentLevelData() : nullptr;
  // Each battle end fills the screen afresh: a restart after a loss may end in a first win.
  newLevelWin_ = true;
  isShowAbility_ = false;
  coin_ = 0;
  SetShown(parentAbilityItem, false);
  SetShown(parentGemItem, true);
  SetShown(parentRewardRow, true);
  // A win without app data or a current level is shown as a loss, since there is no reward to
  // read. Clearing newLevelWin_ also keeps Show from opening the gifts on a countWin_ left from an
  // earlier battle.
  if (!win || data == nullptr || level == nullptr) {
    newLevelWin_ = false;
    if (data != nullptr) data->ResetFreeConsumableAbility();
    SetShown(parentLose, true);
    SetShown(parentWin, false);
    SetShown(resetButton, true);
    SetShown(adButton, false);
    return;
  }
  SetShown(parentLose, false);
  SetShown(parentWin, true);
  // A checkpoint of the level just won is of no more use and is deleted; one that belongs to
  // another level stays.
  if (std::optional<SaveGameData> saved = data->saveSystem().loadGameData();
      saved && saved->levelName == level->nameLevel) {
    data->saveSystem().DeleteSavGameData();
  }
  SetShown(resetButton, false);
  SetShown(adButton, true);
  // With star = 2 the objects at indices 0 and 1 are shown and the rest hidden, which also clears
  // stars left from an earlier result.
  for (std::size_t i = 0; i < stars.size(); ++i)
    SetShown(stars[i], static_cast<int>(i) < star);
  SetShown(tutorialSuccessParent, false);

  // The tutorial level pays nothing: coin_ stays 0, the reward row and ad button are hidden, and
  // the return skips both the ability reward and LevelComplete.
  if (level->nameLevel == kTutorialLevel) {
    newLevelWin_ = false;
    SetShown(adButton, false);
    SetShown(parentRewardRow, false);
    SetShown(tutorialSuccessParent, true);
    return;
  }
  coin_ = level->coinReward;
  int gem = level->gemReward;
  const std::optional<int> number = LevelNumber(level->nameLevel);
  const int won = static_cast<int>(data->userData().starLevels.size());
  // A level counts as a replay when its number is within the count of starred levels: with 5
  // entries, "5" is a replay and "6" a first win. A name that is not a number is treated as a
  // first win.
  if (number && won >= *number) {
    newLevelWin_ = false;
    gem = 0;
    // The cast drops the fraction: a level worth 50 coins pays 12 on a replay, not 12.5.
    coin_ = static_cast<int>(static_cast<float>(coin_) * kReplayCoinShare);
    SetShown(parentGemItem, false);
  }
  const std::vector<AbilityType>& taken = data->userData().takenAbilities;
  // An ability is offered only while it is absent from takenAbilities, so this also applies to a
  // replay whose chest was never opened.
  if (level->abilityReward != AbilityType::None &&
      std::find(taken.begin(), taken.end(), level->abilityReward) == taken.end()) {
    isShowAbility_ = true;
    abilityRewardType_ = level->abilityReward;
    SetShown(parentAbilityItem, true);
    if (engine::Button* item = rewardAbilityButton.get()) {
      item->onClick().RemoveAllListeners();
      engine::Ref<RewardScreen> self(this);
      item->onClick().AddListener([self] {
        RewardScreen* screen = self.get();
        if (screen == nullptr || !screen->isShowAbility_) return;
        // The flag drops before the panel opens, so a second press here, or a press of OK, cannot
        // grant the same ability again.
        screen->isShowAbility_ = false;
        screen->ShowAbilityReward(screen->abilityRewardType_);
      });
    }
  }
  if (engine::Label* label = coinText.get()) label->SetText(fmt::format("{}", coin_));
  if (engine::Label* label = gemText.get()) label->SetText(fmt::format("{}", gem));
  data->LevelComplete(star, coin_, gem);
  // Read after LevelComplete, so Show works with the count as it stands once this win has been
  // recorded.
  countWin_ = data->countWin();
}

void RewardScreen::Show() {
  gameObject().SetActive(true);
  if (countWin_ > 0 && newLevelWin_) ShowEmpireGift();
}

void RewardScreen::Hide() {
  gameObject().SetActive(false);
}

// While an ability is pending, the first press opens its chest instead of leaving, so the player
// cannot walk past the reward. The next press asks for the home scene.
void RewardScreen::OnOkClick() {
  if (isShowAbility_) {
    isShowAbility_ = false;
    ShowAbilityReward(abilityRewardType_);
    return;
  }
  ++leaveRequests_;
  if (GameUI* ui = GameUI::Instance(world())) ui->LoadMainUI();
}

void RewardScreen::OnResetClick() {
  if (GameManager* manager = GameManager::Instance(world())) manager->RestartGame();
  Hide();
}

void RewardScreen::OnAdClick() {
  AdManager* ads = AdManager::Instance(world());
  if (ads == nullptr) return;
  const bool ready = std::any_of(ads->rewardAds().begin(), ads->rewardAds().end(),
                                 [](const auto& ad) { return ad->IsAdReady(); });
  // One ad at a time: a second press while one is showing must not pay twice. The manager does
  // not report a failed or early-closed ad, but a provider is ready again only after its last
  // show ended, so a ready ad means the pending one is over without a reward.
  if (adPending_ && !ready) return;
  // Every request for an ad is reported, also one that finds none ready.
  AnalyticsManager::StartAdWinLose();
  if (!ready) {
    ads->ShowRewardAd({});  // logs that no ad is available
    return;
  }
  // Set before the ad is requested, so the flag is already up if the callback runs at once; the
  // callback is what clears it.
  adPending_ = true;
  const engine::Ref<RewardScreen> self(this);
  const engine::Ref<AppData> data(AppData::Instance(world()));
  // The reward is fixed at the press, so a later SetData that changes coin_ does not alter what
  // this ad pays.
  const int reward = coin_;
  ads->ShowRewardAd([self, data, reward] {
    AnalyticsManager::GetRewardAdWinLose();
    // A quarter again, rounded down: a replay of a 100-coin level pays 25, so the bonus is 6 and
    // the label reads "25 +6".
    const int bonus = static_cast<int>(static_cast<float>(reward) * kAdBonusShare);
    // The reward is the player's even when the screen has gone meanwhile.
    if (AppData* store = data.get()) store->AddCoin(bonus);
    RewardScreen* screen = self.get();
    if (screen == nullptr) return;
    screen->adPending_ = false;
    if (engine::Label* label = screen->coinText.get()) {
      label->SetText(fmt::format("{} +{}", reward, bonus));
    }
    SetShown(screen->adButton, false);
  });
}

// Opens the panel, then looks the ability up in the configuration. A type without a record leaves
// the panel open, but nothing is granted and the chest is not bound by this call.
void RewardScreen::ShowAbilityReward(AbilityType type) {
  SetShown(abilityParent, true);
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const AbilityData* record = nullptr;
  for (const AbilityData& ability : data->abilities().ablities) {
    if (ability.abilityType == type) {
      record = &ability;
      break;
    }
  }
  if (record == nullptr) {
    engine::Log::Warning("reward ability {} has no configuration", static_cast<int>(type));
    return;
  }
  if (engine::UiImage* icon = abilityIcon.get()) SetSprite(world(), *icon, record->icon);
  if (engine::LocalizedLabel* title = abilityTitle.get()) title->SetKey(record->name);
  data->RewardAbility(type);
  if (engine::UiImage* icon = abilityItemIcon.get()) SetSprite(world(), *icon, record->icon);
  SetShown(abilityItemText, true);
  if (engine::LocalizedLabel* title = abilityItemTitle.get()) title->SetKey(record->name);
  // The chest is bound on the first successful reward only; later rewards reuse that listener.
  if (!chestBound_) {
    chestBound_ = true;
    BindClick(chestButton, *this, &RewardScreen::OnChestClick);
  }
}

// Accepted taps walk through three steps: the first shakes the chest, the second opens it and the
// third closes the panel. Taps within half a second of an accepted one are dropped, so a quick
// double tap cannot skip a step.
void RewardScreen::OnChestClick() {
  if (!chestClickable_) return;
  chestClickable_ = false;
  StartRoutine(ActiveChestClickable());
  if (numberTap_ == 0) {
    if (engine::StateAnimator* animator = chestAnimator.get()) animator->Play("TapChest");
    numberTap_ = 1;
  } else if (numberTap_ == 1) {
    if (engine::StateAnimator* animator = chestAnimator.get()) animator->Play("OpenChest");
    numberTap_ = 2;
  } else {
    SetShown(abilityParent, false);
  }
}

engine::Routine RewardScreen::ActiveChestClickable() {
  co_await engine::WaitRealSeconds(kChestTapPause);
  chestClickable_ = true;
}

void RewardScreen::ShowEmpireGift() {
  SetShown(parentEmpireGift, true);
  if (engine::StateAnimator* animator = empireGiftAnimator.get()) animator->Play("BagEmpireGift");
  // The cap is written back to countWin_, so countWin() reports at most 3 from here on. The loop
  // is bounded by the item list as well: a count of 5 with two items in the scene becomes 3, then
  // shows 2.
  countWin_ = std::min(countWin_, kMaxGifts);
  StartRoutine(ActiveCloseEmpireGiftButton());
  const int shown = std::min(countWin_, static_cast<int>(itemsEmpireGifts.size()));
  for (int i = 0; i < shown; ++i) {
    engine::GameObject* gift = itemsEmpireGifts[static_cast<std::size_t>(i)].get();
    if (gift == nullptr) continue;
    // The scale is zeroed before activation, so the gift does not appear at full size before it
    // grows.
    gift->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    gift->SetActive(true);
    engine::Ref<engine::GameObject> handle(gift);
    world()
        .tweens()
        .Scale(gift->transform(), engine::Vec3::One(), kGiftScaleSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .OnComplete([handle] {
          // The punch starts only when the growth has ended, because both tweens drive the same
          // scale. The gift may have been destroyed by then, hence the reference instead of a raw
          // pointer.
          engine::GameObject* target = handle.get();
          if (target == nullptr) return;
          target->world()
              .tweens()
              .PunchScale(target->transform(), engine::Vec3::One() * kGiftPunch, kGiftPunchSeconds,
                          kGiftPunchVibrato, kGiftPunchElasticity)
              .SetUnscaled();
        });
  }
}

engine::Routine RewardScreen::ActiveCloseEmpireGiftButton() {
  co_await engine::WaitRealSeconds(kGiftCloseDelay);
  if (engine::Button* close = closeEmpireGiftButton.get()) close->SetInteractable(true);
}

}  // namespace game
