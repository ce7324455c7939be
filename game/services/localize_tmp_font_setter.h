#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/ui/label.h"

namespace engine {
struct LocaleInfo;
}  // namespace engine

namespace game {

// Gives the label on its object the font of the current language and follows every language
// change while enabled. Fonts are chosen per locale by the text module (assets/fonts), so the
// label's font is its locale's font chain. Each enabling applies the current language again,
// so a label that was inactive during a change does not keep the old font.
class LocalizeTMPFontSetter : public engine::Component {
 public:
  // Scene data: whether the label takes its language's font. Without it the label keeps the
  // font its scene gave it.
  bool localizedFont = false;

  // The localisation service's change event.
  void OnFontChanged(const engine::LocaleInfo& locale);
  // Sets the font of the locale `fontLocale` on the label (the text is set again at the next
  // draw); an empty one changes nothing, and applying the same one twice is harmless.
  void ApplyFont(std::string_view fontLocale);

  engine::Label* tmp() const { return tmp_.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> tmp_;
  engine::Subscription fontChanged_;
};

}  // namespace game
