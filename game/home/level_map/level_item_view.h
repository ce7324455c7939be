#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"

namespace game {

// One normal level's button on the level map: its name, the stars won, and the "Current"
// animation on the level to play next. A locked level's button is hidden.
class LevelItemView : public engine::Component {
 public:
  // The animation state of the level to play next.
  static constexpr const char* kCurrentState = "Current";
  static constexpr float kPopSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::Label> titleText;                  // may be absent
  std::vector<engine::Ref<engine::UiImage>> starsImage;  // one per star; all share one parent
  engine::Ref<engine::Button> levelButton;
  engine::Ref<engine::StateAnimator> animator;  // may be absent

  void InitView();
  void SetData(std::string title, int star, bool clickable);
  // Pops an open button in by scaling it up from nothing.
  void Show();
  void Hide();
  void OnLevelClick();
  engine::Button* GetButton() const { return levelButton.get(); }

  const std::string& title() const { return title_; }
  int star() const { return star_; }
  bool clickable() const { return clickable_; }

 private:
  std::string title_;
  int star_ = 0;
  bool clickable_ = false;
  // The scale the button pops up to: its scale at the first Show, so a Show during a pop-in
  // does not settle on a half-grown size.
  std::optional<engine::Vec3> restScale_;
};

// One dungeon's button on the level map, shown once the dungeon is open.
class DungeonItemView : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> titleText;  // may be absent
  engine::Ref<engine::Button> levelButton;

  void InitView();
  void SetData(std::string title, bool clickable);
  void Show();
  void Hide();
  void OnLevelClick();

  const std::string& title() const { return title_; }
  bool clickable() const { return clickable_; }

 private:
  std::string title_;
  bool clickable_ = false;
  std::optional<engine::Vec3> restScale_;
};

// A season's button on a home page, with the stars won in the season's levels.
class SeasonItemView : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> starText;
  engine::Ref<engine::Button> seasonButton;
  int seasonId = 1;

  void InitView();
  void OnSeasonButton();
};

}  // namespace game
