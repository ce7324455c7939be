#include "game/battle_ui/popup_pause.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/popup_slide.h"
#include "game/data/app_data.h"
#include "game/scenes/scene_list.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_manager.h"

namespace game {

namespace {

// The warning test of the pause menu: a streak runs and this level is not won yet, so the
// action would end the streak without a win to show for it.
bool WouldLoseStreak(const AppData* data) {
  return data != nullptr && data->CanShowLoseEmpireGift() && data->countWin() != 0;
}

}  // namespace

void PopupPause::InitView() {
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(exitButton, *this, &PopupPause::OnExitClick);
  BindClick(playButton, *this, &PopupPause::OnPlayClick);
  BindClick(resetButton, *this, &PopupPause::OnRestartClick);
  BindClick(loadAdButton, *this, &PopupPause::OnloadAdClick);
  BindClick(loadGemButton, *this, &PopupPause::OnLoadWaveClick);
  if (AppData* data = AppData::Instance(world())) {
    engine::Ref<PopupPause> self(this);
    resourceSubscription_ = data->SubscribeChangeResource([self] {
      if (PopupPause* view = self.get()) view->UpdateResource();
    });
  }
  UpdateResource();
}

void PopupPause::Show() {
  const bool wasShown = shown_;
  shown_ = true;
  gameObject().SetActive(true);
  // Shown again while open: it stays where it is; while sliding out: it comes back from
  // where it is, and the slide-out no longer hides it.
  if (!wasShown) {
    engine::RectTransform* panel = popup.get();
    if (panel != nullptr && !world().tweens().Kill(*panel)) {
      panel->SetAnchoredPosition({mainPosition_.x, kHiddenY});
    }
    SlidePopup(*this, popup.get(), mainPosition_, kSlideSeconds, false);
  }
  ShowLoadWave();
}

void PopupPause::Hide() {
  // Only an open menu closes: a menu on its way out takes no presses and resumes nothing twice.
  if (!shown_) return;
  shown_ = false;
  if (GameManager* manager = GameManager::Instance(world())) manager->SetPause(true);
  SlidePopup(*this, popup.get(), {mainPosition_.x, kHiddenY}, kSlideSeconds, true);
}

void PopupPause::UpdateResource() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  if (engine::Label* label = gemValue.get()) label->SetText(fmt::format("{}", data->gem()));
  if (engine::Label* label = loadGemPriceText.get()) {
    label->SetColor(data->gem() < gemLoadPrice ? kShortColor : engine::Color::White());
  }
}

bool PopupPause::HasLoadWave() const {
  GameManager* manager = GameManager::Instance(world());
  return manager != nullptr && manager->ReadCurrentCheckpoint().has_value();
}

void PopupPause::ShowLoadWave() {
  GameManager* manager = GameManager::Instance(world());
  // The same validation as the reload itself, so the group never offers a checkpoint that
  // would only clear the field.
  const std::optional<SaveGameData> saved =
      manager != nullptr ? manager->ReadCurrentCheckpoint() : std::nullopt;
  if (engine::GameObject* group = parentLoadWave.get()) group->SetActive(saved.has_value());
  if (!saved) return;
  if (engine::LocalizedLabel* title = loadWaveLocalize.get()) {
    title->SetArguments({saved->waveIndex + 1});
    title->SetKey(kLoadWaveKey);
    title->Refresh();
  }
  const AppData* data = AppData::Instance(world());
  if (engine::UiImage* icon = currencyLoadImage.get(); icon != nullptr && data != nullptr) {
    auto* render = world().GetSystem<engine::RenderSystem>();
    if (render != nullptr && !data->gemSprite().empty()) {
      icon->SetSprite(render->sprites().Load(data->gemSprite()));
    }
  }
  if (engine::Label* label = loadGemPriceText.get()) {
    label->SetText(fmt::format("{}", gemLoadPrice));
  }
  UpdateResource();
}

void PopupPause::RunOrConfirm(std::function<void()> action) {
  if (WouldLoseStreak(AppData::Instance(world()))) {
    if (GameUI* ui = GameUI::Instance(world())) {
      ui->ShowConfirmLoseEmpire(std::move(action));
      return;
    }
  }
  action();
}

void PopupPause::OnPlayClick() {
  Hide();
}

void PopupPause::OnRestartClick() {
  if (!shown_) return;
  engine::Ref<PopupPause> self(this);
  RunOrConfirm([self] {
    PopupPause* view = self.get();
    if (view == nullptr) return;
    view->Hide();
    if (GameManager* manager = GameManager::Instance(view->world())) manager->RestartGame();
  });
}

void PopupPause::OnExitClick() {
  if (!shown_) return;
  const bool clearStreak = WouldLoseStreak(AppData::Instance(world()));
  engine::Ref<PopupPause> self(this);
  RunOrConfirm([self, clearStreak] {
    PopupPause* view = self.get();
    if (view == nullptr) return;
    engine::World& world = view->world();
    if (clearStreak) {
      if (AppData* data = AppData::Instance(world)) data->ResetFreeConsumableAbility();
    }
    if (GameManager* manager = GameManager::Instance(world)) manager->SetTimeScale(1.0f);
    world.LoadScene(kMainUIScene);
  });
}

void PopupPause::OnLoadWaveClick() {
  if (!shown_) return;
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  if (data->gem() < gemLoadPrice) {
    if (GameUI* ui = GameUI::Instance(world())) ui->ShowMiniShop(TypeCurrency::Gem);
    return;
  }
  engine::Ref<PopupPause> self(this);
  RunOrConfirm([self] {
    PopupPause* view = self.get();
    if (view == nullptr) return;
    // Checked again when the reload runs: the price is charged only for a checkpoint that
    // is put on the field.
    if (!view->HasLoadWave()) {
      view->ShowLoadWave();
      return;
    }
    const int price = view->gemLoadPrice;
    engine::World& world = view->world();
    view->Hide();
    if (GameManager* manager = GameManager::Instance(world)) manager->ResetLoadWave();
    if (AppData* store = AppData::Instance(world)) store->AddGem(-price);
  });
}

void PopupPause::OnloadAdClick() {
  if (!shown_) return;
  engine::Ref<PopupPause> self(this);
  RunOrConfirm([self] {
    if (PopupPause* view = self.get()) view->ShowAdToLoad();
  });
}

void PopupPause::ShowAdToLoad() {
  AdManager* ads = AdManager::Instance(world());
  if (ads == nullptr) return;
  const bool ready = std::any_of(ads->rewardAds().begin(), ads->rewardAds().end(),
                                 [](const auto& ad) { return ad->IsAdReady(); });
  // One ad at a time. The manager reports only rewards, but a provider is ready again only
  // after its last show ended, so a ready ad means the pending one ended without a reward.
  if (adPending_ && !ready) return;
  AnalyticsManager::StartAdLoadWave();
  if (!ready) {
    ads->ShowRewardAd({});  // logs that no ad is available
    return;
  }
  adPending_ = true;
  engine::Ref<PopupPause> self(this);
  ads->ShowRewardAd([self] {
    AnalyticsManager::GetRewardAdLoadWave();
    // The battle may be gone by the time the ad ends: then there is nothing to reload.
    PopupPause* view = self.get();
    if (view == nullptr) return;
    view->adPending_ = false;
    if (!view->HasLoadWave()) {
      view->ShowLoadWave();
      return;
    }
    engine::World& world = view->world();
    // The menu resumes first so that a reload to wave 0 can stop time for its markers.
    view->Hide();
    if (GameManager* manager = GameManager::Instance(world)) manager->ResetLoadWave();
  });
}

}  // namespace game
