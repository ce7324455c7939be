#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/market_resources.h"
#include "game/data/config/mission_data.h"
#include "game/data/save/save_game_data.h"
#include "game/data/shared/singleton_base.h"

namespace game {

class AbilityPanel;
class DungeonPopupView;
class PopupCollectDungeon;
class PopupConfirmLoseEmpireGift;
class PopupExchangePotionGameUI;
class PopupMiniShop;
class PopupPurchaseResult;
class PopupMissionDone;
class PopupPause;
class PopupReviveView;
class PopupTutorialConsumableAbility;
class RewardScreen;
class SourceBarUI;
class TopButtonAction;
class WinDungeonPopup;

// The battle interface hub. For now it carries only the operations the data store calls; the
// battle interface fills them in. They are virtual so that tests can watch the calls.
class GameUI : public SingletonBase<GameUI> {
 public:
  // "Localization" keys of the hub's own captions: the banner's title, the toast and the
  // next-wave button.
  static constexpr const char* kWaveTitleKey = "TITLE_WAVE";
  static constexpr const char* kWaveSavedKey = "TITLE_WAVE_SAVED";
  static constexpr const char* kNextWaveKey = "BUTTON_NEXT_WAVE";

  // Scene data.
  engine::Ref<SourceBarUI> sourceBarUI;
  // The ability bar, with the energy bar and the consumables bag.
  engine::Ref<AbilityPanel> abilityPanel;
  engine::Ref<TopButtonAction> topButtonAction;
  engine::Ref<RewardScreen> rewardScreen;
  engine::Ref<PopupExchangePotionGameUI> popupExchangePotion;
  engine::Ref<PopupPause> popupPause;
  engine::Ref<PopupReviveView> popupRevive;
  engine::Ref<PopupConfirmLoseEmpireGift> popupConfirmLoseEmpireGift;
  engine::Ref<PopupMiniShop> popupMiniShop;
  engine::Ref<PopupPurchaseResult> popupPurchaseResult;
  // The dungeon's lobby (only in a dungeon battle) and its two run popups.
  engine::Ref<DungeonPopupView> dungeonPopup;
  engine::Ref<PopupCollectDungeon> popupCollectDungeon;
  engine::Ref<WinDungeonPopup> popupWinDungeon;
  engine::Ref<PopupMissionDone> popupMissionDone;  // the mission toast
  engine::Ref<PopupTutorialConsumableAbility> popupTutorialConsumableAbility;
  engine::Ref<engine::RectTransform> waveTitleText;
  engine::Ref<engine::RectTransform> waveNumberText;
  engine::Ref<engine::Label> waveNumberLabel;
  engine::Ref<engine::Button> nextWaveButton;
  // The "wave saved" toast, hanging from the top edge.
  engine::Ref<engine::RectTransform> popupWaveSaved;
  // Seconds of each banner slide.
  float transitionDuration = 1.0f;

  // The wave banner slides in for the wave in progress, then out (game time).
  void ShowWaveIndex();
  // The next-wave button: ignored before the first wave runs and on the last wave.
  void NextWaveOnClick();
  // The toast drops in from above the screen, stays two seconds and leaves (real time, so it
  // plays while paused).
  virtual void ShowWaveSavedPopup();
  // The coin label's short bold pulse when the money boost pays.
  virtual void SetAnimationBoostMoney();
  // The coin label's red pulse when the tower ring finds a price out of reach.
  virtual void SetAnimationNotEnoughMoney();
  int bannersShown() const { return bannersShown_; }

