/*
 * Routes requests from the battle and the data store to the battle's popups and bars, and animates
 * the elements the hub moves itself: the wave banner, the wave-saved toast and the next-wave
 * button. A forwarded call does nothing when its scene reference is empty, so a scene may leave a
 * popup out. Init has to run first, because it prepares the views, subscribes to the wave manager
 * and records the positions that the banner and toast slides use. After that, a wave notification
 * leads to ShowWaveIndex, which starts the WaveBanner routine.
 */
#include "game/battle_ui/game_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform_tween.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/popup_confirm_lose_empire_gift.h"
#include "game/battle_ui/popup_exchange_potion_game_ui.h"
#include "game/battle_ui/popup_pause.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/battle_ui/popup_tutorial_consumable_ability.h"
#include "game/battle_ui/reward_screen.h"
#include "game/battle_ui/source_bar_ui.h"
#include "game/battle_ui/top_button_action.h"
#include "game/data/app_data.h"
#include "game/data/shared/global_cancellation_manager.h"
#include "game/home/dungeon/dungeon_popup_view.h"
#include "game/home/dungeon/popup_collect_dungeon.h"
#include "game/home/dungeon/win_dungeon_popup.h"
#include "game/home/missions/popup_mission_done.h"
#include "game/scenes/scene_list.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_purchase_result.h"

namespace game {

void GameUI::ShowMissionDone(const MissionItem& mission) {
  if (PopupMissionDone* toast = popupMissionDone.get()) toast->SetData(mission);
}

void GameUI::ShowMiniShop(TypeCurrency currency) {
  if (PopupMiniShop* shop = popupMiniShop.get()) shop->SetData(currency);
}

void GameUI::ShowSucessPurchasse(std::string_view currency, const ProductData& product) {
  // The purchase is submitted before the popup is looked up, so it is recorded even in a scene
  // with no result popup.
  if (AppData* data = AppData::Instance(world())) data->SubmitPurchase(currency, product);
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) result->ShowSuccessPurchase(product);
}

void GameUI::ShowSucessPurchasse(std::string_view currency, const OfferPackData& offerPack) {
  if (AppData* data = AppData::Instance(world())) data->SubmitPurchase(currency, offerPack);
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) {
    result->ShowSuccessPurchase(offerPack);
  }
}

void GameUI::ShowUnSucessPurchase() {
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) result->ShowUnSuccessPurchase();
}

void GameUI::ShowPopupExchangePotion() {
  if (PopupExchangePotionGameUI* exchange = popupExchangePotion.get()) exchange->Show();
}

void GameUI::ShowTutorialConsumableAbility() {
  if (PopupTutorialConsumableAbility* popup = popupTutorialConsumableAbility.get()) {
    // Init leaves this popup out, so it is prepared at each opening.
    popup->InitView();
    popup->Show();
  }
}

void GameUI::ActiveBoostCoin(bool active) {
  if (SourceBarUI* bar = sourceBarUI.get()) bar->ActiveBoostCoin(active);
}

void GameUI::ShowPopupPause() {
  if (PopupPause* pause = popupPause.get()) pause->Show();
}

void GameUI::ShowConfirmLoseEmpire(std::function<void()> action) {
  if (PopupConfirmLoseEmpireGift* warning = popupConfirmLoseEmpireGift.get()) {
    // The callback is handed over to the popup. With no popup in the scene it is dropped without
    // being run.
    warning->SetActionSure(std::move(action));
  }
}

