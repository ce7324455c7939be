#include "game/home/upgrade/upgrade_screen.h"

#include "engine/core/log.h"

namespace game {

void UpgradeScreen::InitView() {}

void UpgradeScreen::Show() {
  engine::Log::Info("home: the upgrade screen is not built yet");
}

void UpgradeScreen::Hide() {}

void UpgradeScreen::ShowWithTurretSelect(int index) {
  engine::Log::Info("home: the upgrade screen is not built yet (tower tab {})", index);
}

void UpgradeScreen::ShowUpgradeWithGuide(int index) {
  engine::Log::Info("home: the upgrade screen is not built yet (tab {} with its guide)", index);
}

}  // namespace game
