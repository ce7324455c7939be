/*
 * Passes requests from the store, the shop and the upgrade screen on to the part that handles
 * them. Popups are reached through the hub's scene refs, the upgrade tabs through UpgradeScreen's
 * static lookups, and purchases through AppData. Where both data and interface are involved, the
 * data store is called first so that the interface works on the new state. A target that is absent
 * makes its part of the call do nothing, without an error.
 */
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/data/config/enum_names.h"
#include "game/home/guides/popup_detail_guide.h"
#include "game/home/guides/popup_guide.h"
#include "game/home/main_ui.h"
#include "game/home/missions/popup_mission_done.h"
#include "game/home/shell/popup_msg_box.h"
#include "game/home/upgrade/upgrade_screen.h"
#include "game/shop_ui/offer_pack_ui.h"
#include "game/shop_ui/popup_exchange_potion.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "game/shop_ui/popup_purchase_result.h"
#include "game/shop_ui/shop_screen.h"

// The home's entries for the store components, the shop popups, the data store and the
// upgrade screen, whose tabs they forward to.

namespace game {

// The purchase is submitted before the popup reports it. The two steps are independent: without a
// data store the success popup still appears.
void MainUI::ShowSucessPurchasse(std::string_view currency, const ProductData& product) {
  if (AppData* data = AppData::Instance(world())) data->SubmitPurchase(currency, product);
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) result->ShowSuccessPurchase(product);
}

// The pack version has more to clean up than the product version. SubmitPurchase must run before
// CheckOfferPack, or the shop section would choose its offers as if this pack were still unsold.
void MainUI::ShowSucessPurchasse(std::string_view currency, const OfferPackData& offerPack) {
  if (AppData* data = AppData::Instance(world())) data->SubmitPurchase(currency, offerPack);
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) {
    result->ShowSuccessPurchase(offerPack);
  }
  // The offer is bought: its popup goes (stored as dismissed) and the shop's offers move on.
  if (PopupOfferPack* offers = popupOfferPack.get()) offers->Hide();
  if (ShopScreen* shop = shopScreen.get()) {
    if (OfferPackUI* section = shop->offerPackUI.get()) section->CheckOfferPack();
  }
}

// Only reports the failure; no data is changed.
void MainUI::ShowUnSucessPurchase() {
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) result->ShowUnSuccessPurchase();
}

void MainUI::ShowMiniShop(TypeCurrency currency) {
  if (PopupMiniShop* mini = popupMiniShop.get()) mini->SetData(currency);
}

void MainUI::ShowExchangePotion() {
  if (PopupExchangePotion* exchange = popupExchangePotion.get()) exchange->Show();
}

void MainUI::HideExhchangePotion() {
  PopupExchangePotion* exchange = popupExchangePotion.get();
  // Hide runs only on an open popup, so callers may use this without knowing whether it is
  // showing.
  if (exchange != nullptr && exchange->isActiveAndEnabled()) exchange->Hide();
}

// Unlike CheckAndShowOfferPack, this neither reads nor sets the shown-in-this-run flag. It can
// open the popup repeatedly, and the ordinary check may still open it later in the same run.
void MainUI::CheckAndShowOfferPackForce() {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const std::vector<OfferPackData> packs = data->GetOfferPack();
  if (packs.empty()) return;
  if (PopupOfferPack* popup = popupOfferPack.get()) popup->SetData(packs);
}

void MainUI::ShowMissionDone(const MissionItem& mission) {
  if (PopupMissionDone* toast = popupMissionDone.get()) toast->SetData(mission);
}

void MainUI::ShowPopupMsg(std::string_view text) {
  if (PopupMsgBox* box = popupMsgBox.get()) box->Show(text);
}

void MainUI::ActiveMissionBadge(bool active) {
  if (engine::GameObject* badge = missionBadge.get()) badge->SetActive(active);
}

void MainUI::ShowPopupGuide() {
  if (PopupGuide* guide = popupGuide.get()) guide->Show();
}

void MainUI::ShowPopupDetailGuide(GuideType type) {
  if (PopupDetailGuide* pages = popupDetailGuide.get()) pages->SetData(type);
}

// --- the upgrade screen's tabs, which only forward ---

namespace {

// The screen is looked up anew at each call and no pointer is kept. A missing screen and a missing
// tab both come back as null, so the callers below test once.
UpgradeTowerTab* TowerTab(engine::World& world) {
  const UpgradeScreen* screen = UpgradeScreen::Of(world);
  return screen != nullptr ? screen->GetUpgradeTowerTab() : nullptr;
}

UpgradeAbiilityTab* AbilityTab(engine::World& world) {
  const UpgradeScreen* screen = UpgradeScreen::Of(world);
  return screen != nullptr ? screen->GetUpgradeAbiilityTab() : nullptr;
}

}  // namespace

// Equipping is left entirely to the deck tab; without that tab the request is dropped and nothing
// is changed here.
void MainUI::OnClickEquipItem(AbilityType type) {
  if (DeckAndenergyUpgradeTab* tab = UpgradeScreen::DeckTabOf(world())) tab->OnClickEquipItem(type);
}

void MainUI::OnClickUnEquipItem(AbilityType type) {
  if (DeckAndenergyUpgradeTab* tab = UpgradeScreen::DeckTabOf(world())) {
    tab->OnClickUnEquipItem(type);
  }
}

void MainUI::OnClickBuyAbilitySlot(const PriceValue& price) {
  // The store handles the payment first, since the tab is told without the price and would
  // otherwise act on the state before the purchase.
  if (AppData* data = AppData::Instance(world())) data->BuyAbilityStlot(price);
  if (DeckAndenergyUpgradeTab* tab = UpgradeScreen::DeckTabOf(world()))
    tab->OnClickBuyAbilitySlot();
}

// Price and percentage pass through unchanged; this entry does not check the balance, and neither
// does its tower counterpart OnClickUpgradeItem.
void MainUI::OnClickAbilityUpgradeItem(AbilityType type, AbilityItemType upgradeType,
                                       int upgradeLevel, TypeCurrency currency, float price,
                                       float upgradePercent) {
  if (UpgradeAbiilityTab* tab = AbilityTab(world())) {
    tab->OnClickUpgradeItem(type, upgradeType, upgradeLevel, currency, price, upgradePercent);
  }
}

void MainUI::OnClickAbilityItem(AbilityType type) {
  if (UpgradeAbiilityTab* tab = AbilityTab(world())) tab->AbilityOnclick(type);
}

// Goes straight to the data store and not to the tower tab, unlike the other tower entries. No tab
// is told from here.
void MainUI::PurchasedTower(TowerType type, int level, TypeCurrency currency, int price) {
  if (AppData* data = AppData::Instance(world())) data->PurchaseTower(type, level, currency, price);
}

void MainUI::OnLevelTurretUpgradeClick(int index) {
  if (UpgradeTowerTab* tab = TowerTab(world())) tab->LevelOnclick(index);
}

// The upgrade type arrives as a plain int and is cast without a range check, so callers must pass
// the value of an existing TypeUpgrade entry.
void MainUI::OnClickUpgradeItem(int turretLevel, int upgradeType, int upgradeLevel,
                                TypeCurrency currency, float price, float upgradePercent) {
  if (UpgradeTowerTab* tab = TowerTab(world())) {
    tab->OnClickUpgradeItem(turretLevel, static_cast<TypeUpgrade>(upgradeType), upgradeLevel,
                            currency, price, upgradePercent);
  }
}

}  // namespace game
