/*
 * Turns the player's win count into the look of the streak gifts. InitView passes the count to
 * ActiveGiftNumber, which gets a GiftLook from the rules and applies it to whichever scene objects
 * are present.
 */
#include "game/home/pre_level/empire_gift_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/pre_level/pre_level_rules.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void EmpireGiftView::InitView() {
  if (const AppData* data = AppData::Instance(world())) ActiveGiftNumber(data->countWin());
  BindClick(guideButton, *this, &EmpireGiftView::OnGuideClick);
}

void EmpireGiftView::ActiveGiftNumber(int number) {
  const GiftLook look = GiftLookForStreak(number);
  const auto show = [](const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) target->SetActive(active);
  };
  show(closeBag, !look.bagOpen);
  show(openBag, look.bagOpen);
  // With the bag closed, the circles, links and gifts are left untouched.
  if (!look.bagOpen) return;
  // Nothing turns a circle or a link back: a popup filled again only lights more of them.
  for (int i = 0; i < look.yellowCircles && i < static_cast<int>(circleNumbers.size()); ++i) {
    if (engine::UiImage* circle = circleNumbers[static_cast<std::size_t>(i)].get()) {
      SetSprite(world(), *circle, circleYellow);
    }
  }
  // Follows the circles, which stay lit: after a look with 3 and then one with 1, this still reads
  // 3.
  yellowCircles_ = std::max(yellowCircles_, look.yellowCircles);
  const engine::Ref<engine::UiImage>* lines[] = {&line1, &line2};
  // There are two links to index, so yellowLines must not exceed 2.
  for (int i = 0; i < look.yellowLines; ++i) {
    if (engine::UiImage* line = lines[i]->get()) line->SetColor(kYellow);
  }
  // Gifts are switched both ways, unlike circles and links: a count of 2 shows the first two and
  // hides the third.
  show(gift1, look.gifts >= 1);
  show(gift2, look.gifts >= 2);
  show(gift3, look.gifts >= 3);
}

void EmpireGiftView::OnGuideClick() {
  engine::Log::Info("home: the win-streak gift guide is not built yet");
}

}  // namespace game
