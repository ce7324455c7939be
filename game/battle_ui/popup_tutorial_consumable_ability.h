#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/consumable_ability_resource.h"

namespace game {

// The paged explanation of the consumables: one page per consumable (the money boost too, even
// in a dungeon), each with a before picture, the consumable's icon and an after picture, its
// title and description. It pauses a running game while open and gives the time back only if
// it took it; it can be closed only from its last page, and closing it marks the explanation
// as seen. It slides on real time, since the battle is paused behind it.
class PopupTutorialConsumableAbility : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::UiImage> beforeImage;
  engine::Ref<engine::UiImage> afterImage;
  engine::Ref<engine::UiImage> iconImage;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::LocalizedLabel> titleText;
  engine::Ref<engine::LocalizedLabel> descriptionText;
  // The sliding panel.
  engine::Ref<engine::RectTransform> popup;
  // Off while the popup slides out, so a late press pages or closes nothing. Optional.
  engine::Ref<engine::CanvasGroup> canvasGroup;

  // The first time only: takes the panel's resting place and binds the buttons.
  void InitView();
  // Slides in on the first page; pauses the game if it is running.
  void Show();
  // Every consumable of the configuration, page 0.
  void SetData();
  // Shows page `index`, clamped to the pages there are.
  void UpdateView(int index);
  void OnNextClick();
  void OnBackClick();
  // Marks the explanation as seen and slides out; at the end deactivates and resumes if this
  // popup paused the game. A popup already sliding out takes no second close.
  void Hide();

  int index() const { return index_; }
  int pageCount() const { return static_cast<int>(abilityDatas_.size()); }
  // The sprite shown in picture `slot` (0 before, 1 icon, 2 after); empty when hidden.
  const std::string& picture(int slot) const { return pictures_[static_cast<std::size_t>(slot)]; }
  // Between Show and the start of Hide.
  bool shown() const { return shown_; }
  // This popup stopped time and owes its return.
  bool pause() const { return pause_; }

 private:
  void ShowPicture(const engine::Ref<engine::UiImage>& image, int slot, const std::string& sprite);
  void FinishHide();
  engine::Tween Slide(engine::Vec2 to);

  // Reference pixels, anchored.
  engine::Vec2 mainPosition_;
  std::vector<ConsumableAbilityData> abilityDatas_;
  std::array<std::string, 3> pictures_;
  int index_ = 0;
  bool pause_ = false;
  bool isInit_ = false;
  bool shown_ = false;
  // Set from Show until the slide-out has ended.
  bool visible_ = false;
};

}  // namespace game
