/*
 * Finds the label once in Awake and gives it the current language's locale code at each enabling,
 * then again at each locale change until it is disabled. Both paths end in ApplyFont, which sets a
 * locale on the label rather than a font.
 */
#include "game/services/localize_tmp_font_setter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/ui/label.h"

namespace game {

void LocalizeTMPFontSetter::Awake() {
  tmp_ = engine::Ref<engine::Label>(gameObject().GetComponent<engine::Label>());
}

void LocalizeTMPFontSetter::OnEnable() {
  if (!localizedFont) return;
  auto* localization = world().GetSystem<engine::Localization>();
  if (localization == nullptr) return;
  // The callback holds a bare `this`, so the subscription must end before the component does;
  // OnDisable resets it.
  fontChanged_ = localization->SubscribeLocaleChanged(
      [this](const engine::LocaleInfo& locale) { OnFontChanged(locale); });
  // The fonts are local files, so the current language's font is there at once.
  ApplyFont(localization->selectedLocale().code);
}

void LocalizeTMPFontSetter::OnDisable() {
  fontChanged_.Reset();
}

void LocalizeTMPFontSetter::OnFontChanged(const engine::LocaleInfo& locale) {
  ApplyFont(locale.code);
}

void LocalizeTMPFontSetter::ApplyFont(std::string_view fontLocale) {
  engine::Label* label = tmp_.get();
  if (label == nullptr || fontLocale.empty()) return;
  label->SetLocale(std::string(fontLocale));
}

}  // namespace game
