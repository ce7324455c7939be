/*
 * Runs the battle's bag of consumable abilities: it builds the items from the configured records,
 * opens and folds their column on a tap, and keeps the price steps and the lockout that follow a
 * use. A use comes in through UpdatePriceIndex, which sends the wizard, closes the bag, starts the
 * lockout that FixedUpdate counts down and, when paid, raises the price step the items share. The
 * open, closing, locked, unlocking and lockout flags together decide whether items take presses,
 * and RefreshItemPresses passes the result on. InitView must come first, as it makes the items and
 * sets the starting state.
 */
#include "game/battle_ui/panel_consumable_ability.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/state_animator.h"
#include "game/battle/battle_context.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/popup_slide.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

void PanelConsumableAbility::InitView() {
  BindClick(bagButton, *this, &PanelConsumableAbility::OnBagClick);
  BindClick(guideButton, *this, &PanelConsumableAbility::OnGuideClick);
  AppData* data = AppData::Instance(world());
  if (data != nullptr) {
    // The callback holds a Ref rather than a bare pointer and looks the panel up on each change,
    // so a notice that finds no panel does nothing.
    engine::Ref<PanelConsumableAbility> self(this);
    resourceSubscription_ = data->SubscribeChangeResource([self] {
      if (PanelConsumableAbility* bag = self.get()) bag->UpdateSource();
    });
  }

  // Made once per battle; a second set-up starts from an empty column.
  for (const auto& item : consumableAbilities_) {
    if (item) world().Destroy(item->gameObject());
  }
  for (const auto& line : lines_) {
    if (line) world().Destroy(*line);
  }
  consumableAbilities_.clear();
  lines_.clear();
  // Without a column the items and separators become children of the panel's own object.
  engine::GameObject* column = parentAbility ? &parentAbility->gameObject() : &gameObject();
  const bool dungeon = data != nullptr && data->isDungeon();
  if (data != nullptr) {
    const auto& records = data->consumableAbilities();
    for (std::size_t i = 0; i < records.size(); ++i) {
      const ConsumableAbilityData& record = records[i];
      // A record left out here takes no slot, so positions in consumableAbilities_, and in the
      // price step lists built from it, count items made and not configuration records.
      if (dungeon && record.ConsumableAbilityType == ConsumableAbilityType::BoostMoney) continue;
      engine::GameObject* made = world().Instantiate(record.Prefab, column);
      auto* item = made != nullptr ? made->GetComponent<BaseConsumableAbility>() : nullptr;
      if (item == nullptr) {
        engine::Log::Error("consumables bag: template {} makes no consumable",
                           engine::LogValue(record.Prefab));
        if (made != nullptr) world().Destroy(*made);
        continue;
      }
      item->Init(record);
      consumableAbilities_.emplace_back(item);
      // Separators follow the configuration's order, so the item before a left-out last one
      // still has its line.
      if (i + 1 < records.size() && !linePrefab.empty()) {
        if (engine::GameObject* line = world().Instantiate(linePrefab, column)) {
          lines_.emplace_back(line);
        }
      }
    }
  }

  // An empty star list, or no data store at all, starts the bag locked.
  isLock_ = data == nullptr || data->userData().starLevels.empty();
  // A checkpoint of a later wave was restored: the first wave's unlock has long gone by.
  const BattleContext* battle = BattleContext::Instance(world());
  const int wave =
      battle != nullptr && battle->waveManager ? battle->waveManager->CurrentWaveIndex() : 0;
  // With no stars yet, level "3" restored at wave index 2 opens unlocked; level "0" stays locked
  // at any wave, and so does any other level at wave index 0.
  if (isLock_ && data != nullptr && data->currentNameLevel() != "0" && wave != 0) isLock_ = false;
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(isLock_);

  isOpenBag_ = false;
  closing_ = false;
  sharedStep_ = 0;
  // The column starts folded flat in y, the same pose from which SetOpenPanel grows it and to
  // which SetCloseBag returns it.
  if (engine::RectTransform* rect = parentAbility.get()) {
    rect->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  }
  if (engine::GameObject* open = panelOpen.get()) open->SetActive(false);
  ShowBagSprite(closeBag);
  // Comes after the lock and open flags are set, because it also refreshes item presses and that
  // result is worked out from them.
  EndLockout();
  UpdateSource();
}

