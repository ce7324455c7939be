/*
 * Puts the passed text into the message box and leaves the box's slides to one PopupMotion, whose
 * state is also what the class reports as shown.
 */
#include "game/home/shell/popup_msg_box.h"

#include "game/battle_ui/bind_click.h"

namespace game {

void PopupMsgBox::InitView() {
  BindClick(closePopup, *this, &PopupMsgBox::OnCloseClick);
}

void PopupMsgBox::Show(std::string_view text) {
  if (engine::Label* label = msgText.get()) label->SetText(text);
  motion_.Show(gameObject(), box.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
}

void PopupMsgBox::Hide() {
  motion_.Hide(gameObject(), box.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
}

}  // namespace game
