/*
 * Drives the level map's buttons for levels, dungeons and seasons: each view fills its own labels
 * and hands its clicks to MainUI. For levels and dungeons SetData comes first, because it stores
 * the title used by the click and the clickable flag that Show obeys. Show then replays a scale-up
 * from nothing. The season button needs no SetData; InitView works out its star total from
 * seasonId.
 */
#include "game/home/level_map/level_item_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_map_rules.h"
#include "game/home/main_ui.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

void PlayClick(engine::World& world) {
  if (AudioManager* audio = AudioManager::Instance(world)) audio->Click();
}

// Scales `object` up from nothing to its rest scale, remembered at its first pop. The depth
// scale stays: only x and y carry the pop.
void PopIn(engine::GameObject& object, std::optional<engine::Vec3>& restScale, float seconds) {
  engine::Transform& transform = object.transform();
  engine::TweenManager& tweens = object.world().tweens();
  // A pop still running is stopped first, or it would keep driving the scale against the new one.
  tweens.Kill(object);
  if (!restScale) restScale = transform.localScale();
  // The scale drops to nothing before the object is activated, so it does not appear at full size
  // first.
  transform.SetLocalScale({0.0f, 0.0f, restScale->z});
  object.SetActive(true);
  tweens.Scale(transform, *restScale, seconds);
}

}  // namespace

void LevelItemView::InitView() {
  BindClick(levelButton, *this, &LevelItemView::OnLevelClick);
}

void LevelItemView::SetData(std::string title, int star, bool clickable) {
  title_ = std::move(title);
  star_ = star;
  clickable_ = clickable;
  gameObject().SetActive(clickable);
  // A locked level is hidden with its title, stars and button left untouched.
  if (!clickable) return;
  if (engine::Label* label = titleText.get()) label->SetText(title_);
  if (!starsImage.empty() && starsImage.front()) {
    // The shared parent is reached through the first star, and hiding it hides all the stars of a
    // level that has none.
    if (engine::Transform* parent = starsImage.front()->transform().parent()) {
      parent->gameObject().SetActive(star > 0);
    }
  }
  if (engine::Button* button = levelButton.get()) button->SetInteractable(true);
  if (star > 0) {
    // Bounded by both counts: 2 stars light the first two images, and 5 stars with three images
    // light just three.
    for (int i = 0; i < star && i < static_cast<int>(starsImage.size()); ++i) {
      if (engine::UiImage* image = starsImage[static_cast<std::size_t>(i)].get()) {
        image->gameObject().SetActive(true);
      }
    }
  } else if (engine::StateAnimator* current = animator.get()) {
    current->Play(kCurrentState);
  }
}

void LevelItemView::Show() {
  // PopIn activates its object, so without this check Show would reveal a locked level.
  if (clickable_) PopIn(gameObject(), restScale_, kPopSeconds);
}

void LevelItemView::Hide() {
  gameObject().SetActive(false);
}

void LevelItemView::OnLevelClick() {
  PlayClick(world());
  // The flag tells the confirm popup that this is a normal level; DungeonItemView passes true.
  if (MainUI* home = MainUI::Instance(world())) home->ShowPopupConfirmLevel(title_, false);
}

void DungeonItemView::InitView() {
  BindClick(levelButton, *this, &DungeonItemView::OnLevelClick);
}

void DungeonItemView::SetData(std::string title, bool clickable) {
  title_ = std::move(title);
  clickable_ = clickable;
  gameObject().SetActive(clickable);
  if (!clickable) return;
  if (engine::Label* label = titleText.get()) label->SetText(title_);
  if (engine::Button* button = levelButton.get()) button->SetInteractable(true);
}

void DungeonItemView::Show() {
  // Guarded like the level button, since popping in would bring a closed dungeon into view.
  if (clickable_) PopIn(gameObject(), restScale_, LevelItemView::kPopSeconds);
}

void DungeonItemView::Hide() {
  gameObject().SetActive(false);
}

void DungeonItemView::OnLevelClick() {
  PlayClick(world());
  if (MainUI* home = MainUI::Instance(world())) home->ShowPopupConfirmLevel(title_, true);
}

void SeasonItemView::InitView() {
  // Bound before the early return, so the season can be opened even when its star label or the
  // player data is absent.
  BindClick(seasonButton, *this, &SeasonItemView::OnSeasonButton);
  const AppData* data = AppData::Instance(world());
  engine::Label* label = starText.get();
  if (data == nullptr || label == nullptr) return;
  // Computed only here, so stars won later appear after the next InitView. seasonId has to be set
  // before that.
  const SeasonStars stars =
      StarsOfSeason(data->levels().Levels, data->userData().starLevels, seasonId);
  label->SetText(StarTotalText(stars.won, stars.possible));
}

void SeasonItemView::OnSeasonButton() {
  PlayClick(world());
  if (MainUI* home = MainUI::Instance(world())) home->LoadSeason(seasonId);
}

}  // namespace game