// Reads the potion balance afresh, with 0 standing in when there is no data store, and hands the
// same figure to the label and the items. It runs at set-up, on the store's change event and after
// a free use.
void PanelConsumableAbility::UpdateSource() {
  const AppData* data = AppData::Instance(world());
  const std::int64_t potions = data != nullptr ? data->potion() : 0;
  if (engine::Label* label = pattionSourceText.get()) label->SetText(fmt::format("{}", potions));
  for (const auto& ref : consumableAbilities_) {
    if (BaseConsumableAbility* item = ref.get()) item->UpdateSourcePottion(potions);
  }
}

void PanelConsumableAbility::OnBagClick() {
  // Taps are dropped while the bag is locked, during the unlock animation and until the lockout
  // ends.
  if (isLock_ || unlocking_ || activeDuration_) return;
  if (isOpenBag_) {
    SetCloseBag();
  } else {
    SetOpenPanel();
  }
}

void PanelConsumableAbility::SetOpenPanel() {
  // The tutorial flag is read here but not set, so each opening asks for the tutorial as long as
  // the flag is false.
  if (const AppData* data = AppData::Instance(world());
      data != nullptr && !data->userData().tutorialConsumableAbility) {
    if (GameUI* ui = GameUI::Instance(world())) ui->ShowTutorialConsumableAbility();
  }
  isOpenBag_ = true;
  closing_ = false;
  if (engine::GameObject* open = panelOpen.get()) open->SetActive(true);
  ShowBagSprite(openBag);
  if (engine::RectTransform* rect = parentAbility.get()) {
    // A close still under way must not hide the panel it was closing.
    world().tweens().Kill(rect->gameObject());
    // Opening restarts from flat even when a close was halfway, so the column always grows over
    // the full kOpenSeconds. The tween is unscaled and does not depend on the game's time scale.
    rect->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    world().tweens().Scale(rect->transform(), engine::Vec3::One(), kOpenSeconds).SetUnscaled();
  }
  RefreshItemPresses();
}

void PanelConsumableAbility::SetCloseBag() {
  isOpenBag_ = false;
  // Presses stop at once, while the panel and the open bag's sprite stay until the fold ends.
  closing_ = true;
  RefreshItemPresses();
  engine::RectTransform* rect = parentAbility.get();
  engine::Ref<PanelConsumableAbility> self(this);
  auto finish = [self] {
    PanelConsumableAbility* bag = self.get();
    // If the bag was opened again before this ran, the panel now belongs to the new opening and
    // must stay active.
    if (bag == nullptr || bag->isOpenBag_) return;
    bag->closing_ = false;
    bag->ShowBagSprite(bag->closeBag);
    if (engine::GameObject* open = bag->panelOpen.get()) open->SetActive(false);
  };
  // With no column to fold there is no tween to wait for, so the close completes on the spot.
  if (rect == nullptr) {
    finish();
    return;
  }
  // An opening tween still running would pull the same scale the other way.
  world().tweens().Kill(rect->gameObject());
  world()
      .tweens()
      .Scale(rect->transform(), {1.0f, 0.0f, 1.0f}, kOpenSeconds)
      .SetUnscaled()
      .OnComplete(finish);
}

void PanelConsumableAbility::OnGuideClick() {
  if (GameUI* ui = GameUI::Instance(world())) ui->ShowTutorialConsumableAbility();
}

std::vector<int> PanelConsumableAbility::GetPriceIndexItems() const {
  std::vector<int> steps;
  steps.reserve(consumableAbilities_.size());
  for (const auto& ref : consumableAbilities_) {
    if (const BaseConsumableAbility* item = ref.get()) steps.push_back(item->PriceIndex());
  }
  return steps;
}

