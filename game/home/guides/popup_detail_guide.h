#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/hint_resources.h"
#include "game/home/popup_motion.h"

namespace game {

// The paged guide of one topic: the configuration's hint sets of that topic, one set a page,
// two hints a page, each with its title, description and picture; the texts follow a language
// change at once. Every opening starts again at the first page. Slides on real time.
class PopupDetailGuide : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::LocalizedLabel> title1;
  engine::Ref<engine::LocalizedLabel> title2;
  engine::Ref<engine::LocalizedLabel> description1;
  engine::Ref<engine::LocalizedLabel> description2;
  engine::Ref<engine::UiImage> image1;
  engine::Ref<engine::UiImage> image2;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::RectTransform> popup;
  engine::Vec2 mainPosition;

  void InitView();
  // Opens the guide on `type`'s pages.
  void SetData(GuideType type);
  void Show();
  void Hide();
  // Shows page indexGuide.
  void UpdateData();
  void OnNextClick();
  void OnBackClick();

  const std::vector<HintLoadingData>& guides() const { return guides_; }
  int indexGuide() const { return indexGuide_; }
  GuideType guideType() const { return guideType_; }
  bool shown() const { return motion_.shown(); }

 private:
  PopupMotion motion_;
  std::vector<HintLoadingData> guides_;
  int indexGuide_ = 0;
  GuideType guideType_ = GuideType::Tower;
};

}  // namespace game
