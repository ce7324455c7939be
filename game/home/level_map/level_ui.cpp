/*
 * Fills the level map from the data store and empties it again. An opening runs Show, which clears
 * the old path dots, and then SetData, directly or through the delayed fill; Hide cancels a
 * waiting fill and destroys the buttons. SetData builds the level buttons first, because the
 * dungeons, the paths, the star total, the hand and the scrolling all read levelItems_. The class
 * saves nothing itself: stars, balances and level lists are read from AppData at each call.
 */
#include "game/home/level_map/level_ui.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/data/config/enum_names.h"
#include "game/home/level_map/level_map_rules.h"
#include "game/home/main_ui.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

// The highest tower level index whose upgrades the badge looks at.
constexpr int kTowerLevels = 3;

// The place at index `number` - 1, or null when the layout has none there.
engine::RectTransform* PositionOf(const std::vector<engine::Ref<engine::RectTransform>>& places,
                                  int number) {
  // Numbers count from 1. With 12 places, number 12 gives index 11 and 13 gives null. The lower
  // bound is tested first because 0 - 1 would wrap to a huge unsigned index. An empty entry also
  // comes back as null, so callers need one test for both cases.
  if (number < 1 || static_cast<std::size_t>(number) > places.size()) return nullptr;
  return places[static_cast<std::size_t>(number) - 1].get();
}

}  // namespace

void LevelUI::InitView() {
  if (UpgradeScreen* screen = upgradeScreen.get()) {
    screen->InitView();
    screen->Hide();
  }
  BindClick(backButton, *this, &LevelUI::onBackButton);
  // The old listeners go first, so a repeated InitView does not make one click call Show twice.
  // The listener holds a ref and looks the screen up at click time, doing nothing when it comes
  // back null.
  if (engine::Button* button = upgradeButton.get()) {
    button->onClick().RemoveAllListeners();
    engine::Ref<UpgradeScreen> screen = upgradeScreen;
    button->onClick().AddListener([screen] {
      if (UpgradeScreen* target = screen.get()) target->Show();
    });
  }
  BindClick(guideButton, *this, &LevelUI::OnGuideClick);
  CheckBadgeUpgrade();
}

void LevelUI::Show() {
  motion_.Show(gameObject(), &engine::RectTransform::Of(gameObject()), mainPosition, kSlideSeconds,
               PopupMotion::Clock::Game);
  // The dots are kept in no list; being a child of parentPaths is their only record. Everything
  // under that parent is destroyed here, so nothing permanent may be placed there.
  if (engine::RectTransform* paths = parentPaths.get()) {
    for (engine::Transform* dot : paths->transform().children()) {
      world().Destroy(dot->gameObject());
    }
  }
}

// Only the latest request counts. With a delay of 0.5, a call at 0 s and another at 0.3 s give a
// single fill at 0.8 s.
void LevelUI::SetDataAfter(double seconds) {
  StopRoutine(fill_);
  fill_ = StartRoutine(FillAfter(seconds));
}

engine::Routine LevelUI::FillAfter(double seconds) {
  co_await engine::WaitSeconds(seconds);
  SetData();
}

void LevelUI::Hide() {
  // A fill still waiting would put buttons on a map that is going away.
  StopRoutine(fill_);
  motion_.Hide(gameObject(), &engine::RectTransform::Of(gameObject()), mainPosition, kSlideSeconds,
               PopupMotion::Clock::Game);
  if (MainUI* home = MainUI::Instance(world())) home->HidePopupConfirmLevel();
  // The tutorial button belongs to the scene and is reused, so it is switched off here instead of
  // destroyed; SetData shows it again.
  if (LevelItemView* tutorial = tutorialLevel.get()) tutorial->gameObject().SetActive(false);
  RemoveButtons();
}

// Each ref is tested because its button may already be gone. The lists must be emptied as well:
// their sizes decide the path side, the possible stars and which dungeons find their level.
void LevelUI::RemoveButtons() {
  for (const engine::Ref<LevelItemView>& item : levelItems_) {
    if (item) world().Destroy(item->gameObject());
  }
  for (const engine::Ref<DungeonItemView>& item : dungeonLvelItems_) {
    if (item) world().Destroy(item->gameObject());
  }
  levelItems_.clear();
  dungeonLvelItems_.clear();
}

