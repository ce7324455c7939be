#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"
#include "game/data/config/market_resources.h"
#include "game/home/popup_motion.h"

namespace game {

class OfferPackItem;

// The home's offer popup: the offers of the moment beside the guide character, one large item
// or several small ones. Closing it stores that the player has dismissed it, which is also
// what lets the shop's offers section show the offers.
class PopupOfferPack : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::GameObject> singleItemParent;
  engine::Ref<engine::GameObject> multiItemParent;
  engine::Ref<engine::Button> closeButton;
  std::vector<engine::Ref<OfferPackItem>> offerPacks;
  engine::Ref<OfferPackItem> singleOfferPack;
  SpriteId vuzuvIR;
  SpriteId vuzuvGoogle;  // the other store's character; not shown
  engine::Ref<engine::UiImage> vuzuvImage;

  // Shows the guide picture, binds the close button, records the resting place.
  void InitView();
  // Fills the items with `offers` and slides in.
  void SetData(const std::vector<OfferPackData>& offers);
  // The back sound, the dismissal stored (written), and the slide out.
  void Hide();

  bool shown() const { return motion_.shown(); }

 private:
  engine::Vec2 mainPosition_;
  PopupMotion motion_;
};

}  // namespace game
