/*
 * Moves the home screen between its pages, opens its popups and fits its panel to the safe area. A
 * tap on the bottom menu and a finished swipe take the same road: OnEndDrag turns the drag
 * distance into a page through PageForSwipe and hands it to OnClickBottomMenu, which slides the
 * old page out and the new one in. Both read currentPageIndex_ to pick the target and the
 * direction, so SetDefaultPanel has to set it first.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform_tween.h"
#include "engine/ui/ui_system.h"
#include "game/home/main_ui.h"
#include "game/home/missions/popup_mission.h"
#include "game/home/settings/setting_ui.h"
#include "game/home/shell/home_bottom_menu.h"
#include "game/home/shell/home_rules.h"
#include "game/shop_ui/shop_screen.h"

namespace game {

// A negative index matches no tab, so all of them are switched off.
void MainUI::SelectTab(int index) {
  for (std::size_t i = 0; i < homeButtons.size(); ++i) {
    if (HomeBottomMenu* tab = homeButtons[i].get()) tab->SetActive(static_cast<int>(i) == index);
  }
}

void MainUI::SetDefaultPanel(int index) {
  SelectTab(index);
  // Stored before the range check, so an index without a page still becomes current;
  // OnClickBottomMenu checks the range again before it moves the old page.
  currentPageIndex_ = index;
  if (index < 0 || index >= static_cast<int>(panels.size()) || !panels[index]) return;
  engine::RectTransform& page = *panels[index];
  const float width = canvasRect ? canvasRect->rect().width : 0.0f;
  page.SetAnchoredPosition({width, 0.0f});
  engine::TweenAnchoredPosition(world().tweens(), page, {0.0f, 0.0f}, transitionDuration);
}

void MainUI::OnClickBottomMenu(int index) {
  PlayClick();
  const int count = static_cast<int>(panels.size());
  if (!PageForRequest(index, currentPageIndex_, count)) return;
  SelectTab(index);
  const float width = canvasRect ? canvasRect->rect().width : 0.0f;
  // From page 1 to 2 with width 1080, page 2 starts at 1080 and page 1 leaves to -1080; from 2 to
  // 1 both signs flip.
  const bool forward = index > currentPageIndex_;
  engine::TweenManager& tweens = world().tweens();
  if (engine::RectTransform* next = panels[index].get()) {
    // The page may still be sliding from the last switch, and two tweens would then write the same
    // position.
    tweens.Kill(*next);
    next->SetAnchoredPosition({forward ? width : -width, 0.0f});
    engine::TweenAnchoredPosition(tweens, *next, {0.0f, 0.0f}, transitionDuration);
  }
  if (currentPageIndex_ >= 0 && currentPageIndex_ < count) {
    if (engine::RectTransform* current = panels[currentPageIndex_].get()) {
      tweens.Kill(*current);
      engine::TweenAnchoredPosition(tweens, *current, {forward ? -width : width, 0.0f},
                                    transitionDuration);
    }
  }
  currentPageIndex_ = index;
}

void MainUI::OnBeginDrag(engine::PointerEvent& event) {
  if (isDrag_) dragStartPos_ = event.pressPosition;
}

void MainUI::OnDrag(engine::PointerEvent&) {}

void MainUI::OnEndDrag(engine::PointerEvent& event) {
  if (!isDrag_) return;
  const float dx = event.position.x - dragStartPos_.x;
  if (const std::optional<int> page = PageForSwipe(dx, dragThreshold, currentPageIndex_)) {
    OnClickBottomMenu(*page);
  }
}

void MainUI::ShowShopScreen(int tab) {
  PlayClick();
  if (ShopScreen* shop = shopScreen.get()) shop->Show(tab);
}

void MainUI::ShowSetting() {
  PlayClick();
  if (SettingUI* settings = settingUI.get()) settings->Show();
}

void MainUI::OnMissionClick() {
  if (PopupMission* missions = popupMission.get()) missions->Show();
}

void MainUI::Update() {
  // Each frame: a phone turned or a window resized changes the safe area.
  ApplySafeArea();
}

void MainUI::ApplySafeArea() {
  const auto* ui = world().GetSystem<engine::UiSystem>();
  engine::RectTransform* fitted = panel.get();
  if (ui == nullptr || fitted == nullptr) return;
  const engine::Rect area = ui->safeArea();
  const engine::Vec2 screen = ui->screenSize();
  if (area == lastSafeArea_ || screen.x <= 0.0f || screen.y <= 0.0f) return;
  // Saved only once the panel and the screen size are usable, so a failed attempt is repeated next
  // frame.
  lastSafeArea_ = area;
  // Anchors are fractions of the screen: on 1000 x 2000, an area at y 100 with height 1800 gives
  // 0.05 and 0.95.
  fitted->SetAnchors({area.x / screen.x, area.y / screen.y},
                     {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}

}  // namespace game