void GameUI::Init() {
  if (SourceBarUI* bar = sourceBarUI.get()) bar->InitView();
  if (TopButtonAction* buttons = topButtonAction.get()) buttons->InitView();
  if (RewardScreen* screen = rewardScreen.get()) screen->InitView();
  if (PopupPause* pause = popupPause.get()) pause->InitView();
  if (AbilityPanel* panel = abilityPanel.get()) panel->InitView();
  if (PopupExchangePotionGameUI* exchange = popupExchangePotion.get()) exchange->InitView();
  if (PopupMiniShop* shop = popupMiniShop.get()) shop->InitView();
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) result->InitView();
  if (PopupCollectDungeon* collect = popupCollectDungeon.get()) collect->InitView();
  if (PopupReviveView* popup = popupRevive.get()) popup->InitView();
  if (PopupConfirmLoseEmpireGift* warning = popupConfirmLoseEmpireGift.get()) warning->InitView();
  // The lobby only in a dungeon.
  if (DungeonPopupView* lobby = dungeonPopup.get(); lobby != nullptr) {
    const AppData* store = AppData::Instance(world());
    // A missing data store counts as not being in a dungeon, so the lobby stays unprepared.
    if (store != nullptr && store->isDungeon()) lobby->InitView();
  }
  if (PopupMissionDone* toast = popupMissionDone.get()) toast->InitView();
  GameManager* manager = GameManager::Instance(world());
  if (manager != nullptr && manager->waveManager) {
    // This covers later wave notifications only; the wave already in progress gets its banner from
    // the direct ShowWaveIndex call further down.
    waveSubscription_ = manager->waveManager->Subscribe([this] { ShowWaveIndex(); });
  }
  // The banner's halves rest outside the screen, one on each side.
  const float width = RectTransformWidth();
  // With a width of 1920 the title waits at x = -1920 and the number at x = 1920, and both slide
  // to x = 0.
  offScreenLeft_ = {-width, 0.0f};
  offScreenRight_ = {width, 0.0f};
  // The halves are placed at once rather than tweened, so the first slide in has its whole
  // distance to travel.
  if (engine::RectTransform* title = waveTitleText.get())
    title->SetAnchoredPosition(offScreenLeft_);
  if (engine::RectTransform* number = waveNumberText.get()) {
    number->SetAnchoredPosition(offScreenRight_);
  }
  if (AbilityPanel* panel = abilityPanel.get()) {
    const AppData* data = AppData::Instance(world());
    // Without a data store the panel is still given a deck, an empty one.
    panel->SetData(data != nullptr ? data->GetAbilityDeck() : std::vector<AbilityData>{});
  }
  // This must follow the off-screen positions above, since the banner's slide out reads them.
  ShowWaveIndex();
  if (engine::RectTransform* toast = popupWaveSaved.get()) {
    // The place the scene gives the toast is where it rests when shown. It is read here, before
    // ShowWaveSavedPopup moves the toast above the edge.
    waveSavedPosition_ = toast->anchoredPosition();
    toast->gameObject().SetActive(false);
  }
  if (engine::Button* button = nextWaveButton.get()) {
    // The listener holds a reference and tests it at each click, so a click that finds the hub
    // gone does nothing.
    engine::Ref<GameUI> self(this);
    button->onClick().AddListener([self] {
      if (GameUI* ui = self.get()) ui->NextWaveOnClick();
    });
  }
}

// Climbs from the hub's own transform towards the root and takes the first rect it meets. When
// there is none, the fallback keeps the width above zero, so the banner's halves still get
// separate places to hide.
float GameUI::RectTransformWidth() const {
  for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (auto* rect = t->gameObject().GetComponent<engine::RectTransform>()) return rect->size().x;
  }
  return 1920.0f;
}

void GameUI::ShowWaveIndex() {
  GameManager* manager = GameManager::Instance(world());
  // Without a game manager or wave manager the index is 0, so the banner is that of the first
  // wave.
  const int index =
      manager != nullptr && manager->waveManager ? manager->waveManager->CurrentWaveIndex() : 0;
  world().StartTask(*this, WaveBanner(index, GlobalCancellationManager::SharedToken()));
}

// For index 0 the slide in starts at 1 s and the slide out at 3 s. The two seconds of
// kBannerSeconds include the slide in, so with a transitionDuration of 1 the banner stands still
// for one second. A transitionDuration above 2 would start the slide out before the slide in has
// ended.
engine::Routine GameUI::WaveBanner(int waveIndex, engine::CancellationToken token) {
  // No checkpoint of the first wave: the save button waits for the second.
  if (waveIndex == 0) {
    // Switched off before the wait, so the button is already inactive during the first wave's
    // delay.
    if (TopButtonAction* buttons = topButtonAction.get()) buttons->SetActiveSaveButton(false);
    co_await engine::WaitSeconds(kFirstBannerDelay, token);
  } else if (TopButtonAction* buttons = topButtonAction.get()) {
    buttons->SetActiveSaveButton(true);
  }
  if (engine::Label* number = waveNumberLabel.get()) {
    // The index counts from 0 and the player's number from 1: index 4 shows as 5.
    number->SetText(fmt::format("{}", waveIndex + 1));
  }
  // Counted after the first wave's delay, so bannersShown does not include a banner that is still
  // waiting.
  ++bannersShown_;
  SlideBanner(true);
  co_await engine::WaitSeconds(kBannerSeconds, token);
  SlideBanner(false);
}

