#pragma once

namespace engine {
class World;
}

namespace platform {
class Device;
}

namespace game {

class PopupLanguage;
class SplashScreen;

// The start-up screen of the first scene: its picture, the hidden tap-to-start button and the
// language popup above them, each language button in its own language.
SplashScreen& BuildStartupScreen(engine::World& world, platform::Device& device);

// A language popup on a canvas of its own, hidden until shown; the home's settings screen
// builds one too.
PopupLanguage& BuildPopupLanguage(engine::World& world, const char* canvasName);

}  // namespace game
