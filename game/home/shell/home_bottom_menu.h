#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace game {

// One tab of the home's bottom menu; the home shell binds its button to the tab's page.
class HomeBottomMenu : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> titleTect;  // shown only while the tab is selected
  engine::Ref<engine::UiImage> iconImage;
  engine::Ref<engine::UiImage> background;
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<engine::Button> button;
  engine::Color curretnColor;  // background of the selected tab
  engine::Color defaultColor;

  // Shows the tab unselected.
  void InitView();
  void SetActive(bool selected);
  // The locked look: the lock in place of the icon.
  void SetLock();

  bool selected() const { return selected_; }

 private:
  bool selected_ = false;
};

}  // namespace game
