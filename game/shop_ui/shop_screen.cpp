/*
 * Links the shop's tabs and its scrolling strip in both directions: a tab press highlights the tab
 * and tweens the strip to its section, while a hand scroll moves just the highlight.
 * isScrollingByButton_ keeps the two apart by muting OnScroll during a tab's own scroll. Show and
 * Hide slide the whole screen between mainPosition_ and kHiddenY, and hiding_ marks a slide-out in
 * progress. InitView has to run before either of them, since it records mainPosition_.
 */
#include "game/shop_ui/shop_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/bind_click.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"
#include "game/shop_ui/offer_pack_ui.h"
#include "game/shop_ui/shop_item.h"
#include "game/shop_ui/shop_texts.h"

namespace game {

namespace {

// Fills `slots` with `products` in order, each only where a slot of that index is set.
void FillSlots(const std::vector<engine::Ref<ShopItem>>& slots,
               const std::vector<ProductData>& products) {
  // Stops at the shorter list: four products over three slots fill three, and with fewer products
  // than slots the remaining slots keep what they had.
  for (std::size_t i = 0; i < products.size() && i < slots.size(); ++i) {
    if (ShopItem* item = slots[i].get()) item->SetData(products[i]);
  }
}

}  // namespace

void ShopScreen::InitView() {
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    engine::Button* button = tabButtons[i].get();
    if (button == nullptr) continue;
    button->onClick().RemoveAllListeners();
    engine::Ref<ShopScreen> self(this);
    // Captured by value, so each handler keeps its own tab number after the loop has moved on.
    const int index = static_cast<int>(i);
    button->onClick().AddListener([self, index] {
      if (ShopScreen* screen = self.get()) screen->OnTabButtonClick(index);
    });
  }
  if (OfferPackUI* offers = offerPackUI.get()) offers->InitView();
  if (engine::ScrollView* scroll = scrollRect.get()) {
    scroll->onValueChanged().RemoveAllListeners();
    engine::Ref<ShopScreen> self(this);
    scroll->onValueChanged().AddListener([self](engine::Vec2 position) {
      if (ShopScreen* screen = self.get()) screen->OnScroll(position);
    });
  }
  BindClick(backButton, *this, &ShopScreen::OnBackClick);
  // Has to be read while the screen stands at its resting place, because Show slides back to this
  // point and Hide keeps its x.
  const engine::Vec3 at = transform().position();
  mainPosition_ = {at.x, at.y};
}

void ShopScreen::SetData(const std::vector<ProductData>& goldProductsList,
                         const std::vector<ProductData>& gemProductsList) {
  goldProducts_ = goldProductsList;
  gemProducts_ = gemProductsList;
  // Each kind's slots are bound over their own number, so neither list may outrun the other.
  for (const auto* slots : {&goldItems, &gemItems}) {
    for (const engine::Ref<ShopItem>& slot : *slots) {
      if (ShopItem* item = slot.get()) item->InitView();
    }
  }
  SetGoldItems();
  SetGemItems();
  // Highlights without scrolling; the line after it puts the strip at its start in one jump, with
  // no tween.
  SelectTab(kOffersTab);
  if (engine::ScrollView* scroll = scrollRect.get()) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void ShopScreen::SetGoldItems() {
  FillSlots(goldItems, goldProducts_);
}

void ShopScreen::SetGemItems() {
  FillSlots(gemItems, gemProducts_);
}

void ShopScreen::Show(int tabindex) {
  // A screen that is sliding out is still active, so hiding_ is tested too; otherwise the call
  // would switch the tab and the screen would still disappear.
  if (gameObject().activeInHierarchy() && !hiding_) {
    OnTabButtonClick(tabindex);
    return;
  }
  engine::TweenManager& tweens = world().tweens();
  // A slide-out still running must not deactivate the screen shown again: it is killed, and
  // the screen slides back up from where it got to.
  tweens.Kill(gameObject());
  // Only a fresh opening starts from below. When a slide-out was interrupted the screen stays
  // where it is, so it does not jump down first.
  if (!hiding_) SetPosition({mainPosition_.x, kHiddenY});
  hiding_ = false;
  gameObject().SetActive(true);
  engine::Ref<ShopScreen> self(this);
  tweens.Move(transform(), {mainPosition_.x, mainPosition_.y, 0.0f}, kSlideSeconds)
      .OnComplete([self, tabindex] {
        ShopScreen* screen = self.get();
        if (screen == nullptr) return;
        if (engine::ScrollView* scroll = screen->scrollRect.get()) {
          scroll->SetHorizontalNormalizedPosition(tabindex == kGoldTab ? 1.0f : 0.5f);
        }
        // Runs after the slide has ended, so the section scroll starts on a screen that is already
        // in place.
        screen->OnTabButtonClick(tabindex);
      });
}

void ShopScreen::Hide() {
  scrollTween_.Kill();
  engine::TweenManager& tweens = world().tweens();
  // Drops a slide-in still under way, which would otherwise pull against the slide-out and finish
  // by selecting a tab.
  tweens.Kill(gameObject());
  hiding_ = true;
  engine::Ref<ShopScreen> self(this);
  tweens.Move(transform(), {mainPosition_.x, kHiddenY, 0.0f}, kSlideSeconds).OnComplete([self] {
    ShopScreen* screen = self.get();
    if (screen == nullptr) return;
    // Cleared together with the deactivation, so the next Show takes the fresh opening path and
    // starts from kHiddenY.
    screen->hiding_ = false;
    screen->gameObject().SetActive(false);
  });
}

void ShopScreen::OnBackClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  Hide();
}