  // Shows the mission toast for a kill, tower-use or level mission just completed.
  virtual void ShowMissionDone(const MissionItem& mission);
  // Opens the potion exchange (a consumable pressed with too few potions).
  virtual void ShowPopupExchangePotion();
  // Opens the explanation of the consumables (the bag's first opening, its guide button).
  void ShowTutorialConsumableAbility();
  // The top bar's money-boost marker, shown while the money boost runs.
  void ActiveBoostCoin(bool active);
  // The pause menu slides in (the settings button has paused the game first).
  void ShowPopupPause();
  // The win-streak warning opens with `action` for its sure button.
  void ShowConfirmLoseEmpire(std::function<void()> action);
  // Opens the mini shop for a currency the player is short of.
  virtual void ShowMiniShop(TypeCurrency currency);
  // A store purchase was credited while the battle is open: it is recorded, then its result
  // popup opens (an offer pack's too, over the battle).
  virtual void ShowSucessPurchasse(std::string_view currency, const ProductData& product);
  virtual void ShowSucessPurchasse(std::string_view currency, const OfferPackData& offerPack);
  virtual void ShowUnSucessPurchase();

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
  // A normal level ended: the reward screen with its stars (0 after the gate fell).
  virtual void ShowRewardScreen(bool win, int stars);
  // Leaves the battle for the home scene, with time running again.
  virtual void LoadMainUI();
  // The dungeon's lobby opens after reaching `waveIndex` (0 as the battle starts).
  virtual void ShowDungeonPopup(int waveIndex);
  // A dungeon run restarted: what the run collected and the wave index it reached.
  virtual void ShowCollectPopup(int skull, int waveIndex);
  // A dungeon's last wave was cleared.
  virtual void ShowWinDungeon();
  // Restart or checkpoint reload: the energy bar, the consumables bag and the deck buttons go
  // back to their start, and the next-wave button goes away.
  virtual void ResetGame();

  // --- the ability bar ---
  // An ability button was tapped: every highlight goes and the ability is aimed.
  void SelectAbility(AbilityType type);
  void DeSelectAbility();
  // An aimed deck ability was placed: its energy is paid and its cooldown starts.
  virtual void ActiveAbility(AbilityType type);
  // What a checkpoint keeps of the ability bar.
  std::vector<AbilityDataSave> GetTimeAbilities() const;
  void SetTimeAbilities(const std::vector<AbilityDataSave>& times);
  int GetEnergyCount() const;
  void SetEnergyAmount(int energy);
  void SetFullEnergy();

  // Counts of the calls above, for a headless run's checks.
  int revivePopupRequests() const { return revivePopupRequests_; }
  int rewardScreenRequests() const { return rewardScreenRequests_; }
  int collectPopupRequests() const { return collectPopupRequests_; }
  int winDungeonRequests() const { return winDungeonRequests_; }
  // The last reward screen asked for: won, and its stars.
  bool lastWin() const { return lastWin_; }
  int lastStars() const { return lastStars_; }

 private:
  // The banner waits a game second before the first wave's, so it comes once play starts.
  static constexpr float kFirstBannerDelay = 1.0f;
  static constexpr float kBannerSeconds = 2.0f;
  // The next-wave button slides this far left as it leaves (reference pixels, game time).
  static constexpr float kNextWaveSlide = -100.0f;
  static constexpr float kNextWaveSlideSeconds = 0.5f;

  // The toast rests here, hides this far above the top edge, and slides in and out in this time.
  static constexpr float kToastAboveTop = 200.0f;
  static constexpr float kToastSlideSeconds = 0.5f;
  static constexpr float kToastShownSeconds = 2.0f;

  engine::Routine WaveBanner(int waveIndex, engine::CancellationToken token);
  engine::Routine HideWaveSavedPopup();
  engine::Tween MoveAnchored(const engine::Ref<engine::RectTransform>& ref, engine::Vec2 to,
                             float seconds, bool unscaled);
  // Width of the interface rect above the hub (reference pixels).
  float RectTransformWidth() const;
  void SlideBanner(bool in);

  engine::Subscription waveSubscription_;
  engine::Vec2 offScreenLeft_;
  engine::Vec2 offScreenRight_;
  engine::Vec2 waveSavedPosition_;
  int bannersShown_ = 0;
  int revivePopupRequests_ = 0;
  int rewardScreenRequests_ = 0;
  int collectPopupRequests_ = 0;
  int winDungeonRequests_ = 0;
  bool lastWin_ = false;
  int lastStars_ = 0;
};

}  // namespace game
