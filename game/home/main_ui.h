#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/market_resources.h"
#include "game/data/config/mission_data.h"
#include "game/data/config/tower_resource.h"
#include "game/data/shared/singleton_base.h"

namespace game {

class CheatBarUI;
class CheatRelease;
class HomeBottomMenu;
class LevelUI;
class PopupConfirmLevel;
class PopupConfirmSaveLevel;
class PopupDetailGuide;
class PopupGuide;
class PopupMission;
class PopupMissionDone;
class PopupMsgBox;
class PopupExchangePotion;
class PopupMiniShop;
class PopupOfferPack;
class TutorialUIManager;
class PopupPurchaseResult;
class PopupRate;
class PopupSuggestUpgrade;
class ResourceBarUI;
class SeasonItemView;
class SettingUI;
class ShopScreen;

// The hub of the home scene: it starts every home screen and popup in a fixed order in its
// first frame, runs the pages of the bottom menu with their swipe, keeps the resource bar in
// step with the balances, and is the one entry through which the data store, the store, the
// shop popups, the upgrade screens and the tutorial reach the home interface. Nothing of it
// survives a scene change; it rebuilds itself from the data store at every load.
//
// Screens that are not built yet keep their entries here, under the names their callers use;
// each logs what it would show. The implementation is split: main_ui.cpp (start-up, balances,
// tutorial gate, offers), main_ui_pages.cpp (pages, swipe, safe area), main_ui_road.cpp (the
// level map and the road into a battle), main_ui_entries.cpp (entries for the store, the
// shop, the data store and the upgrade screen).
class MainUI : public SingletonBase<MainUI>, public engine::DragHandler {
 public:
  // Scene data.
  engine::Ref<engine::RectTransform> canvasRect;  // its width is the page-slide distance
  engine::Ref<ResourceBarUI> resourceBarUI;
  std::vector<engine::Ref<SeasonItemView>> seasonItems;
  engine::Ref<LevelUI> levelUI;  // the level map, owner of the upgrade screen
  engine::Ref<PopupConfirmLevel> popupConfirmLevel;
  std::vector<engine::Ref<HomeBottomMenu>> homeButtons;  // tab i shows page i
  std::vector<engine::Ref<engine::RectTransform>> panels;
  engine::Ref<PopupMsgBox> popupMsgBox;
  engine::Ref<ShopScreen> shopScreen;
  engine::Ref<PopupPurchaseResult> popupPurchaseResult;
  engine::Ref<PopupConfirmSaveLevel> popupConfirmSaveLevel;
  engine::Ref<PopupSuggestUpgrade> popupSuggestUprade;
  engine::Ref<PopupOfferPack> popupOfferPack;
  engine::Ref<PopupMiniShop> popupMiniShop;
  engine::Ref<PopupExchangePotion> popupExchangePotion;
  engine::Ref<engine::RectTransform> panel;  // fitted to the screen's safe area
  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<engine::Button> missionButton;
  engine::Ref<engine::GameObject> missionBadge;
  engine::Ref<CheatBarUI> cheatBarUI;  // inert: never started
  engine::Ref<CheatRelease> cheatRelease;
  engine::Ref<SettingUI> settingUI;
  engine::Ref<PopupRate> popupRate;
  engine::Ref<PopupMission> popupMission;
  engine::Ref<PopupMissionDone> popupMissionDone;
  engine::Ref<PopupGuide> popupGuide;
  engine::Ref<PopupDetailGuide> popupDetailGuide;
  engine::Ref<TutorialUIManager> tutorialUIManager;
  float dragThreshold = 100.0f;     // screen pixels a swipe must travel
  float transitionDuration = 0.5f;  // seconds of a page slide
  // Game seconds between opening the level map and filling it.
  static constexpr double kMapFillDelay = 0.5;

  // --- start-up ---
  void InitView();
  void UpdateResource();
  // Whether the home tutorial starts now; grants the new player's dynamite and skips lessons
  // made pointless by towers already owned (both saved).
  bool CanPlayTutorial();
  // The offer popup, at most once per run of the application.
  void CheckAndShowOfferPack();

  // --- pages ---
  void SetDefaultPanel(int index);
  void OnClickBottomMenu(int index);
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  // Opens the level map; every season shows the same map of all levels.
  void LoadSeason(int seasonId);
  void GotToShopFromUpgrade();
  void ShowShopScreen(int tab);
  void ShowSetting();
  void OnMissionClick();
  // Fits `panel` to the screen's safe area when it changed.
  void ApplySafeArea();
  int currentPageIndex() const { return currentPageIndex_; }
  bool isDrag() const { return isDrag_; }

  // --- the road into a battle ---
  void ShowPopupConfirmLevel(const std::string& name, bool dungeon);
  // Hides the pre-level popup and lets the pages swipe again.
  void HidePopupConfirmLevel();
  void SetActiveNeedToupgradeConfirmLevel();
  void ShowSuggestUpgradePopup(const std::string& name, bool dungeon);
  // Makes the level current, then offers its saved checkpoint or loads the battle.
  void StartLevelGame(const std::string& name, bool dungeon);
  void StartLevelWithLoadSave();
  // Deletes the checkpoint, then loads the battle.
  void StartLevelWithoutLoadSave();

  // --- entries for the store, the shop popups and the data store ---
  virtual void ShowSucessPurchasse(std::string_view currency, const ProductData& product);
  virtual void ShowSucessPurchasse(std::string_view currency, const OfferPackData& offerPack);
  virtual void ShowUnSucessPurchase();
  // Opens the mini shop for a currency the player is short of.
  virtual void ShowMiniShop(TypeCurrency currency);
  void ShowExchangePotion();
  void HideExhchangePotion();
  // Opens the offer popup when an offer is due, without the once-per-run and cancel checks.
  virtual void CheckAndShowOfferPackForce();
  // Shows the mission toast for an ability-upgrade or deck-slot mission just completed.
  virtual void ShowMissionDone(const MissionItem& mission);
  void ShowPopupMsg(std::string_view text);
  void ActiveMissionBadge(bool active);
  void ShowPopupGuide();
  void ShowPopupDetailGuide(GuideType type);

  // --- forwarders into the upgrade screen's tabs ---
  void OnClickEquipItem(AbilityType type);
  void OnClickUnEquipItem(AbilityType type);
  void OnClickBuyAbilitySlot(const PriceValue& price);
  void OnClickAbilityUpgradeItem(AbilityType type, AbilityItemType upgradeType, int upgradeLevel,
                                 TypeCurrency currency, float price, float upgradePercent);
  void OnClickAbilityItem(AbilityType type);
  void PurchasedTower(TowerType type, int level, TypeCurrency currency, int price);
  void OnLevelTurretUpgradeClick(int index);
  void OnClickUpgradeItem(int turretLevel, int upgradeType, int upgradeLevel, TypeCurrency currency,
                          float price, float upgradePercent);

 protected:
  void Start() override;
  void Update() override;

 private:
  void SelectTab(int index);
  void PlayClick();

  engine::Subscription resourceSubscription_;
  engine::Rect lastSafeArea_;
  engine::Vec2 dragStartPos_;
  int currentPageIndex_ = 0;
  bool isDrag_ = true;
};

}  // namespace game
