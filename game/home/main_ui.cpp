#include "game/home/main_ui.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/shell/home_bottom_menu.h"
#include "game/home/shell/home_rules.h"
#include "game/home/shell/popup_msg_box.h"
#include "game/home/shell/resource_bar_ui.h"
#include "game/services/audio_manager.h"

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
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self] {
      if (MainUI* home = self.get()) home->ShowShopScreen(kOffersShopTab);
    });
  }
  BindClick(settingButton, *this, &MainUI::ShowSetting);
  BindClick(missionButton, *this, &MainUI::OnMissionClick);
  // The cheat sequence (3), the shop screen (4), the purchase, rating, missions, offer, mini
  // shop, mission toast, potion exchange and guide popups (7) and the settings screen (8) are
  // not built yet: their steps are skipped, and their entries below only log.
  // 5.
  if (PopupMsgBox* box = popupMsgBox.get()) box->InitView();
  if (ResourceBarUI* bar = resourceBarUI.get()) bar->InitView();
  // 9. The tabs, each showing its page; every page waits off the right edge.
  const float width = canvasRect ? canvasRect->rect().width : 0.0f;
  for (std::size_t i = 0; i < homeButtons.size(); ++i) {
    HomeBottomMenu* tab = homeButtons[i].get();
    if (tab == nullptr) continue;
    tab->InitView();
    if (engine::Button* button = tab->button.get()) {
      button->onClick().RemoveAllListeners();
      const int index = static_cast<int>(i);
      button->onClick().AddListener([self, index] {
        if (MainUI* home = self.get()) home->OnClickBottomMenu(index);
      });
    }
  }
  for (const engine::Ref<engine::RectTransform>& page : panels) {
    if (page) page->SetAnchoredPosition({width, 0.0f});
  }
  // 10.
  SetDefaultPanel(0);
  // 12. The balances, now and after every change; the subscription goes with the scene.
  if (AppData* data = AppData::Instance(world())) {
    resourceSubscription_ = data->SubscribeChangeResource([self] {
      if (MainUI* home = self.get()) home->UpdateResource();
    });
  }
  UpdateResource();
  // 13. The rating prompt (14) is not asked while it is not built: asking records the prompt
  // as shown.
  if (CanPlayTutorial()) engine::Log::Info("home: the home tutorial is not built yet");
  // 15.
  CheckAndShowOfferPack();
}

void MainUI::UpdateResource() {
  const AppData* data = AppData::Instance(world());
  ResourceBarUI* bar = resourceBarUI.get();
  if (data == nullptr || bar == nullptr) return;
  bar->SetData(data->coin(), data->gem(), data->potion());
}

bool MainUI::CanPlayTutorial() {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return false;
  const HomeTutorialGate gate =
      DecideHomeTutorial(data->userData(), data->IsPurchasedTower(TowerType::Freez, 0),
                         data->IsPurchasedTower(TowerType::Bowling, 0));
  if (gate.grantDinamit) {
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
  if (packs.empty() || !data->CanShowOfferPack() || data->isShowPopupOfferPackMainUI()) return;
  engine::Log::Info("home: the offer popup is not built yet ({} offers due)", packs.size());
  data->SetShowOfferPackPopupMainUI();
}

void MainUI::PlayClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
}

}  // namespace game
