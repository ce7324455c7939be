#include "game/battle_ui/add_coin_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/poolable_object.h"

namespace game {

void AddCoinView::Show(int reward) {
  text_ = fmt::format("+{}", reward);
  Rise();
}

void AddCoinView::ShowBoostMoney(int bonus) {
  text_ = fmt::format("+{}", bonus);
  // Beside the reward's pop-up, so both can be read.
  transform().SetPosition(transform().position() + engine::Vec3{0.5f, 0.3f, 0.0f});
  Rise();
}

void AddCoinView::Rise() {
  world().tweens().Move(transform(), transform().position() + engine::Vec3{0.0f, kRise, 0.0f},
                        kShowSeconds);
  StartRoutine(ReturnLater());
}

engine::Routine AddCoinView::ReturnLater() {
  co_await engine::WaitSeconds(kShowSeconds);
  if (auto* poolable = gameObject().GetComponent<PoolableObject>()) {
    poolable->BackToPool();
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace game