// Restores steps by slot, in the order GetPriceIndexItems lists them, and ends a running lockout
// first. Items beyond the end of a shorter list keep their step and are not deactivated.
void PanelConsumableAbility::SetPriceIndexItems(const std::vector<int>& indices) {
  EndLockout();
  const AppData* data = AppData::Instance(world());
  const std::int64_t potions = data != nullptr ? data->potion() : 0;
  sharedStep_ = 0;
  for (std::size_t i = 0; i < consumableAbilities_.size(); ++i) {
    BaseConsumableAbility* item = consumableAbilities_[i].get();
    if (item == nullptr) continue;
    if (i < indices.size()) {
      item->SetPriceIndex(indices[i]);
      item->Deactive();
      item->UpdateSourcePottion(potions);
    }
    // The step is read back from the item and the highest one wins: items at steps 1 and 3 give a
    // shared step of 3.
    sharedStep_ = std::max(sharedStep_, item->PriceIndex());
  }
}

void PanelConsumableAbility::RestartLevel() {
  SetPriceIndexItems(std::vector<int>(consumableAbilities_.size(), 0));
}

void PanelConsumableAbility::UpdatePriceIndex(int indexPrice, float duration, bool free) {
  SendWizard();
  time_ = 0.0f;
  duration_ = duration + kLockoutExtra;
  activeDuration_ = true;
  if (engine::UiImage* slider = sliderImage.get()) slider->SetFillAmount(1.0f);
  // The lockout flag is already set at this point, so the bag cannot be tapped open again while it
  // folds.
  SetCloseBag();
  if (free) {
    // The item shows its price again.
    UpdateSource();
    return;
  }
  // Every paid use moves the shared step on by one, whichever item was used; each item reads
  // it within its own prices. The using item's step is capped at its own last price, so taken
  // as it stands, a use of an item with fewer prices would lower the dearer items' step.
  sharedStep_ = std::min(std::max(sharedStep_ + 1, indexPrice), LongestLastStep());
  // For example, at a shared step of 2 an item with three prices reports 2 at most. The larger of
  // 2 + 1 and 2 is 3, and a longest list of five prices caps at 4, so the items are given 3.
  for (const auto& ref : consumableAbilities_) {
    if (BaseConsumableAbility* item = ref.get()) item->SetPriceIndex(sharedStep_);
  }
  // The spend that follows refreshes the prices through the change event.
}

// Gives the highest step that any item has a price for: lists of three and five prices give 4. The
// size is cast to int before 1 is taken off, so an empty list yields -1 and loses to the starting
// 0 instead of wrapping round.
int PanelConsumableAbility::LongestLastStep() const {
  int last = 0;
  for (const auto& ref : consumableAbilities_) {
    if (const BaseConsumableAbility* item = ref.get()) {
      last = std::max(last, static_cast<int>(item->prices().size()) - 1);
    }
  }
  return last;
}

void PanelConsumableAbility::FixedUpdate() {
  if (!activeDuration_) return;
  time_ += world().time().fixedDeltaTime();
  if (engine::UiImage* slider = sliderImage.get()) {
    // The fill is the share of the lockout left: 2 seconds into 8 shows 0.75. The last step may
    // overshoot the duration, hence the floor at 0, and a duration of 0 must not be divided by.
    slider->SetFillAmount(duration_ > 0.0f ? std::max(0.0f, 1.0f - time_ / duration_) : 0.0f);
  }
  if (time_ >= duration_) EndLockout();
}

// Serves both as the normal end of the lockout and as a reset from InitView and
// SetPriceIndexItems. The timer values may stay stale, since UpdatePriceIndex sets both before
// raising the flag again.
void PanelConsumableAbility::EndLockout() {
  activeDuration_ = false;
  if (engine::UiImage* slider = sliderImage.get()) slider->SetFillAmount(0.0f);
  RefreshItemPresses();
}

// Worked out from the flags on each call. The canvas group does not follow them by itself; it
// changes when RefreshItemPresses runs.
bool PanelConsumableAbility::itemsTakePresses() const {
  return isOpenBag_ && !closing_ && !activeDuration_ && !isLock_ && !unlocking_;
}