void LevelUI::SetData() {
  AppData* data = AppData::Instance(world());
  engine::RectTransform* parent = parentLevel.get();
  if (data == nullptr || parent == nullptr) return;
  // A second filling replaces the first one's buttons instead of leaving them behind.
  RemoveButtons();
  const std::vector<std::int32_t>& starLevels = data->userData().starLevels;
  int totalStars = 0;
  bool metUnwon = false;
  // One pass in list order decides which levels are open. Stars of 3, 2, 0, 0 open the first three
  // buttons and close the fourth, and the total is 5.
  for (const LevelData& level : data->levels().Levels) {
    const std::optional<int> number = LevelNumber(level.nameLevel);
    engine::RectTransform* place = number ? PositionOf(levelPositions, *number) : nullptr;
    const int stars = number ? StarsOfLevel(starLevels, *number) : 0;
    const bool open = LevelOpen(stars, metUnwon);
    totalStars += stars;
    // Set only after LevelOpen has been asked, or the first unwon level would close itself. It
    // also comes before the place check, so an unwon level without a place still closes the ones
    // after it.
    if (stars == 0) metUnwon = true;
    if (place == nullptr) {
      engine::Log::Warning("level map: no place for level \"{}\"; its button is left out",
                           level.nameLevel);
      continue;
    }
    engine::GameObject* copy =
        world().Instantiate(levelItemPrefab, &parent->gameObject(), place->transform().position());
    auto* item = copy != nullptr ? copy->GetComponent<LevelItemView>() : nullptr;
    if (item == nullptr) continue;
    item->SetData(level.nameLevel, stars, open);
    // A closed level gets its data but neither InitView nor Show.
    if (open) {
      item->InitView();
      item->Show();
    }
    levelItems_.emplace_back(item);
    // The new button is already in the list, so size - 2 is the one before it: for the third
    // button that is index 1. The first button has no predecessor and gets no path.
    if (open && levelItems_.size() >= 2) {
      CreatePath(item->transform().position(),
                 levelItems_[levelItems_.size() - 2]->transform().position());
    }
  }
  for (const DungeonData& dungeon : data->levels().dungeons) {
    const std::optional<int> number = LevelNumber(dungeon.nameLevel);
    engine::RectTransform* place = number ? PositionOf(dungeonPositions, *number) : nullptr;
    const int related = dungeon.levelRelated;
    // levelRelated counts from 1 and picks a button built above. With five buttons, 5 leads to
    // index 4, while 0 and 6 are turned down before the index is used.
    if (place == nullptr || related < 1 || related > static_cast<int>(levelItems_.size()) ||
        !levelItems_[static_cast<std::size_t>(related) - 1]) {
      engine::Log::Warning(
          "level map: no place for dungeon \"{}\" or no level button {} to lead to it; its "
          "button is left out",
          dungeon.nameLevel, related);
      continue;
    }
    engine::GameObject* copy = world().Instantiate(dungeonItemPrefab, &parent->gameObject(),
                                                   place->transform().position());
    auto* item = copy != nullptr ? copy->GetComponent<DungeonItemView>() : nullptr;
    if (item == nullptr) continue;
    // The length of the star list serves as the number of levels won, so a dungeon with
    // levelRelated 5 opens at five entries.
    const bool open = DungeonOpen(dungeon, starLevels.size());
    item->SetData(dungeon.nameLevel, open);
    if (open) {
      item->InitView();
      item->Show();
      // levelItems_ no longer grows in this loop, so all dungeon paths of one fill bulge to the
      // same side.
      CreatePath(item->transform().position(),
                 levelItems_[static_cast<std::size_t>(related) - 1]->transform().position());
    }
    dungeonLvelItems_.emplace_back(item);
  }
  if (LevelItemView* tutorial = tutorialLevel.get()) {
    tutorial->SetData(data->levels().tuorialLevel.nameLevel, 0, true);
    tutorial->InitView();
    tutorial->Show();
  }
  if (engine::Label* label = totalStarText.get()) {
    // The possible stars follow the buttons built, not the levels listed: 20 buttons give 60.
    label->SetText(StarTotalText(totalStars, 3 * static_cast<int>(levelItems_.size())));
  }
  if (engine::GameObject* hand = handGuideLevelOne.get()) {
    // The empty test stands before front(), which must not be called on an empty list.
    const bool show = ShowHandOverFirstLevel(starLevels, data->userData().levelTutorial) &&
                      !levelItems_.empty() && levelItems_.front();
    hand->SetActive(show);
    if (show) hand->transform().SetPosition(levelItems_.front()->transform().position());
  }
  ScrollToCurrentLevel();
}

