#include "engine/locale/localized_label.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/ui/label.h"

namespace engine {

void LocalizedLabel::SetKey(std::string key) {
  EnsureBound();
  text_.SetKey(std::move(key));
}

void LocalizedLabel::Refresh() {
  EnsureBound();
  text_.Refresh();
}

void LocalizedLabel::EnsureBound() {
  if (text_.bound()) return;
  Localization* service = world().GetSystem<Localization>();
  if (service == nullptr) return;
  // The sink looks the label up each time: it may be added after this component.
  Ref<GameObject> owner(&gameObject());
  text_.Bind(*service, [owner](const std::string& text) {
    if (GameObject* object = owner.get()) {
      if (auto* label = object->GetComponent<Label>()) label->SetText(text);
    }
  });
}

}  // namespace engine
