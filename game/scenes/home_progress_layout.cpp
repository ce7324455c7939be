/*
 * Adds the progress screens to the home and stores each one in a field of MainUI.
 * BuildHomeProgress first places the cheat tap areas inside the home's safe area, then calls one
 * builder per popup. The tap areas need MainUI's panel to be set beforehand; the popups do not, as
 * they are built from the world alone.
 */
#include "game/scenes/home_progress_layout.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/home/cheat/cheat_bar_ui.h"
#include "game/home/cheat/cheat_release.h"
#include "game/home/guides/popup_detail_guide.h"
#include "game/home/guides/popup_guide.h"
#include "game/home/main_ui.h"
#include "game/home/missions/popup_mission.h"
#include "game/home/missions/popup_mission_done.h"
#include "game/home/settings/popup_rate.h"
#include "game/home/settings/setting_ui.h"
#include "game/scenes/daily_reward_layout.h"
#include "game/scenes/guides_layout.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/missions_layout.h"
#include "game/scenes/settings_layout.h"

namespace game {

namespace {

using engine::RectTransform;

// The tap areas fill the strip above the resource bar and the top buttons.
constexpr engine::Vec2 kCheatAreaSize{180, 68};

// The developers' codes; release builds ship none, so they have no cheats.
std::vector<CheatCode> DeveloperCheatCodes() {
#ifdef NDEBUG
  return {};
#else
  using enum CheatInput;
  // Each entry pairs a cheat with its sequence of taps on the two areas. No sequence is the
  // beginning of another, so a shorter code never cuts off a longer one; keep that when adding
  // codes.
  return {
      {CheatType::UnlockAllLevels, {Left, Left, Right, Right, Left, Left, Right, Right}},
      {CheatType::AddGold, {Left, Right, Left, Right, Left, Right}},
      {CheatType::AddGem, {Right, Left, Right, Left, Right, Left}},
  };
#endif
}

// The offset is zero, so the anchor alone picks the corner: {0, 1} is the top left and {1, 1} the
// top right.
engine::Button& TapArea(engine::World& world, RectTransform& safe, const char* name,
                        engine::Vec2 anchor) {
  RectTransform& area = Place(world, name, safe, {}, kCheatAreaSize, anchor);
  // Invisible, but it catches the tap.
  engine::UiImage& image = Fill(area, {0.0f, 0.0f, 0.0f, 0.0f}, true);
  auto& button = area.gameObject().AddComponent<engine::Button>();
  // The image is what receives the tap, so the button is tied to it although nothing is visible.
  button.SetTargetGraphic(&image);
  return button;
}

void Cheats(engine::World& world, MainUI& home) {
  RectTransform* safe = home.panel.get();
  // Without a panel there is nowhere to put the areas, and both cheat fields of `home` are left as
  // they were.
  if (safe == nullptr) return;
  engine::GameObject& holder = world.CreateObject("Cheats", &safe->gameObject());
  // The holder has to cover the safe area, since the tap areas are anchored to the holder's
  // corners and not to the screen's.
  RectTransform::Of(holder).StretchToParent();
  auto& cheats = holder.AddComponent<CheatRelease>();
  cheats.leftButton = &TapArea(world, RectTransform::Of(holder), "CheatLeft", {0.0f, 1.0f});
  cheats.rightButton = &TapArea(world, RectTransform::Of(holder), "CheatRight", {1.0f, 1.0f});
  cheats.cheatCodes = DeveloperCheatCodes();
  home.cheatRelease = &cheats;
  // The developers' bar of cheat buttons is kept but never started or shown.
  engine::GameObject& bar = world.CreateObject("CheatBar", &holder);
  home.cheatBarUI = &bar.AddComponent<CheatBarUI>();
  bar.SetActive(false);
}

}  // namespace

// The popups are built even when Cheats has returned early. The mission toast comes from the same
// builder that the battle scene uses, so a change to it shows in both places.
void BuildHomeProgress(engine::World& world, MainUI& home) {
  Cheats(world, home);
  home.popupRate = &BuildPopupRate(world);
  home.popupMission = &BuildPopupMission(world);
  home.popupGuide = &BuildPopupGuide(world);
  home.popupDetailGuide = &BuildPopupDetailGuide(world);
  home.settingUI = &BuildSettingUI(world);
  home.popupMissionDone = &BuildMissionToast(world);
}

}  // namespace game
