/*
 * Brings the home scene to life and keeps its balances current. Start runs InitView, which sets up
 * the screens and popups in numbered steps, then subscribes to balance changes, and only at the
 * end decides on the tutorial, the rating prompt and the offer popup, which need a finished
 * interface. Scene refs are tested before use, so a home lacking one of these parts skips that
 * step. What has to outlast the scene, such as the offer shown in this run, is kept in AppData.
 */
#include "game/home/main_ui.h"

#include "game/tutorial/tutorial_ui_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/cheat/cheat_release.h"
#include "game/home/guides/popup_detail_guide.h"
#include "game/home/guides/popup_guide.h"
#include "game/home/level_map/level_item_view.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/missions/popup_mission.h"
#include "game/home/missions/popup_mission_done.h"
#include "game/home/pre_level/popup_confirm_level.h"
#include "game/home/pre_level/popup_confirm_save_level.h"
#include "game/home/pre_level/popup_suggest_upgrade.h"
#include "game/home/settings/popup_rate.h"
#include "game/home/settings/setting_ui.h"
#include "game/home/shell/home_bottom_menu.h"
#include "game/home/shell/home_rules.h"
#include "game/home/shell/popup_msg_box.h"
#include "game/home/shell/resource_bar_ui.h"
#include "game/services/audio_manager.h"
#include "game/services/shop_manager.h"
#include "game/shop_ui/popup_exchange_potion.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "game/shop_ui/popup_purchase_result.h"
#include "game/shop_ui/shop_screen.h"

namespace game {

namespace {

constexpr int kOffersShopTab = 0;

}  // namespace

void MainUI::Start() {
  InitView();
  if (AudioManager* audio = AudioManager::Instance(world())) audio->StartMenuMusic();
}

void MainUI::InitView() {
  // 1. The top buttons.
  engine::Ref<MainUI> self(this);
  if (engine::Button* button = shopButton.get()) {
    // Clearing first keeps a second InitView from opening the shop twice per click.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self] {
      if (MainUI* home = self.get()) home->ShowShopScreen(kOffersShopTab);
    });
  }
  BindClick(settingButton, *this, &MainUI::ShowSetting);
  BindClick(missionButton, *this, &MainUI::OnMissionClick);
  // 2. The map hides itself, and the pre-level popup with it.
  if (LevelUI* map = levelUI.get()) {
    map->InitView();
    map->Hide();
  }
  // 3.
  if (CheatRelease* cheats = cheatRelease.get()) cheats->InitView();
  // 4. The shop screen, filled with the active store's catalogue.
  if (ShopScreen* shop = shopScreen.get()) {
    shop->InitView();
    const ShopManager* store = ShopManager::Instance(world());
    const MarketConfig* market = store != nullptr ? store->ActiveMarket() : nullptr;
    // The shop keeps its InitView state without products when there is no store service or no
    // active market.
    if (market != nullptr) shop->SetData(market->goldProducts, market->gemProducts);
  }
  // 5.
  PopupConfirmLevel* preLevel = popupConfirmLevel.get();
  if (preLevel != nullptr) preLevel->InitView();
  if (PopupMsgBox* box = popupMsgBox.get()) box->InitView();
  if (ResourceBarUI* bar = resourceBarUI.get()) bar->InitView();
  // The map's Hide in step 2 already asked for this popup to close, but before its InitView. This
  // call repeats it on a popup that is set up.
  if (preLevel != nullptr) preLevel->Hide();
  // 6.
  if (PopupConfirmSaveLevel* prompt = popupConfirmSaveLevel.get()) {
    prompt->InitView();
    prompt->Hide();
  }
  // 7.
  if (PopupPurchaseResult* result = popupPurchaseResult.get()) result->InitView();
  if (PopupRate* rate = popupRate.get()) rate->InitView();
  if (PopupMission* missions = popupMission.get()) missions->InitView();
  if (PopupOfferPack* offers = popupOfferPack.get()) offers->InitView();
  if (PopupMiniShop* mini = popupMiniShop.get()) mini->InitView();
  if (PopupMissionDone* toast = popupMissionDone.get()) toast->InitView();
  if (PopupExchangePotion* exchange = popupExchangePotion.get()) exchange->InitView();
  if (PopupSuggestUpgrade* suggestion = popupSuggestUprade.get()) suggestion->InitView();
  if (PopupGuide* guide = popupGuide.get()) guide->InitView();
  if (PopupDetailGuide* pages = popupDetailGuide.get()) pages->InitView();
  // 8.
  if (SettingUI* settings = settingUI.get()) {
    settings->InitView();
    settings->Hide();
  }
  // 9. The tabs, each showing its page; every page waits off the right edge.
  const float width = canvasRect ? canvasRect->rect().width : 0.0f;
  for (std::size_t i = 0; i < homeButtons.size(); ++i) {
    HomeBottomMenu* tab = homeButtons[i].get();
    // A missing tab is skipped without shifting the numbers: if tab 1 is empty, tab 2 still opens
    // page 2.
    if (tab == nullptr) continue;
    tab->InitView();
    if (engine::Button* button = tab->button.get()) {
      button->onClick().RemoveAllListeners();
      // Captured by value, so each listener keeps its own number after the loop has moved on.
      const int index = static_cast<int>(i);
      button->onClick().AddListener([self, index] {
        if (MainUI* home = self.get()) home->OnClickBottomMenu(index);
      });
    }
  }
  // Every page is parked at x = width, page 0 included; at a width of 1080 they all wait at 1080.
  // The default page is therefore chosen after this loop. Without a canvasRect the width is 0 and
  // the pages stay at the origin.
  for (const engine::Ref<engine::RectTransform>& page : panels) {
    if (page) page->SetAnchoredPosition({width, 0.0f});
  }
  // 10.
  SetDefaultPanel(0);
  // 11.
  for (const engine::Ref<SeasonItemView>& season : seasonItems) {
    if (season) season->InitView();
  }
  // 12. The balances, now and after every change; the subscription goes with the scene.
  if (AppData* data = AppData::Instance(world())) {
    // The subscription is kept in a member so that it lasts as long as this object. The callback
    // still checks its ref before touching the home.
    resourceSubscription_ = data->SubscribeChangeResource([self] {
      if (MainUI* home = self.get()) home->UpdateResource();
    });
  }
  // The subscription reports changes only, so the starting balances need this call.
  UpdateResource();
  // 13.
  if (CanPlayTutorial()) {
    // The condition does more than ask: CanPlayTutorial may grant an ability or move the lesson
    // forward even when it returns false.
    if (TutorialUIManager* tutorial = tutorialUIManager.get()) tutorial->Init();
  }
  // 14. Asking records the prompt as shown, so only a home with the prompt asks.
  if (AppData* data = AppData::Instance(world()); data != nullptr && popupRate) {
    if (data->CanShowRatePopup()) popupRate->Show();
  }
  // 15.
  CheckAndShowOfferPack();
}

