/*
 * Passes each topic button's GuideType to MainUI and stays open itself, since no topic handler
 * calls Hide. InitView has to run before the first Show, as it binds the buttons and records the
 * position both slides use.
 */
#include "game/home/guides/popup_guide.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/config/enumerations.h"
#include "game/home/main_ui.h"

namespace game {

namespace {

void OpenTopic(engine::World& world, GuideType type) {
  // Without a MainUI in this world the click does nothing.
  if (MainUI* home = MainUI::Instance(world)) home->ShowPopupDetailGuide(type);
}

}  // namespace

void PopupGuide::InitView() {
  // Must be read at rest, because a position taken during a slide would shift every later one.
  if (engine::RectTransform* panel = popup.get()) mainPosition = panel->anchoredPosition();
  BindClick(towerGuideButton, *this, &PopupGuide::OnTowerClick);
  BindClick(SkillGuideButton, *this, &PopupGuide::OnSkillClick);
  BindClick(tipsGuideButton, *this, &PopupGuide::OnTipsClick);
  BindClick(closeButton, *this, &PopupGuide::Hide);
}

void PopupGuide::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupGuide::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupGuide::OnTowerClick() {
  OpenTopic(world(), GuideType::Tower);
}
void PopupGuide::OnSkillClick() {
  OpenTopic(world(), GuideType::Skills);
}
void PopupGuide::OnTipsClick() {
  OpenTopic(world(), GuideType::Tips);
}

}  // namespace game