void PanelConsumableAbility::RefreshItemPresses() {
  if (engine::CanvasGroup* group = itemsGroup.get()) group->SetInteractable(itemsTakePresses());
}

void PanelConsumableAbility::ShowBagSprite(const std::string& sprite) {
  // An empty sprite name leaves the current picture in place.
  if (engine::UiImage* image = bagImage.get(); image != nullptr && !sprite.empty()) {
    SetSprite(world(), *image, sprite);
  }
}

// --- the wizard's fly-by ---

void PanelConsumableAbility::SendWizard() {
  if (wizardPrefab.empty()) return;
  const engine::Camera* eye = engine::Camera::main(world());
  if (eye == nullptr) return;
  const float scale = world().time().timeScale();
  // These tweens run on scaled time, so at speed 2 the durations are doubled and the flight takes
  // the same real time as at speed 1. Below speed 1 the factor stays 1 and the flight slows with
  // the game. The speed is read once, at the start.
  const float k = scale > 1.0f ? scale : 1.0f;
  const engine::Vec3 centre = eye->transform().position();
  const engine::Vec2 half = eye->halfExtents();
  engine::GameObject* wizard = world().Instantiate(wizardPrefab);
  if (wizard == nullptr) return;
  ++wizardsSent_;
  // It enters and leaves just outside the view's corners, whatever its size.
  auto* body = wizard->GetComponentInChildren<engine::SpriteRenderer>();
  engine::Vec2 extents{};
  if (auto* render = world().GetSystem<engine::RenderSystem>(); render != nullptr && body) {
    const engine::Vec2 size = render->sprites().size(body->sprite());
    const engine::Vec3 lossy = body->transform().lossyScale();
    // Half the drawn size. A mirrored sprite has a negative scale, and without the absolute value
    // its margin would move the start into the view.
    extents = {size.x * std::abs(lossy.x) / 2.0f, size.y * std::abs(lossy.y) / 2.0f};
  }
  wizard->transform().SetPosition(
      {centre.x + half.x + extents.x, centre.y + half.y + extents.y, centre.z});
  // The opposite corner from the start: with the centre at (0, 0), half extents (8, 5) and a
  // sprite margin of (1, 1), the flight goes from (9, 6) through the middle to (-9, -6).
  const engine::Vec3 exit{centre.x - half.x - extents.x, centre.y - half.y - extents.y, centre.z};
  const engine::Vec3 middle{centre.x, centre.y, 0.0f};

  engine::TweenManager& tweens = world().tweens();
  engine::Ref<engine::GameObject> flyer(wizard);
  // The turn is applied to the sprite's object when there is one, while the moves act on the
  // wizard's root.
  engine::Ref<engine::GameObject> turning(body != nullptr ? &body->gameObject() : wizard);
  engine::Ref<PanelConsumableAbility> self(this);
  engine::Sequence flight = tweens.CreateSequence();
  flight.Append(
      tweens.Move(wizard->transform(), middle, kWizardInSeconds * k).SetEase(engine::Ease::Linear));
  // The callback takes no time in the sequence, so the potion effect grows while the wizard turns,
  // and both last equally long.
  flight.AppendCallback([self, middle, k] {
    PanelConsumableAbility* bag = self.get();
    if (bag == nullptr) return;
    engine::World& w = bag->world();
    if (AudioManager* audio = AudioManager::Instance(w)) audio->LaughWizard();
    if (bag->potionEffectPrefab.empty()) return;
    engine::GameObject* potion =
        w.Instantiate(bag->potionEffectPrefab, nullptr, middle, 0.0f,
                      engine::Vec3{kPotionStartScale, kPotionStartScale, kPotionStartScale});
    if (potion == nullptr) return;
    engine::Ref<engine::GameObject> effect(potion);
    w.tweens()
        .Scale(potion->transform(), {kPotionEndScale, kPotionEndScale, kPotionEndScale},
               kWizardTurnSeconds * k)
        .SetEase(engine::Ease::Linear)
        .OnComplete([effect] {
          if (effect) effect->world().Destroy(*effect);
        });
  });
  flight.Append(tweens.LocalRotate(turning->transform(), -360.0f, kWizardTurnSeconds * k)
                    .SetEase(engine::Ease::Linear));
  flight.Append(
      tweens.Move(wizard->transform(), exit, kWizardOutSeconds * k).SetEase(engine::Ease::Linear));
  // Depends on the wizard alone and not on the panel, so the wizard is still removed when the
  // panel has gone.
  flight.AppendCallback([flyer] {
    if (flyer) flyer->world().Destroy(*flyer);
  });
}

