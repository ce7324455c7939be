#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"

namespace game {

// One chest of the missions popup's strip: its picture, a badge while it can be claimed, and,
// while selected, a highlight and its "done/rows" count.
class ChestMissionItemView : public engine::Component {
 public:
  static constexpr float kSelectedScale = 1.1f;
  static constexpr float kScaleSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::GameObject> highlight;
  engine::Ref<engine::UiImage> chestIcon;
  engine::Ref<engine::Button> chestButton;
  engine::Ref<engine::Label> countClaimMissionText;
  engine::Ref<engine::GameObject> badge;

  // Removes the button's handlers.
  void InitView();
  // Sets the picture and adds `onClick` to the button (earlier handlers stay).
  void SetData(std::string_view icon, std::function<void()> onClick);
  // Highlight and count shown; grows on real time.
  void Select();
  // Highlight and count hidden; shrinks back on game time.
  void Deselect();
  void SetSprite(std::string_view icon);
  void SetCountMissionComplete(std::string_view text);
  void SetActiveBadge(bool active);
};

}  // namespace game