void MainUI::UpdateResource() {
  const AppData* data = AppData::Instance(world());
  ResourceBarUI* bar = resourceBarUI.get();
  if (data == nullptr || bar == nullptr) return;
  bar->SetData(data->coin(), data->gem(), data->potion());
}

// Takes the decision first and applies it afterwards. The gate is worked out from the state before
// any grant, so the changes below do not alter the answer returned by this call.
bool MainUI::CanPlayTutorial() {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return false;
  const HomeTutorialGate gate =
      DecideHomeTutorial(data->userData(), data->IsPurchasedTower(TowerType::Freez, 0),
                         data->IsPurchasedTower(TowerType::Bowling, 0));
  if (gate.grantDinamit) {
    // The ability is granted before it is selected, and the selection passed on holds this one
    // ability alone.
    data->RewardAbility(AbilityType::Dinamit);
    data->SetSelectAbilities({AbilityType::Dinamit});
  }
  if (gate.skipToTutorialLevel) data->SetTutorialLevel(*gate.skipToTutorialLevel);
  return gate.play;
}

void MainUI::CheckAndShowOfferPack() {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const std::vector<OfferPackData> packs = data->GetOfferPack();
  // Three reasons to stay silent: no pack on offer, the store forbids the popup, or it was already
  // shown in this run. The last flag sits in the data store because this object is rebuilt with
  // every home scene.
  if (packs.empty() || !data->CanShowOfferPack() || data->isShowPopupOfferPackMainUI()) return;
  if (PopupOfferPack* popup = popupOfferPack.get()) popup->SetData(packs);
  // Set outside the popup test, so the run counts as served even in a scene that has no offer
  // popup.
  data->SetShowOfferPackPopupMainUI();
}

void MainUI::PlayClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
}

}  // namespace game
