#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/home/level_map/level_item_view.h"
#include "game/home/popup_motion.h"
#include "game/home/upgrade/upgrade_screen.h"

namespace game {

// The level map, from which every battle starts: one button per normal level and per dungeon
// at the layout's places, the stars won, the levels opened in order, three dots along a curved
// path between neighbouring open buttons, and a badge on its upgrade button while some upgrade
// is affordable. It owns the upgrade screen and always shows the tutorial level's button. The
// buttons exist only while the map is filled: every opening rebuilds them from the data store.
class LevelUI : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.1f;

  // Scene data.
  engine::Ref<engine::RectTransform> parentLevel;  // parent of the level and dungeon buttons
  engine::Ref<engine::RectTransform> parentPaths;  // parent of the path dots
  engine::Ref<engine::Label> totalStarText;
  std::string levelItemPrefab;    // template of a level button
  std::string dungeonItemPrefab;  // template of a dungeon button
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> guideButton;
  engine::Ref<UpgradeScreen> upgradeScreen;
  engine::Ref<engine::GameObject> badgeUpgradeButton;
  engine::Ref<LevelItemView> tutorialLevel;  // part of the scene, always open
  engine::Ref<engine::GameObject> handGuideLevelOne;
  std::string lineDirection;  // template of a path dot
  engine::Ref<engine::Button> backButton;
  // The place of level n at n - 1 and of dungeon n at n - 1; empty where there is none.
  std::vector<engine::Ref<engine::RectTransform>> levelPositions;
  std::vector<engine::Ref<engine::RectTransform>> dungeonPositions;
  engine::Vec2 mainPosition;  // the map's resting place
  // Scrolls the landscape; may be absent.
  engine::Ref<engine::ScrollView> scrollView;

  UpgradeScreen* GetUpgradeScreen() const { return upgradeScreen.get(); }

  void InitView();
  // Slides the map in and removes the dots of the previous opening.
  void Show();
  // Builds the buttons, paths, star total and hand from the data store.
  void SetData();
  // SetData after `seconds` of game time, unless the map is hidden first.
  void SetDataAfter(double seconds);
  // Slides the map out and removes its buttons at once.
  void Hide();
  void CheckBadgeUpgrade();
  void onBackButton();
  void OnGuideClick();
  void GoToShop();
  // Three dots between two buttons (positions in the world).
  void CreatePath(engine::Vec3 start, engine::Vec3 end);
  engine::Button* GetTutorialLevelButton() const;

  const std::vector<engine::Ref<LevelItemView>>& levelItems() const { return levelItems_; }
  const std::vector<engine::Ref<DungeonItemView>>& dungeonLvelItems() const {
    return dungeonLvelItems_;
  }
  bool shown() const { return motion_.shown(); }
  bool filling() const { return fill_.running(); }

 private:
  engine::Routine FillAfter(double seconds);
  void RemoveButtons();
  void ScrollToCurrentLevel();

  std::vector<engine::Ref<LevelItemView>> levelItems_;
  std::vector<engine::Ref<DungeonItemView>> dungeonLvelItems_;
  PopupMotion motion_;
  engine::RoutineHandle fill_;
};

}  // namespace game
