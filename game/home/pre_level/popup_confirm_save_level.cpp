/*
 * Offers a choice between continuing a saved level for gems and starting it afresh. Show resets
 * the choice and both buttons, and ShowPrice sets the price colour and the continue button from
 * the current balance. Either press sets chosen_ and disables both buttons before calling MainUI,
 * so one opening leads to at most one start.
 */
#include "game/home/pre_level/popup_confirm_save_level.h"

#include <string>

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void PopupConfirmSaveLevel::InitView() {
  BindClick(loadGame, *this, &PopupConfirmSaveLevel::OnLoadGameClick);
  BindClick(resetGame, *this, &PopupConfirmSaveLevel::OnResetGameClick);
  BindClick(closeButton, *this, &PopupConfirmSaveLevel::Hide);
}

void PopupConfirmSaveLevel::Show() {
  // An earlier choice leaves this set and both buttons off. Show undoes that here, with the reset
  // button below and the continue button in ShowPrice.
  chosen_ = false;
  motion_.Show(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
  const AppData* data = AppData::Instance(world());
  if (engine::UiImage* icon = currencyLoadImage.get(); icon != nullptr && data != nullptr) {
    SetSprite(world(), *icon, data->gemSprite());
  }
  if (engine::Label* label = loadGemPriceText.get()) label->SetText(std::to_string(gemLoadPrice));
  if (engine::Button* button = resetGame.get()) button->SetInteractable(true);
  ShowPrice();
}

void PopupConfirmSaveLevel::ShowPrice() {
  const AppData* data = AppData::Instance(world());
  // Missing data counts as too few gems. At a price of 1, a balance of 0 gives a red price and a
  // disabled button, and a balance of 1 gives white and enabled.
  const bool tooFew = data == nullptr || data->gem() < gemLoadPrice;
  if (engine::Label* label = loadGemPriceText.get()) {
    label->SetColor(tooFew ? kShortColor : engine::Color::White());
  }
  if (engine::Button* button = loadGame.get()) button->SetInteractable(!tooFew);
}

void PopupConfirmSaveLevel::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
}

void PopupConfirmSaveLevel::OnLoadGameClick() {
  AppData* data = AppData::Instance(world());
  MainUI* home = MainUI::Instance(world());
  // Returns before chosen_ is set, so a press made while the data or the home is absent does not
  // use up the choice.
  if (chosen_ || data == nullptr || home == nullptr) return;
  // The balance may have fallen since the popup opened; the press is what pays.
  if (data->gem() < gemLoadPrice) {
    ShowPrice();
    home->ShowMiniShop(TypeCurrency::Gem);
    // chosen_ is still false here, so the player can choose again after the shop.
    return;
  }
  // Both choices end here: a second press must not charge again or undo the first.
  chosen_ = true;
  if (engine::Button* button = loadGame.get()) button->SetInteractable(false);
  if (engine::Button* button = resetGame.get()) button->SetInteractable(false);
  home->StartLevelWithLoadSave();
  data->AddGem(-gemLoadPrice);
}

void PopupConfirmSaveLevel::OnResetGameClick() {
  MainUI* home = MainUI::Instance(world());
  // Starting afresh costs nothing, so AppData is not needed.
  if (chosen_ || home == nullptr) return;
  chosen_ = true;
  if (engine::Button* button = loadGame.get()) button->SetInteractable(false);
  if (engine::Button* button = resetGame.get()) button->SetInteractable(false);
  home->StartLevelWithoutLoadSave();
}

}  // namespace game
