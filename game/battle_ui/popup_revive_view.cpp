/*
 * Offers a revive at a price and, when it is refused, passes the battle on to the reward screen.
 * Show stops time, looks up the price for countRevive_ and resets the two-step refusal;
 * OnReviveClick then pays and revives, or OnCloseClick gives up. Hide clears shown_ before the
 * slide, which makes both handlers ignore presses on the way out. countRevive_ survives between
 * shows and restarts only in InitView, so each purchase moves the next offer one price step on.
 */
#include "game/battle_ui/popup_revive_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/popup_slide.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {
constexpr const char* kTutorialLevel = "0";

// Every currency but Gem reads the coin balance, matching the icon choice in Show.
std::int64_t Balance(const AppData& data, TypeCurrency currency) {
  return currency == TypeCurrency::Gem ? data.gem() : data.coin();
}
}  // namespace

void PopupReviveView::InitView() {
  countRevive_ = 0;
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
  BindClick(closeButton, *this, &PopupReviveView::OnCloseClick);
  BindClick(reviveButton, *this, &PopupReviveView::OnReviveClick);
}

void PopupReviveView::Show() {
  // False stops time. Hide does not return it, so the battle's next state rests on the manager
  // calls in the click handlers.
  if (GameManager* manager = GameManager::Instance(world())) manager->SetPause(false);
  gameObject().SetActive(true);
  shown_ = true;
  if (engine::RectTransform* panel = popup.get()) {
    // With a resting y of 0 the panel starts at -1200 and rises to 0.
    panel->SetAnchoredPosition(mainPosition_ + engine::Vec2{0.0f, kHiddenOffset});
  }
  SlidePopup(*this, popup.get(), mainPosition_, kSlideSeconds, false);
  sureClose_ = false;
  if (engine::GameObject* description = parentDescription.get()) description->SetActive(true);
  if (engine::GameObject* warning = parentLoseGift.get()) warning->SetActive(false);
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // Kept in price_ so that a press charges the amount on display. The first offer uses index 0,
  // the one after a bought revive index 1.
  price_ = data->GetRevivePrice(countRevive_);
  if (engine::UiImage* currency = currencyImage.get()) {
    SetSprite(world(), *currency,
              price_.TypeCurrency == TypeCurrency::Gem ? data->gemSprite() : data->goldSprite());
  }
  if (engine::Label* text = priceText.get()) {
    text->SetText(fmt::format("{}", price_.price));
    // An exact balance is enough: at a price of 50, 50 shows white and 49 red. OnReviveClick tests
    // the same way.
    text->SetColor(Balance(*data, price_.TypeCurrency) < price_.price ? kShortColor
                                                                      : engine::Color::White());
  }
  // Undoes the lock that the previous purchase put on the button.
  if (engine::Button* revive = reviveButton.get()) revive->SetInteractable(true);
  // Bounded by the pictures available: a streak of 5 with 3 images lights 3.
  const int gifts = std::min(data->countWin(), static_cast<int>(imagesAbilities.size()));
  for (int i = 0; i < gifts; ++i) {
    if (engine::GameObject* image = imagesAbilities[static_cast<std::size_t>(i)].get()) {
      image->SetActive(true);
    }
  }
}

void PopupReviveView::Hide() {
  shown_ = false;
  // The view's dimmed backdrop takes presses: once the panel is out, the whole view goes, or
  // it would keep covering the battle after a revive and the reward screen after giving up.
  SlidePopup(*this, popup.get(), mainPosition_ + engine::Vec2{0.0f, kHiddenOffset}, kSlideSeconds,
             true);
}

void PopupReviveView::OnReviveClick() {
  // A popup sliding out takes no presses.
  if (!shown_) return;
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // Nothing is charged here and the offer stays open, so the player can press again after visiting
  // the shop.
  if (Balance(*data, price_.TypeCurrency) < price_.price) {
    if (GameUI* ui = GameUI::Instance(world())) ui->ShowMiniShop(price_.TypeCurrency);
    return;
  }
  if (engine::Button* revive = reviveButton.get()) revive->SetInteractable(false);
  // Raising the count does not alter this charge, since price_ was fetched in Show.
  ++countRevive_;
  data->BuyRevive(price_);
  if (GameManager* manager = GameManager::Instance(world())) manager->Revive();
  Hide();
}

bool PopupReviveView::CanShowLoseEmpireGift() const {
  const AppData* data = AppData::Instance(world());
  // Both conditions must hold to skip the warning: level "0" outside a dungeon still gets it.
  return data == nullptr || !(data->isDungeon() && data->currentNameLevel() == kTutorialLevel);
}

void PopupReviveView::OnCloseClick() {
  if (!shown_) return;
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  const AppData* data = AppData::Instance(world());
  // With a streak at stake, the first press only swaps the description for the warning; the second
  // finds sureClose_ set and gives up. With no streak the first press already does.
  if (!sureClose_ && data != nullptr && data->countWin() != 0 && CanShowLoseEmpireGift()) {
    sureClose_ = true;
    if (engine::GameObject* description = parentDescription.get()) description->SetActive(false);
    if (engine::GameObject* warning = parentLoseGift.get()) warning->SetActive(true);
    return;
  }
  Hide();
  if (GameManager* manager = GameManager::Instance(world())) manager->ShowRewardScreen(false);
}

}  // namespace game
