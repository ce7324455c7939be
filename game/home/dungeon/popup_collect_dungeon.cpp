/*
 * Banks a run's skulls, shows them and leads back to the lobby. SetData must come before Show: it
 * saves the skulls and keeps the amount, wave and dungeon name for the later steps. OnAdClick
 * copies the amount and name into its callback, so a late reward goes to the dungeon that earned
 * it, whatever the popup shows by then. Hide hands the wave to the lobby once the slide has ended.
 */
#include "game/home/dungeon/popup_collect_dungeon.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/home/dungeon/dungeon_popup_view.h"
#include "game/home/dungeon/dungeon_view_kit.h"

namespace game {

// Static and given the store, so the ad callback can still bank skulls without a popup.
void PopupCollectDungeon::SaveSkull(AppData& data, std::string_view nameDungeon, int amount) {
  SaveDungeonLevel record = dungeon_view::ReadDungeon(data, nameDungeon);
  // Within int: a record from a file may already hold nearly the most there can be.
  record.Skull = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      detail::SaturatingAdd(record.Skull, amount), std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
  data.SaveDungeon(record);
}

void PopupCollectDungeon::InitView() {
  if (engine::RectTransform* panel = popup.get()) popupPosition_ = panel->anchoredPosition();
  BindClick(closeButton, *this, &PopupCollectDungeon::Hide);
  BindClick(adButton, *this, &PopupCollectDungeon::OnAdClick);
}

void PopupCollectDungeon::SetData(int amount, int waveIndex) {
  amountCollect_ = amount;
  waveIndex_ = waveIndex;
  ++run_;
  if (engine::Label* text = valueCollectText.get()) text->SetText(fmt::format("{}", amount));
  // Shown again for each run, because a reward for an earlier one hides it.
  if (engine::Button* ad = adButton.get()) ad->gameObject().SetActive(true);
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  nameDungeon_ = data->currentNameLevel();
  SaveSkull(*data, nameDungeon_, amount);
}

void PopupCollectDungeon::Show() {
  motion_.Show(gameObject(), popup.get(), popupPosition_, dungeon_view::kSlideSeconds,
               PopupMotion::Clock::Real);
}

void PopupCollectDungeon::Hide() {
  // A popup sliding out takes no presses: a second close would open the lobby twice.
  if (!shown()) return;
  // Checked when the slide ends, as the popup may be destroyed before that.
  engine::Ref<PopupCollectDungeon> self(this);
  motion_.Hide(gameObject(), popup.get(), popupPosition_, dungeon_view::kSlideSeconds,
               PopupMotion::Clock::Real, [self] {
                 PopupCollectDungeon* view = self.get();
                 if (view == nullptr) return;
                 if (GameUI* ui = GameUI::Instance(view->world())) {
                   ui->ShowDungeonPopup(view->waveIndex());
                 }
               });
}

void PopupCollectDungeon::OnAdClick() {
  if (!shown()) return;
  const engine::Ref<PopupCollectDungeon> self(this);
  // Held apart from the popup, which could not lead to the store once it is gone.
  const engine::Ref<AppData> store(AppData::Instance(world()));
  dungeon_view::ShowWinLoseAd(
      world(), adPending_, [self, store, name = nameDungeon_, amount = amountCollect_, run = run_] {
        // The skulls are the player's even when the popup or the battle has gone meanwhile.
        if (AppData* data = store.get()) SaveSkull(*data, name, amount);
        PopupCollectDungeon* view = self.get();
        if (view == nullptr) return;
        // Cleared before the run check, or a reward for a run no longer shown would leave the flag
        // set and hold back later presses until an ad is ready.
        view->adPending_ = false;
        // Closed meanwhile, or showing a later run: nothing to show.
        if (!view->shown() || view->run_ != run) return;
        if (engine::Label* text = view->valueCollectText.get()) {
          // Shows the two payments side by side: 40 skulls read "40 +40".
          text->SetText(fmt::format("{} +{}", amount, amount));
        }
        if (engine::Button* ad = view->adButton.get()) ad->gameObject().SetActive(false);
      });
}

}  // namespace game