// An index outside the three tabs scrolls nowhere.
void ShopScreen::OnTabButtonClick(int index) {
  SelectTab(index);
  switch (index) {
    case kOffersTab:
      ScrollToSection(offerSection.get());
      break;
    case kGoldTab:
      ScrollToSection(goldSection.get());
      break;
    case kGemTab:
      ScrollToSection(gemSection.get());
      break;
    default:
      break;
  }
}

void ShopScreen::SelectTab(int indexTab) {
  // With either list empty nothing is repainted and selectedTab_ keeps its value.
  if (tabButtons.empty() || textTabButtons.empty()) return;
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    engine::Button* button = tabButtons[i].get();
    if (button == nullptr) continue;
    const bool selected = static_cast<int>(i) == indexTab;
    if (auto* image = button->gameObject().GetComponent<engine::UiImage>()) {
      SetSprite(world(), *image, selected ? redFlag : silverFlag);
    }
    // Captions may be fewer than buttons; a tab without one still changes its flag.
    if (i < textTabButtons.size()) {
      if (engine::Label* caption = textTabButtons[i].get()) {
        caption->SetColor(selected ? activeTaColor : deactiveTabColor);
      }
    }
  }
  // An index out of range leaves every tab painted as unselected, yet selectedTab_ keeps the last
  // valid one: with three tabs, 3 is not stored.
  if (indexTab >= 0 && indexTab < static_cast<int>(tabButtons.size())) selectedTab_ = indexTab;
}

void ShopScreen::ScrollToSection(engine::RectTransform* target) {
  engine::RectTransform* strip = content.get();
  engine::ScrollView* scroll = scrollRect.get();
  if (target == nullptr || strip == nullptr || scroll == nullptr) return;
  // Two tweens writing the same scroll position would fight, so the earlier one goes first.
  scrollTween_.Kill();
  // Raised before the layout rebuild and the tween, so that scroll events from either do not send
  // the highlight through the tabs on the way.
  isScrollingByButton_ = true;
  // The section's position and the strip's width are read just below, and must come from a
  // finished layout.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*strip);
  const engine::RectTransform* viewport = scroll->viewport();
  const float viewportWidth = viewport != nullptr ? viewport->rect().width : 0.0f;
  const std::optional<float> to =
      ScrollTargetFor(target->transform().localPosition().x, strip->rect().width, viewportWidth);
  if (!to) {
    // No tween will run to lower the flag later, so it is lowered here; left up, it would mute
    // hand scrolling.
    isScrollingByButton_ = false;
    return;
  }
  engine::Ref<engine::ScrollView> handle(scroll);
  engine::Ref<ShopScreen> self(this);
  scrollTween_ = world().tweens().To<float>(
      handle, [handle] { return handle ? handle->horizontalNormalizedPosition() : 0.0f; },
      [handle](float x) {
        if (handle) handle->SetHorizontalNormalizedPosition(x);
      },
      *to, kScrollSeconds);
  scrollTween_.SetEase(engine::Ease::OutCubic).OnComplete([self] {
    ShopScreen* screen = self.get();
    if (screen == nullptr) return;
    // The flag outlasts the tween by kAfterScrollSeconds to swallow trailing scroll events. The
    // wait is unscaled, so it also ends while game time is stopped.
    screen->world()
        .tweens()
        .DelayedCall(kAfterScrollSeconds,
                     [self] {
                       if (ShopScreen* s = self.get()) s->isScrollingByButton_ = false;
                     })
        .SetUnscaled();
  });
}

void ShopScreen::OnScroll(engine::Vec2) {
  const engine::RectTransform* strip = content.get();
  const engine::ScrollView* scroll = scrollRect.get();
  if (isScrollingByButton_ || strip == nullptr || scroll == nullptr) return;
  const engine::RectTransform* viewport = scroll->viewport();
  const float viewportWidth = viewport != nullptr ? viewport->rect().width : 0.0f;
  const float gold = goldSection ? goldSection->transform().localPosition().x : 0.0f;
  const float gem = gemSection ? gemSection->transform().localPosition().x : 0.0f;
  // Calls SelectTab rather than OnTabButtonClick, which would start a scroll against the player's
  // hand. With a viewport 1000 wide and the gold section at 1200, the gold tab takes over around
  // an offset of 900, 30 % of the width early.
  SelectTab(TabForScroll(strip->anchoredPosition().x, viewportWidth, gold, gem));
}

OfferPackUI* ShopScreen::OfferPackUIView() const {
  return offerPackUI.get();
}

void ShopScreen::SetPosition(engine::Vec2 position) {
  transform().SetPosition({position.x, position.y, 0.0f});
}

}  // namespace game
