/*
 * Binds the battle's top buttons and passes their presses to GameManager and GameUI. The pause
 * state is not stored here: both toggles read the world's time scale, so they stay right when
 * something else has paused or resumed the battle. The save button has its own rules for dungeons
 * and the tutorial level, set in InitView and kept by SetActiveSaveButton.
 */
#include "game/battle_ui/top_button_action.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

constexpr std::string_view kTutorialLevel = "0";

}  // namespace

void TopButtonAction::InitView() {
  engine::Ref<TopButtonAction> self(this);
  // Replaces whatever the button had, so repeated initialisation leaves one action per button. The
  // actions hold a reference to this component and do nothing once it is gone.
  auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.get()) {
      b->onClick().RemoveAllListeners();
      b->onClick().AddListener(std::move(action));
    }
  };
  bind(pauseButton, [self] {
    if (self) self->PauseToggle();
  });
  bind(fastButton, [self] {
    if (self) self->SpeedToggle();
  });
  bind(settingButton, [self] {
    if (!self) return;
    // SetPause takes the running state: false stops the battle, as PauseToggle's use of it shows.
    if (GameManager* manager = GameManager::Instance(self->world())) manager->SetPause(false);
    if (GameUI* ui = GameUI::Instance(self->world())) ui->ShowPopupPause();
  });
  // Restart goes at once, with no win-streak warning.
  bind(resetButton, [self] {
    if (!self) return;
    if (GameManager* manager = GameManager::Instance(self->world())) manager->RestartGame();
  });
  bind(saveButton, [self] {
    if (!self) return;
    GameManager* manager = GameManager::Instance(self->world());
    // The confirmation appears only when SaveGame reports success.
    if (manager == nullptr || !manager->SaveGame()) return;
    if (GameUI* ui = GameUI::Instance(self->world())) ui->ShowWaveSavedPopup();
  });

  const AppData* data = AppData::Instance(world());
  if (engine::Button* save = saveButton.get(); save != nullptr && data != nullptr) {
    // A dungeon has no checkpoint; the tutorial level keeps the button but never saves.
    if (data->isDungeon()) save->gameObject().SetActive(false);
    if (data->currentNameLevel() == kTutorialLevel) save->SetInteractable(false);
  }
}

void TopButtonAction::SetActiveSaveButton(bool active) {
  // The waves' start enables it; in the tutorial level it never takes a press.
  const AppData* data = AppData::Instance(world());
  // Only enabling is refused in the tutorial level; a call with false still goes through.
  if (active && data != nullptr && data->currentNameLevel() == kTutorialLevel) return;
  if (engine::Button* save = saveButton.get()) save->SetInteractable(active);
}

void TopButtonAction::SetActivePause(bool active) {
  for (const auto* button : {&pauseButton, &fastButton, &settingButton}) {
    if (engine::Button* b = button->get()) b->SetInteractable(active);
  }
}

void TopButtonAction::PauseToggle() {
  GameManager* manager = GameManager::Instance(world());
  if (manager == nullptr) return;
  // The argument is the state wanted next: at time scale 1 or 2 the battle is running, so SetPause
  // gets false and the image changes to the play sprite.
  const bool running = world().time().timeScale() > 0.0f;
  manager->SetPause(!running);
  ShowPauseImage(running ? playSprite : pauseSprite);
}

void TopButtonAction::SpeedToggle() {
  GameManager* manager = GameManager::Instance(world());
  if (manager == nullptr) return;
  // Any scale up to 1 goes to 2, and anything above goes back to 1. A paused battle has scale 0,
  // so a press then also asks for double speed, which is why the pause sprite is put back below.
  const float speed = world().time().timeScale() <= 1.0f ? 2.0f : 1.0f;
  manager->SetTimeScale(speed);
  if (engine::Label* label = timeText.get()) label->SetText(fmt::format("{}X", speed));
  ShowPauseImage(pauseSprite);
}

void TopButtonAction::ShowPauseImage(const std::string& sprite) {
  if (engine::UiImage* image = pauseImage.get()) SetSprite(world(), *image, sprite);
}

}  // namespace game