// Dereferences ref without a test, so the caller must have checked it. The tween is returned so
// that the caller can chain a completion step, as HideWaveSavedPopup does.
engine::Tween GameUI::MoveAnchored(const engine::Ref<engine::RectTransform>& ref, engine::Vec2 to,
                                   float seconds, bool unscaled) {
  engine::Tween tween = engine::TweenAnchoredPosition(world().tweens(), *ref, to, seconds);
  tween.SetUnscaled(unscaled);
  return tween;
}

void GameUI::ShowWaveSavedPopup() {
  engine::RectTransform* toast = popupWaveSaved.get();
  if (toast == nullptr) return;
  // Moved above the edge before it is activated, so the toast does not flash at its resting place.
  // It then slides in for 0.5 s, rests for 2 s and slides out for 0.5 s, about 3 s in all.
  toast->SetAnchoredPosition({waveSavedPosition_.x, kToastAboveTop});
  toast->gameObject().SetActive(true);
  MoveAnchored(popupWaveSaved, waveSavedPosition_, kToastSlideSeconds, true);
  world().StartTask(*this, HideWaveSavedPopup());
}

engine::Routine GameUI::HideWaveSavedPopup() {
  // The wait includes the slide in, which starts at the same moment: 0.5 + 2.0 = 2.5 real seconds.
  co_await engine::WaitRealSeconds(kToastSlideSeconds + kToastShownSeconds);
  // Tested again because the toast may have gone during the wait.
  if (!popupWaveSaved) co_return;
  engine::Ref<engine::RectTransform> toast = popupWaveSaved;
  MoveAnchored(toast, {waveSavedPosition_.x, kToastAboveTop}, kToastSlideSeconds, true)
      .OnComplete([toast] {
        if (toast) toast->gameObject().SetActive(false);
      });
}

// A missing half is skipped and the other still slides. Unlike the toast, these tweens are not set
// unscaled, so they follow game time.
void GameUI::SlideBanner(bool in) {
  auto slide = [this](const engine::Ref<engine::RectTransform>& ref, engine::Vec2 to) {
    engine::RectTransform* rect = ref.get();
    if (rect == nullptr) return;
    engine::TweenAnchoredPosition(world().tweens(), *rect, to, transitionDuration);
  };
  slide(waveTitleText, in ? engine::Vec2{} : offScreenLeft_);
  slide(waveNumberText, in ? engine::Vec2{} : offScreenRight_);
}

void GameUI::NextWaveOnClick() {
  GameManager* manager = GameManager::Instance(world());
  if (manager == nullptr || !manager->waveManager) return;
  // The wave manager decides whether a press counts. The press does not hide the button; that is
  // the job of HideNextWave.
  if (!manager->waveManager->CanAdvanceByButton()) return;
  manager->waveManager->NextWave();
}

void GameUI::SetAnimationBoostMoney() {
  if (SourceBarUI* bar = sourceBarUI.get()) bar->SetAnimationBoostMoney();
}

void GameUI::SetAnimationNotEnoughMoney() {
  if (SourceBarUI* bar = sourceBarUI.get()) bar->SetAnimationNotEnoughMoney();
}

void GameUI::SetActivePause(bool interactable) {
  if (TopButtonAction* buttons = topButtonAction.get()) buttons->SetActivePause(interactable);
}

void GameUI::HideNextWave() {
  engine::Button* button = nextWaveButton.get();
  if (button == nullptr) return;
  // Switched off before the slide, so the button takes no press while it leaves. ResetGame also
  // reads this flag to tell whether the button is still on offer.
  button->SetInteractable(false);
  auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  engine::Ref<engine::RectTransform> handle(rect);
  // The target is relative to where the button stands: from x = 300 it goes to 200. A repeated
  // call would therefore shift it by another 100.
  const engine::Vec2 to = rect->anchoredPosition() + engine::Vec2{kNextWaveSlide, 0.0f};
  engine::TweenAnchoredPosition(world().tweens(), *rect, to, kNextWaveSlideSeconds)
      .OnComplete([handle] {
        if (handle) handle->gameObject().SetActive(false);
      });
}