void LevelUI::ScrollToCurrentLevel() {
  // Not in the rules of the map, but what a returning player needs: the view opens on the
  // level to play next (the last open one) instead of the first.
  engine::ScrollView* scroll = scrollView.get();
  if (scroll == nullptr || scroll->content() == nullptr || scroll->viewport() == nullptr) return;
  const LevelItemView* current = nullptr;
  // There is no early exit, so the last clickable button wins.
  for (const engine::Ref<LevelItemView>& item : levelItems_) {
    if (item && item->clickable()) current = item.get();
  }
  if (current == nullptr) return;
  const engine::Rect content = scroll->content()->WorldBounds();
  const engine::Rect view = scroll->viewport()->WorldBounds();
  const float travel = content.height - view.height;
  // Content no taller than the view cannot scroll, and a travel of 0 would make the division below
  // meaningless.
  if (travel <= 0.0f) return;
  // Puts the level at mid-view. With content 3000 high and a view of 1000, travel is 2000; a level
  // 1500 above content.y gives 1500 - 500 = 1000, so 0.5. One at 200 gives -300 and is clamped to
  // 0.
  const float y = current->transform().position().y - content.y - view.height * 0.5f;
  scroll->StopMovement();
  scroll->SetVerticalNormalizedPosition(std::clamp(y / travel, 0.0f, 1.0f));
}

// Callers pass the new button as start and the older one as end. The bulge side depends on that
// direction and on levelItems_.size(), which already counts a new level button.
void LevelUI::CreatePath(engine::Vec3 start, engine::Vec3 end) {
  engine::RectTransform* paths = parentPaths.get();
  if (paths == nullptr) return;
  // The dots are laid out in the map's own units, so the curve keeps its shape on every screen.
  const engine::Transform& space = paths->transform();
  const engine::Vec2 from = space.InverseTransformPoint(start).xy();
  const engine::Vec2 to = space.InverseTransformPoint(end).xy();
  for (const PathDot& dot : PathDots(from, to, PathSide(levelItems_.size()))) {
    engine::GameObject* copy = world().Instantiate(lineDirection, &paths->gameObject());
    if (copy == nullptr) continue;
    copy->transform().SetLocalPosition({dot.position.x, dot.position.y, 0.0f});
    copy->transform().SetLocalRotation(dot.degrees);
  }
}

// The badge is a snapshot: a later change of balance shows only after another call. It is switched
// off before the data is tested, so without a data store it stays hidden.
void LevelUI::CheckBadgeUpgrade() {
  engine::GameObject* badge = badgeUpgradeButton.get();
  const AppData* data = AppData::Instance(world());
  if (badge == nullptr) return;
  badge->SetActive(false);
  if (data == nullptr) return;
  std::vector<UpgradeTowerUI> towerRows;
  for (TowerType type : EnumValues<TowerType>()) {
    if (type == TowerType::None) continue;
    // The bound is exclusive, so levels 0, 1 and 2 are asked for each tower type except None.
    for (int level = 0; level < kTowerLevels; ++level) {
      const std::vector<UpgradeTowerUI> rows = data->UpgradeTowerDatas(type, level);
      towerRows.insert(towerRows.end(), rows.begin(), rows.end());
    }
  }
  std::vector<UpgradeAbilityUI> abilityRows;
  // Only abilities the player has taken add rows; upgrades of the others never light the badge.
  for (AbilityType ability : data->userData().takenAbilities) {
    const std::vector<UpgradeAbilityUI> rows = data->UpgradeAbilitiesDatas(ability);
    abilityRows.insert(abilityRows.end(), rows.begin(), rows.end());
  }
  badge->SetActive(AnyUpgradeAffordable(towerRows, abilityRows, data->coin(), data->gem()));
}

// Hide does the rest of the leaving: it also cancels a waiting fill and has the home close the
// pre-level popup.
void LevelUI::onBackButton() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  Hide();
}

void LevelUI::OnGuideClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  if (MainUI* home = MainUI::Instance(world())) home->ShowPopupGuide();
}

void LevelUI::GoToShop() {
  if (MainUI* home = MainUI::Instance(world())) home->GotToShopFromUpgrade();
}

engine::Button* LevelUI::GetTutorialLevelButton() const {
  const LevelItemView* tutorial = tutorialLevel.get();
  return tutorial != nullptr ? tutorial->GetButton() : nullptr;
}

}  // namespace game