// --- the first unlock ---

void PanelConsumableAbility::UnLock() {
  if (!isLock_ || unlocking_) return;
  engine::Button* bag = bagButton.get();
  if (bag == nullptr) {
    isLock_ = false;
    if (engine::GameObject* lock = lockObject.get()) lock->SetActive(false);
    return;
  }
  // Set before anything moves: it turns away bag taps and a second UnLock, which would otherwise
  // record a position in mid-flight as the button's home.
  unlocking_ = true;
  RefreshItemPresses();
  // Paired with SetPause(true) in FinishUnLock, so each way out of the animation has to end there.
  if (GameManager* manager = GameManager::Instance(world())) manager->SetPause(false);
  engine::Transform& moving = bag->transform();
  const engine::Vec3 home = moving.position();
  const engine::Vec2 screen = ScreenSizeAbove(moving);
  // Rounded to whole pixels: a screen 1125 wide gives 562.5 and so 563. The button keeps its own
  // z.
  const engine::Vec3 centre{std::round(screen.x / 2.0f), std::round(screen.y / 2.0f), home.z};
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(bag->gameObject());
  tweens.Scale(moving, engine::Vec3::One() * kUnlockScale, kUnlockMoveSeconds).SetUnscaled();
  engine::Ref<PanelConsumableAbility> self(this);
  // The move and the scale last equally long, so the completion of the move stands for both.
  tweens.Move(moving, centre, kUnlockMoveSeconds).SetUnscaled().OnComplete([self, home] {
    PanelConsumableAbility* panel = self.get();
    if (panel == nullptr) return;
    if (engine::GameObject* lock = panel->lockObject.get()) {
      if (auto* animator = lock->GetComponent<engine::StateAnimator>()) {
        animator->Play(kUnLockState);
      }
    }
    panel->StartRoutine(panel->RunBackBagAnimation(home));
  });
}

engine::Routine PanelConsumableAbility::RunBackBagAnimation(engine::Vec3 position) {
  // The wait leaves the lock's animation time to show before the lock is hidden. The lock and the
  // button are looked up after it, as they may have gone meanwhile.
  co_await engine::WaitRealSeconds(kUnlockHoldSeconds);
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(false);
  engine::Button* bag = bagButton.get();
  if (bag == nullptr) {
    // With no button left to move back, the unlock still has to finish, or unlocking_ would stay
    // set and keep the bag shut.
    FinishUnLock();
    co_return;
  }
  engine::TweenManager& tweens = world().tweens();
  tweens.Scale(bag->transform(), engine::Vec3::One(), kUnlockMoveSeconds).SetUnscaled();
  engine::Ref<PanelConsumableAbility> self(this);
  tweens.Move(bag->transform(), position, kUnlockMoveSeconds).SetUnscaled().OnComplete([self] {
    if (PanelConsumableAbility* panel = self.get()) panel->FinishUnLock();
  });
}

// The lock flag falls here, after the button is back home, so the bag cannot be opened during the
// animation.
void PanelConsumableAbility::FinishUnLock() {
  isLock_ = false;
  unlocking_ = false;
  RefreshItemPresses();
  if (GameManager* manager = GameManager::Instance(world())) manager->SetPause(true);
}

void PanelConsumableAbility::OnDestroy() {
  // The data store outlives the battle scene.
  resourceSubscription_.Reset();
}

}  // namespace game
