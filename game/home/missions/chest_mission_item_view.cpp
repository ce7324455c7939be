/*
 * Draws the state of one mission chest, which the popup drives from outside: InitView and then
 * SetData bind the click and the picture, while Select and Deselect switch the highlight, the
 * count and the size. A scene reference that is not set just leaves its part out.
 */
#include "game/home/missions/chest_mission_item_view.h"

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

void ScaleTo(engine::Component& view, float scale, bool realTime) {
  engine::TweenManager& tweens = view.world().tweens();
  engine::Transform& transform = view.transform();
  // PopupMission::OnChestClick deselects every chest and then selects one, so the chosen chest
  // gets two scalings in a row and the first has to give way.
  tweens.Kill(view.gameObject());
  tweens.Scale(transform, {scale, scale, 1.0f}, ChestMissionItemView::kScaleSeconds)
      .SetUnscaled(realTime);
}

}  // namespace

void ChestMissionItemView::InitView() {
  // Listeners add up, so without this a second SetData would make one click run two handlers.
  if (engine::Button* button = chestButton.get()) button->onClick().RemoveAllListeners();
}

void ChestMissionItemView::SetData(std::string_view icon, std::function<void()> onClick) {
  SetSprite(icon);
  if (engine::Button* button = chestButton.get()) button->onClick().AddListener(std::move(onClick));
}

void ChestMissionItemView::Select() {
  if (engine::GameObject* frame = highlight.get()) frame->SetActive(true);
  if (engine::Label* count = countClaimMissionText.get()) count->gameObject().SetActive(true);
  ScaleTo(*this, kSelectedScale, true);
}

void ChestMissionItemView::Deselect() {
  if (engine::GameObject* frame = highlight.get()) frame->SetActive(false);
  if (engine::Label* count = countClaimMissionText.get()) count->gameObject().SetActive(false);
  ScaleTo(*this, 1.0f, false);
}

void ChestMissionItemView::SetSprite(std::string_view icon) {
  if (engine::UiImage* image = chestIcon.get()) game::SetSprite(world(), *image, icon);
}

void ChestMissionItemView::SetCountMissionComplete(std::string_view text) {
  if (engine::Label* count = countClaimMissionText.get()) count->SetText(text);
}

void ChestMissionItemView::SetActiveBadge(bool active) {
  if (engine::GameObject* mark = badge.get()) mark->SetActive(active);
}

}  // namespace game
