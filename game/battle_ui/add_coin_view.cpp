/*
 * Fills in the coin text and animates it, at once for a plain reward or after a wait in a routine
 * for the bonus. Both ways end in Rise, which puts the transform back before the object returns to
 * its pool.
 */
#include "game/battle_ui/add_coin_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/poolable_object.h"
#include "game/battle_ui/game_ui.h"

namespace game {

// A reused view may still be green or have its text disabled from ShowBoostMoney, so colour and
// visibility are both set again.
void AddCoinView::Show(int coinAmount) {
  if (engine::WorldText* text = coinText.get()) {
    text->SetColor(engine::Color::White());
    text->SetText(fmt::format("+{}", coinAmount));
    text->SetEnabled(true);
  }
  Rise();
}

void AddCoinView::ShowBoostMoney(int coinAmount) {
  if (engine::WorldText* text = coinText.get()) {
    text->SetEnabled(false);
    text->SetColor(kBonusColor);
    text->SetText(fmt::format("+{}", coinAmount));
  }
  StartRoutine(ShowBoost());
}

engine::Routine AddCoinView::ShowBoost() {
  co_await engine::WaitRealSeconds(kBonusDelay);
  if (engine::WorldText* text = coinText.get()) text->SetEnabled(true);
  if (GameUI* ui = GameUI::Instance(world())) ui->SetAnimationBoostMoney();
  Rise();
}

void AddCoinView::Rise() {
  const engine::Vec3 start = transform().position();
  const engine::Vec3 rest = transform().localScale();
  auto& tweens = world().tweens();
  tweens.Move(transform(), start + engine::Vec3{0.0f, kRise, 0.0f}, kRiseSeconds).SetUnscaled();
  engine::Ref<AddCoinView> self(this);
  // This tween lasts as long as the move, so its end closes the whole animation. Without restoring
  // scale and position, the next use would start swollen by 1.5 and 0.5 higher.
  tweens.Scale(transform(), rest * kSwell, kRiseSeconds)
      .SetUnscaled()
      .OnComplete([self, start, rest] {
        AddCoinView* view = self.get();
        if (view == nullptr) return;
        view->transform().SetLocalScale(rest);
        view->transform().SetPosition(start);
        if (auto* poolable = view->gameObject().GetComponent<PoolableObject>()) {
          poolable->BackToPool();
        }
      });
}

}  // namespace game
