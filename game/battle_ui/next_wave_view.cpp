#include "game/battle_ui/next_wave_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"

namespace game {

void NextWaveView::InitView() {
  countingDown_ = false;
  remaining_ = 0.0f;
}

void NextWaveView::SetPosition(engine::Vec2 start, engine::Vec2 firstPoint) {
  // The marker stays upright, readable, whichever way its road runs.
  transform().SetPosition({start.x, start.y, 0.0f});
  firstPoint_ = firstPoint;
}

void NextWaveView::Show(float seconds) {
  gameObject().SetActive(true);
  BattleContext* battle = BattleContext::Instance(world());
  const bool firstWave =
      battle == nullptr || !battle->waveManager || battle->waveManager->CurrentWaveIndex() == 0;
  countingDown_ = !firstWave;
  remaining_ = seconds;
  ShowProgress();
}

void NextWaveView::ShowProgress() {
  engine::WorldText* label = progress.get();
  if (label == nullptr) return;
  label->SetEnabled(countingDown_);
  if (countingDown_) label->SetText(fmt::format("{}", static_cast<int>(std::ceil(remaining_))));
}

void NextWaveView::Hide() {
  countingDown_ = false;
  ShowProgress();
  gameObject().SetActive(false);
}

bool NextWaveView::shown() const {
  return gameObject().activeSelf();
}

void NextWaveView::OnTap() {
  if (!shown()) return;
  // The tap that closes the loading screen is not also a tap on the marker behind it.
  if (GameManager* manager = GameManager::Instance(world()); manager && manager->loadingOpen()) {
    return;
  }
  if (BattleContext* battle = BattleContext::Instance(world())) battle->StartRunWave();
}

void NextWaveView::Update() {
  if (!countingDown_) return;
  remaining_ -= world().time().deltaTime();
  if (remaining_ > 0.0f) {
    ShowProgress();
    return;
  }
  countingDown_ = false;
  if (BattleContext* battle = BattleContext::Instance(world())) battle->StartRunWave();
}

}  // namespace game
