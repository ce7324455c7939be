/*
 * Runs the language popup: a tapped code goes to AppData, then the highlight is rebuilt from the
 * language AppData reports. Buttons, codes and background images are matched purely by position in
 * kLanguageCodes, so the three orders must agree. InitView has to run first to bind the buttons,
 * while PopupMotion carries the sliding.
 */
#include "game/home/settings/popup_language.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

engine::Button* PopupLanguage::LanguageButton(std::string_view code) const {
  // Same order as kLanguageCodes, not the order of the member declarations: "ja" is at index 2, so
  // the third entry must be japanButton. A new language needs an entry at the same index in both
  // lists.
  const engine::Ref<engine::Button>* buttons[] = {
      &persianButton, &englishButton, &japanButton,      &chinaButton,  &germanButton,
      &arabicButton,  &russianButton, &portugueseButton, &turkeyButton, &espanishButton};
  const auto at = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
  if (at == kLanguageCodes.end()) return nullptr;
  return buttons[at - kLanguageCodes.begin()]->get();
}

void PopupLanguage::InitView() {
  gameObject().SetActive(false);
  BindClick(closeButton, *this, &PopupLanguage::Hide);
  engine::Ref<PopupLanguage> self(this);
  for (std::string_view code : kLanguageCodes) {
    engine::Button* button = LanguageButton(code);
    if (button == nullptr) continue;
    button->onClick().RemoveAllListeners();
    // The listener holds a Ref and checks it when called, rather than relying on a raw pointer.
    // Capturing `code` as a view is fine because it points to a string literal, which lives as
    // long as the program.
    button->onClick().AddListener([self, code] {
      if (PopupLanguage* view = self.get()) view->OnLanguageClick(code);
    });
  }
}

void PopupLanguage::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Real);
  UpdateView();
}

void PopupLanguage::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupLanguage::OnLanguageClick(std::string_view code) {
  if (AppData* data = AppData::Instance(world())) data->ChangeLocale(code);
  // Reads the language back instead of assuming the tapped one took effect, so the highlight
  // follows what is stored.
  UpdateView();
}

void PopupLanguage::UpdateView() {
  AppData* data = AppData::Instance(world());
  // Asking for the language stores one chosen from the device when none is stored yet.
  const std::string language = data != nullptr ? data->GetLanguage() : std::string();
  const auto at = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), language);
  // A language outside the ten clears the highlight, and every background then gets the deselected
  // sprite.
  highlighted_ = at != kLanguageCodes.end() ? language : std::string();
  for (std::size_t i = 0; i < imagesButtons.size(); ++i) {
    engine::UiImage* image = imagesButtons[i].get();
    if (image == nullptr) continue;
    // The index check keeps images beyond the ten codes from reading past the array; they are
    // drawn deselected.
    const bool selected = i < kLanguageCodes.size() && kLanguageCodes[i] == highlighted_;
    SetSprite(world(), *image, selected ? selectLanguageSprite : deSelectLanguageSprite);
  }
}

}  // namespace game
