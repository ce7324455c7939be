/*
 * Moves the panel with the daily calendar in and out through PopupMotion. InitView must run before
 * the first Show or Hide, since both pass on the rest position it reads.
 */
#include "game/home/daily/daily_reward_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/home/daily/daily_reward_view.h"
#include "game/services/audio_manager.h"

namespace game {

void DailyRewardScreen::InitView() {
  // Read while the panel still stands where the layout put it; read during a slide, it would make
  // a shifted place the rest position.
  if (engine::RectTransform* rect = panel.get()) mainPosition = rect->anchoredPosition();
  BindClick(closeButton, *this, &DailyRewardScreen::Hide);
  if (DailyRewardView* view = dailyRewardView.get()) view->InitView();
  gameObject().SetActive(false);
}

void DailyRewardScreen::Show() {
  motion_.Show(gameObject(), panel.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
}

void DailyRewardScreen::Hide() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  motion_.Hide(gameObject(), panel.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
}

}  // namespace game
