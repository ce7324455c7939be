#pragma once

#include <cstdint>
#include <string>

namespace game {

// The kind of battle-map object a step points at; None for interface-only steps.
enum class TypeTutorialGameObjectClick : std::uint8_t {
  None = 0,
  TowerZone = 1,
  Tower = 2,
  Road = 3
};

// Where the guide stands. There is no 0: a record left at 0 stands like Left.
enum class VuzuvPosition : std::uint8_t { Left = 1, Right = 2, Center = 3 };

// Which hand the home tutorial shows at a step's button (the battle picks its hand by step).
enum class HandPosition : std::uint8_t { BottomLeft = 0, Top = 1, BottomRight = 2 };

// One step of a tutorial, as the designer writes it. Interface elements are named by their
// path from the scene's root objects ("HUD/AbilityBar/EnergyBar"); map objects by their index
// in the battle's list of that kind (roads, built towers, tower zones).
struct TutorialData {
  // The button the player must press; some steps replace it at run time.
  std::string TargetClickable;
  // An element an arrow points at, without being the thing to press.
  std::string TargetShowOnly;
  TypeTutorialGameObjectClick typeGameObjectObject = TypeTutorialGameObjectClick::None;
  std::int32_t indexGameObject = 0;
  // A step closed by a tap goes straight on to the next one.
  bool linkNext = false;
  game::VuzuvPosition vuzuvPos = game::VuzuvPosition::Left;
  // Key of the bubble's text in "Localization"; empty: no guide and no bubble.
  std::string TitleLocalization;
  game::HandPosition HandPosition = game::HandPosition::BottomLeft;

  bool operator==(const TutorialData&) const = default;
};

}  // namespace game
