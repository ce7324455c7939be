#pragma once

namespace engine {
class World;
}

namespace game {

class PopupRate;
class SettingUI;

// The settings screen (music and effect sliders, language, back) on a canvas of its own, with
// the home's language popup above it; hidden until shown.
SettingUI& BuildSettingUI(engine::World& world);

// The rating prompt: five stars, submit and later; hidden until shown.
PopupRate& BuildPopupRate(engine::World& world);

}  // namespace game
