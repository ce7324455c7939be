/*
 * Shows the consumable abilities' tutorial as pages while the battle is held. Show loads the list
 * through SetData and opens page 0; the next and back buttons go through UpdateView, which sets
 * pictures, texts and buttons together. Hide records the tutorial as finished and starts the
 * slide-out, and FinishHide deactivates the object and returns the pause if this popup took it. As
 * long as visible_ is set the closing is not complete, and a new Show can take it back.
 */
#include "game/battle_ui/popup_tutorial_consumable_ability.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/popup_slide.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void PopupTutorialConsumableAbility::InitView() {
  // A repeated call could take a panel in mid-slide for its resting place and would bind the
  // buttons again.
  if (isInit_) return;
  isInit_ = true;
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(nextButton, *this, &PopupTutorialConsumableAbility::OnNextClick);
  BindClick(backButton, *this, &PopupTutorialConsumableAbility::OnBackClick);
  BindClick(closeButton, *this, &PopupTutorialConsumableAbility::Hide);
}

void PopupTutorialConsumableAbility::Show() {
  // Shown again while open (or sliding out): the pause it took is still owed, and the pending
  // end of the slide-out must not run.
  const bool reopened = visible_;
  if (engine::RectTransform* panel = popup.get()) {
    world().tweens().Kill(*panel);
    if (!reopened) panel->SetAnchoredPosition(BelowScreen(*panel, mainPosition_));
  }
  gameObject().SetActive(true);
  shown_ = true;
  visible_ = true;
  if (engine::CanvasGroup* group = canvasGroup.get()) group->SetInteractable(true);
  Slide(mainPosition_);
  SetData();
  // A reopened popup keeps its claim on the pause; dropping it would leave time stopped after
  // closing.
  if (!reopened) pause_ = false;
  if (world().time().timeScale() > 0.0f) {
    if (GameManager* manager = GameManager::Instance(world())) {
      manager->SetPause(false);
      pause_ = true;
    }
  }
}

void PopupTutorialConsumableAbility::SetData() {
  const AppData* data = AppData::Instance(world());
  // Without a data store the list is empty: UpdateView then hides the pictures, disables both
  // arrows and shows the close button.
  abilityDatas_ =
      data != nullptr ? data->consumableAbilities() : std::vector<ConsumableAbilityData>{};
  UpdateView(0);
}

void PopupTutorialConsumableAbility::UpdateView(int index) {
  const int count = pageCount();
  // Of 3 pages, index 3 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 for
  // an empty list, since std::clamp needs its bounds in order.
  index_ = std::clamp(index, 0, std::max(0, count - 1));
  // Static, so the reference below has a lasting empty list to bind to when there is no page.
  static const std::vector<SpriteId> kNone;
  const std::vector<SpriteId>& sprites =
      count > 0 ? abilityDatas_[static_cast<std::size_t>(index_)].TutorialsSprites : kNone;
  // A list short of its three pictures hides the missing ones.
  auto spriteAt = [&sprites](std::size_t slot) {
    return slot < sprites.size() ? sprites[slot] : std::string();
  };
  ShowPicture(beforeImage, 0, spriteAt(0));
  ShowPicture(iconImage, 1, spriteAt(1));
  ShowPicture(afterImage, 2, spriteAt(2));
  if (count > 0) {
    const ConsumableAbilityData& page = abilityDatas_[static_cast<std::size_t>(index_)];
    if (engine::LocalizedLabel* title = titleText.get()) title->SetKey(page.Title);
    if (engine::LocalizedLabel* text = descriptionText.get()) text->SetKey(page.Description);
  }
  if (engine::Button* back = backButton.get()) back->SetInteractable(index_ > 0);
  if (engine::Button* next = nextButton.get()) next->SetInteractable(index_ < count - 1);
  // Closing is offered only on the last page: of 3 pages, 0 and 1 hide the button and 2 shows it.
  // A single page shows it at once.
  if (engine::Button* close = closeButton.get()) {
    close->gameObject().SetActive(index_ >= count - 1);
  }
}

void PopupTutorialConsumableAbility::ShowPicture(const engine::Ref<engine::UiImage>& ref, int slot,
                                                 const std::string& sprite) {
  // Stored before the image check, so pictures_ follows the page even where the scene has no image
  // for the slot.
  pictures_[static_cast<std::size_t>(slot)] = sprite;
  engine::UiImage* image = ref.get();
  if (image == nullptr) return;
  image->gameObject().SetActive(!sprite.empty());
  if (!sprite.empty()) SetSprite(world(), *image, sprite);
}

void PopupTutorialConsumableAbility::OnNextClick() {
  // Stepping past either end is harmless, as UpdateView clamps the index.
  UpdateView(index_ + 1);
}

void PopupTutorialConsumableAbility::OnBackClick() {
  UpdateView(index_ - 1);
}

void PopupTutorialConsumableAbility::Hide() {
  if (!shown_) return;
  shown_ = false;
  // Recorded when closing starts, so it does not depend on the slide reaching its end, and skipped
  // once the flag is set.
  if (AppData* data = AppData::Instance(world());
      data != nullptr && !data->userData().tutorialConsumableAbility) {
    data->SetFinishTutorialConsumableAbility();
  }
  if (engine::CanvasGroup* group = canvasGroup.get()) group->SetInteractable(false);
  // With no panel there is no slide to report its end, and the dereference below needs one.
  if (!popup) {
    FinishHide();
    return;
  }
  engine::Ref<PopupTutorialConsumableAbility> self(this);
  Slide(BelowScreen(*popup, mainPosition_)).OnComplete([self] {
    if (PopupTutorialConsumableAbility* view = self.get()) view->FinishHide();
  });
}

void PopupTutorialConsumableAbility::FinishHide() {
  // Stops a late slide end from hiding a popup that was shown again, and a second call from
  // returning the pause twice.
  if (shown_ || !visible_) return;
  visible_ = false;
  gameObject().SetActive(false);
  if (pause_) {
    pause_ = false;
    if (GameManager* manager = GameManager::Instance(world())) manager->SetPause(true);
  }
}

engine::Tween PopupTutorialConsumableAbility::Slide(engine::Vec2 to) {
  if (!popup) return {};
  engine::Tween tween = engine::TweenAnchoredPosition(world().tweens(), *popup, to, kSlideSeconds);
  // Real time is needed because the popup may have stopped the game clock, and the slide-out's end
  // is what restarts it.
  tween.SetUnscaled();
  return tween;
}

}  // namespace game
