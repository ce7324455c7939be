/*
 * Switches a bottom-menu tab between its selected, unselected and locked looks, skipping scene
 * parts that are not set.
 */
#include "game/home/shell/home_bottom_menu.h"

namespace game {

void HomeBottomMenu::InitView() {
  SetActive(false);
}

void HomeBottomMenu::SetActive(bool selected) {
  selected_ = selected;
  if (engine::Label* title = titleTect.get()) title->gameObject().SetActive(selected);
  if (engine::UiImage* image = background.get()) {
    image->SetColor(selected ? curretnColor : defaultColor);
  }
}

// Changes only the icons; `selected_`, the title and the background stay as they were.
void HomeBottomMenu::SetLock() {
  if (engine::UiImage* icon = iconImage.get()) icon->gameObject().SetActive(false);
  if (engine::GameObject* lock = lockIcon.get()) lock->SetActive(true);
}

}  // namespace game
