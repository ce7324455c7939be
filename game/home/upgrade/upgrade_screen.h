#pragma once

#include "engine/core/component.h"

namespace game {

// The upgrade screen of the level map (towers, abilities, deck and energy). It is not built
// yet: the map, the pre-level popup's tower entries and the upgrade suggestion call it by
// these names, and each call logs what the screen would show.
class UpgradeScreen : public engine::Component {
 public:
  void InitView();
  void Show();
  void Hide();
  // Opens the tower tab on the tower of tab `index` (archer 0, cannon 1, freeze 2, bowling 3).
  void ShowWithTurretSelect(int index);
  // Opens tab `index` with its upgrade guide.
  void ShowUpgradeWithGuide(int index);
};

}  // namespace game
