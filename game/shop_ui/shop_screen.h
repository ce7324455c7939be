#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/data/config/config_types.h"
#include "game/data/config/market_resources.h"

namespace game {

class OfferPackUI;
class ShopItem;

// The home's shop: one horizontally scrolling strip of three sections (the offers with the
// daily rewards, the gold packs, the gem packs) under three tab buttons. A tab jumps to its
// section; scrolling by hand moves the highlighted tab. It slides up from below on game time
// and back down when closed.
class ShopScreen : public engine::Component {
 public:
  // Where the screen waits below the screen (world y, screen pixels) and how long it slides.
  static constexpr float kHiddenY = -600.0f;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kScrollSeconds = 1.0f;
  // Hand-scroll events right after a tab-driven scroll are its own tail: ignored this long.
  static constexpr float kAfterScrollSeconds = 0.05f;
  static constexpr int kOffersTab = 0;
  static constexpr int kGoldTab = 1;
  static constexpr int kGemTab = 2;

  // Scene data.
  std::vector<engine::Ref<engine::Button>> tabButtons;  // offers, gold, gems
  SpriteId redFlag;                                     // the selected tab
  SpriteId silverFlag;                                  // the others
  std::vector<engine::Ref<engine::Label>> textTabButtons;
  engine::Color activeTaColor = engine::Color::White();
  engine::Color deactiveTabColor = engine::Color::White();
  engine::Ref<engine::GameObject> shopItemPanel;
  std::vector<engine::Ref<ShopItem>> goldItems;
  std::vector<engine::Ref<ShopItem>> gemItems;
  engine::Ref<engine::RectTransform> offerSection;
  engine::Ref<engine::RectTransform> goldSection;
  engine::Ref<engine::RectTransform> gemSection;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<OfferPackUI> offerPackUI;
  engine::Ref<engine::Button> backButton;

  // Binds the tabs, the offers section, the scroll listener and the back button; records the
  // resting place.
  void InitView();
  // Fills the gold and gem slots, selects the offers tab and scrolls to the start.
  void SetData(const std::vector<ProductData>& goldProducts,
               const std::vector<ProductData>& gemProducts);
  // Opens on `tabindex`, or only switches tab when already open.
  void Show(int tabindex);
  void Hide();
  void OnTabButtonClick(int index);
  void SelectTab(int indexTab);
  void ScrollToSection(engine::RectTransform* target);
  void OnScroll(engine::Vec2 position);
  void OnBackClick();
  void SetGoldItems();
  void SetGemItems();

  OfferPackUI* OfferPackUIView() const;
  int selectedTab() const { return selectedTab_; }
  bool isScrollingByButton() const { return isScrollingByButton_; }
  const std::vector<ProductData>& goldProducts() const { return goldProducts_; }
  const std::vector<ProductData>& gemProducts() const { return gemProducts_; }

 private:
  void SetPosition(engine::Vec2 position);

  std::vector<ProductData> goldProducts_;
  std::vector<ProductData> gemProducts_;
  engine::Vec2 mainPosition_;
  bool isScrollingByButton_ = false;
  bool hiding_ = false;  // between a Hide and the end of its slide
  int selectedTab_ = -1;
  engine::Tween scrollTween_;
};

}  // namespace game
