#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/enumerations.h"
#include "game/home/popup_motion.h"

namespace game {

class PotionItemView;

// The home's potion exchange, opened from the resource bar's potion button: gems for potions.
// Its prices follow the gem balance while it is open.
class PopupExchangePotion : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  std::vector<engine::Ref<PotionItemView>> potionItems;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> popup;
  TypeCurrency typeCurrency = TypeCurrency::Gem;  // not read

  // Records the resting place, binds the close button and fills the entries from the exchange
  // table; slots beyond the table are hidden.
  void InitView();
  // Slides in and follows the gem balance.
  void Show();
  // Stops following and slides out.
  void Hide();
  void OnCloseClick();

  bool shown() const { return motion_.shown(); }
  bool followsBalance() const { return !subscriptions_.empty(); }

 protected:
  void OnDestroy() override;

 private:
  engine::Vec2 mainPosition_;
  PopupMotion motion_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
