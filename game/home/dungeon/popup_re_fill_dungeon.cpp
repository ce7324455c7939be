/*
 * Fills a dungeon's tickets against a price or a watched ad and keeps the saved dungeon record in
 * step. SetData stores the price, the dungeon name and the callback which the two click handlers
 * use later, so it has to run before a press means anything. Each handler reads the record afresh,
 * changes it, saves it, runs the callback and then slides the popup out. The purchase does this at
 * once, while the ad does it in a callback that may run after the popup is gone.
 */
#include "game/home/dungeon/popup_re_fill_dungeon.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/home/dungeon/dungeon_tickets.h"
#include "game/home/dungeon/dungeon_view_kit.h"
#include "game/services/analytics_manager.h"

namespace game {

namespace {

// Any currency other than Gem is read from the coins.
std::int64_t Balance(const AppData& data, TypeCurrency currency) {
  return currency == TypeCurrency::Gem ? data.gem() : data.coin();
}

}  // namespace

void PopupReFillDungeon::InitView() {
  BindClick(closeButton, *this, &PopupReFillDungeon::Hide);
  BindClick(adButton, *this, &PopupReFillDungeon::OnAdClick);
  BindClick(buyButton, *this, &PopupReFillDungeon::OnBuyClick);
  // Both slides use this position, so it has to be read before the first Show, while the panel is
  // at rest.
  if (engine::RectTransform* panel = popup.get()) mainPosition_ = panel->anchoredPosition();
}

// Without AppData the arguments are stored but the popup does not open.
void PopupReFillDungeon::SetData(const PriceValue& price, std::string nameDungeon,
                                 std::function<void()> onRefreshTicket) {
  price_ = price;
  nameDungeon_ = std::move(nameDungeon);
  onRefreshTicket_ = std::move(onRefreshTicket);
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const SaveDungeonLevel record = dungeon_view::ReadDungeon(*data, nameDungeon_);
  // The flag is set when an ad ticket is granted and cleared by a purchase, so the ad button
  // returns after the next paid refill.
  if (engine::Button* ad = adButton.get()) ad->gameObject().SetActive(!record.useAdReFill);
  dungeon_view::ShowCurrencyIcon(
      world(), currencyImage.get(),
      price_.TypeCurrency == TypeCurrency::Gold ? TypeCurrency::Gold : TypeCurrency::Gem, *data);
  if (engine::Label* text = priceText.get()) {
    text->SetText(fmt::format("{}", price_.price));
    // The comparison is strict, as in OnBuyClick: at a price of 100 a balance of 100 shows white
    // and can pay, while 99 shows the short colour.
    text->SetColor(Balance(*data, price_.TypeCurrency) < price_.price ? dungeon_view::kShortColor
                                                                      : engine::Color::White());
  }
  Show();
}

void PopupReFillDungeon::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition_, dungeon_view::kSlideSeconds,
               PopupMotion::Clock::Real);
}

void PopupReFillDungeon::Hide() {
  // A popup sliding out takes no presses.
  if (!shown()) return;
  motion_.Hide(gameObject(), popup.get(), mainPosition_, dungeon_view::kSlideSeconds,
               PopupMotion::Clock::Real);
}

void PopupReFillDungeon::OnBuyClick() {
  if (!shown()) return;
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // The balance is tested again because it may have changed since SetData coloured the price. When
  // it is short, the popup stays open behind the shop request and nothing is charged.
  if (Balance(*data, price_.TypeCurrency) < price_.price) {
    if (GameUI* ui = GameUI::Instance(world())) ui->ShowMiniShop(price_.TypeCurrency);
    return;
  }
  data->PurchaseReFill(price_);
  SaveDungeonLevel record = dungeon_view::ReadDungeon(*data, nameDungeon_);
  // A purchase sets the count to the maximum, whereas an ad adds one to whatever is there.
  record.ticket = DungeonTickets::kMaxTickets;
  record.useAdReFill = false;
  // The count comes from the dungeon file: a damaged negative count starts from nothing.
  record.CountReFill = std::max(record.CountReFill, 0) + 1;
  // The event carries the raised count: the first refill reports 1, and so does a stored -4, which
  // is lifted to 0 before the increment.
  AnalyticsManager::ReFillDungeonTicket(data->currentNameLevel(), record.CountReFill, price_.price);
  data->SaveDungeon(record);
  // Runs after the save, so a callback that reads the record finds the new ticket count.
  if (onRefreshTicket_) onRefreshTicket_();
  Hide();
}

void PopupReFillDungeon::OnAdClick() {
  if (!shown()) return;
  const engine::Ref<PopupReFillDungeon> self(this);
  const engine::Ref<AppData> store(AppData::Instance(world()));
  // The dungeon name is copied into the callback, so the ticket goes to the dungeon the ad was
  // started for even if SetData names another one meanwhile.
  dungeon_view::ShowWinLoseAd(world(), adPending_, [self, store, name = nameDungeon_] {
    // The ticket is the player's even when the popup or the battle has gone meanwhile.
    if (AppData* data = store.get()) {
      SaveDungeonLevel record = dungeon_view::ReadDungeon(*data, name);
      record.useAdReFill = true;
      record.ticket += 1;
      data->SaveDungeon(record);
    }
    PopupReFillDungeon* view = self.get();
    if (view == nullptr) return;
    view->adPending_ = false;
    // Closed meanwhile: the lobby's count follows, and the popup stays closed.
    if (view->onRefreshTicket_) view->onRefreshTicket_();
    // Returns at once if the player has already closed the popup.
    view->Hide();
  });
}

}  // namespace game