void GameUI::ShowRevivePopup() {
  // Counted before the popup is looked up, so a headless run sees the request even with no popup
  // in the scene.
  ++revivePopupRequests_;
  engine::Log::Info("battle ui: revive popup");
  if (PopupReviveView* popup = popupRevive.get()) popup->Show();
}

void GameUI::ShowRewardScreen(bool win, int stars) {
  ++rewardScreenRequests_;
  // The result is kept whether or not a reward screen exists, for lastWin and lastStars.
  lastWin_ = win;
  lastStars_ = stars;
  engine::Log::Info("battle ui: reward screen ({}, {} stars)", win ? "won" : "lost", stars);
  if (RewardScreen* screen = rewardScreen.get()) {
    screen->SetData(win, stars);
    screen->Show();
  }
}

void GameUI::LoadMainUI() {
  // A battle can be left while paused or sped up, so the clock goes back to normal speed before
  // the home scene is loaded.
  world().time().SetTimeScale(1.0f);
  world().LoadScene(kMainUIScene);
}

void GameUI::ShowDungeonPopup(int waveIndex) {
  if (DungeonPopupView* lobby = dungeonPopup.get()) lobby->Show(waveIndex);
}

void GameUI::ShowCollectPopup(int skull, int waveIndex) {
  ++collectPopupRequests_;
  // The log counts waves from 1 while the popup receives the index from 0: index 9 is logged as
  // wave 10.
  engine::Log::Info("battle ui: collect popup ({} skulls, wave {})", skull, waveIndex + 1);
  if (PopupCollectDungeon* collect = popupCollectDungeon.get()) {
    collect->SetData(skull, waveIndex);
    collect->Show();
  }
}

void GameUI::ShowWinDungeon() {
  ++winDungeonRequests_;
  engine::Log::Info("battle ui: dungeon won");
  if (WinDungeonPopup* win = popupWinDungeon.get()) {
    // Init does not prepare this popup, so it is done here, before the data is set.
    win->InitView();
    win->SetData();
  }
}

void GameUI::ResetGame() {
  if (AbilityPanel* panel = abilityPanel.get()) panel->ResetEnergy();
  // A button that is no longer interactable has already been sent away. Hiding it again would
  // slide it a further step to the left.
  if (engine::Button* button = nextWaveButton.get(); button != nullptr && button->interactable()) {
    HideNextWave();
  }
}

// --- the ability bar ---

void GameUI::SelectAbility(AbilityType type) {
  if (AbilityPanel* panel = abilityPanel.get()) panel->HideHighlights();
  if (GameManager* manager = GameManager::Instance(world())) manager->SelectAbility(type);
}

// Only the game manager is told; the panel's highlights are left as they are.
void GameUI::DeSelectAbility() {
  if (GameManager* manager = GameManager::Instance(world())) manager->DeSelectAbility();
}

void GameUI::ActiveAbility(AbilityType type) {
  if (AbilityPanel* panel = abilityPanel.get()) panel->ActiveAbility(type);
}

// Without a panel the list is empty, and GetEnergyCount likewise answers 0, so a caller needs no
// test of its own.
std::vector<AbilityDataSave> GameUI::GetTimeAbilities() const {
  const AbilityPanel* panel = abilityPanel.get();
  return panel != nullptr ? panel->GetTimeAbilities() : std::vector<AbilityDataSave>{};
}

void GameUI::SetTimeAbilities(const std::vector<AbilityDataSave>& times) {
  if (AbilityPanel* panel = abilityPanel.get()) panel->SetTimeAbilities(times);
}

int GameUI::GetEnergyCount() const {
  const AbilityPanel* panel = abilityPanel.get();
  return panel != nullptr ? panel->EnergyCount() : 0;
}

void GameUI::SetEnergyAmount(int energy) {
  if (AbilityPanel* panel = abilityPanel.get()) panel->SetEnergyAmount(energy);
}

void GameUI::SetFullEnergy() {
  if (AbilityPanel* panel = abilityPanel.get()) panel->SetFullEnergy();
}

}  // namespace game
