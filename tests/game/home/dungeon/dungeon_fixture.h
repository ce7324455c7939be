#pragma once

// Dungeon "13" of the shipped configuration in the shipped battle scene, opened as the game
// opens it, with the real input, interface and string table, the scripted ad client, the
// recording analytics client, and a player and dungeon record the test shapes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/home/dungeon/dungeon_popup_view.h"
#include "game/home/dungeon/popup_collect_dungeon.h"
#include "game/home/dungeon/popup_re_fill_dungeon.h"
#include "game/home/dungeon/win_dungeon_popup.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/main_ui_layout.h"
#include "game/scenes/scene_list.h"
#include "game/services/ad_manager.h"
#include "game/services/adivery_ad.h"
#include "game/services/analytics_manager.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"

namespace game::testing {

inline constexpr const char* kLobby = "DungeonLobbyCanvas/DungeonPopup/Panel/";
inline constexpr const char* kReFill = "DungeonReFillCanvas/PopupReFillDungeon/Popup/";
inline constexpr const char* kCollect = "DungeonCollectCanvas/PopupCollectDungeon/Popup/";
inline constexpr const char* kWin = "DungeonWinCanvas/WinDungeonPopup/";

struct DungeonOptions {
  std::function<void(GameConfig&)> editConfig;
  std::function<void(UserData&)> editPlayer;
  // The dungeon's record in the dungeon file before the battle, if any.
  std::optional<SaveDungeonLevel> record;
  // Adds the headless renderer (when this machine can make one), so the art is drawn.
  bool draw = false;
};

struct DungeonBattle {
  using Options = DungeonOptions;

  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeRewardedAds ads;
  platform::FakeGameAnalytics gameEvents;
  platform::FakeAppAnalytics appEvents;
  engine::testing::TestWorld world;
  engine::Input* input = nullptr;
  engine::RenderSystem* render = nullptr;
  AppData* data = nullptr;
  std::vector<std::string> log;
  engine::Log::Sink previousSink;

  explicit DungeonBattle(const Options& options = {}) {
    GameConfigResult loaded =
        LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
    EXPECT_TRUE(loaded.config.has_value());
    config = std::move(*loaded.config);
    if (options.editConfig) options.editConfig(config);
    UserData player = CreateNewPlayer(config);
    if (options.editPlayer) options.editPlayer(player);
    SaveSystem saves(storage);
    saves.SaveData(player);
    if (options.record) saves.SaveDungeoData({.SaveDungeonsData = {*options.record}});
    previousSink = engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    AnalyticsManager::UseClients(&gameEvents, &appEvents);
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    std::string error;
    if (options.draw) {
      if (auto headless = engine::RenderSystem::CreateHeadless(1280, 720)) {
        render = &world.AddSystem(std::move(headless));
        if (auto text = engine::TextRenderer::Create(error)) world.AddSystem(std::move(text));
      }
    }
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
    auto table = engine::Localization::Load(
        std::string(GATEHOLD_SOURCE_DIR "/") + std::string(engine::Localization::kTablePath),
        error);
    EXPECT_NE(table, nullptr) << error;
    if (table) world.AddSystem(std::move(table));
    world.scenes().Register(kMainUIScene, BuildMainUIScene);
    world.LoadScene("First", [&](engine::World& w) {
      engine::GameObject& keeper = w.CreateObject("AppData");
      data = &keeper.AddComponent<AppData>(config, storage, clock);
      w.KeepAlive(keeper);
      keeper.AddComponent<AdManager>(ads);
    });
    data->SetCurrentNameLevel("13", true);
    world.LoadScene(kGameScene, BuildGameScene);
    EXPECT_TRUE(world.StepUntil([&] { return manager().loadingView->finished(); }, 600));
    Tap({640, 360});  // the loading screen's tap
    // Its clouds part and the lobby's slide ends, both on real time.
    EXPECT_TRUE(
        world.StepUntil([&] { return !manager().loadingView->gameObject().activeSelf(); }, 600));
    world.AdvanceRealTime(0.4);
  }
  ~DungeonBattle() {
    AnalyticsManager::UseClients(nullptr, nullptr);
    engine::Log::SetSink(previousSink);
  }

  GameManager& manager() { return *GameManager::Instance(world); }
  GameUI& ui() { return *manager().gameUI; }
  DungeonPopupView& lobby() { return *ui().dungeonPopup; }
  PopupReFillDungeon& refill() { return *lobby().popupReFill; }
  PopupCollectDungeon& collect() { return *ui().popupCollectDungeon; }
  WinDungeonPopup& win() { return *ui().popupWinDungeon; }

  void Tap(engine::Vec2 screen) {
    input->Tap(screen);
    world.StepFrames(2);
  }
  // Presses the element at `path` where a player's finger would.
  void Press(const std::string& path) {
    engine::GameObject* element = world.FindPath(path);
    ASSERT_NE(element, nullptr) << path;
    Tap(engine::testing::UiDriver::CentreOf(*element));
  }
  // A press, then long enough for the slides it starts to end (a popup out, then the next in).
  void PressAndSettle(const std::string& path) {
    Press(path);
    Settle();
  }
  void Settle() { world.AdvanceRealTime(0.7); }
  bool Open(std::string_view path) {
    engine::GameObject* object = world.FindPath(path);
    return object != nullptr && object->activeInHierarchy();
  }
  bool LobbyOpen() { return Open("DungeonLobbyCanvas/DungeonPopup"); }
  bool ReFillOpen() { return Open("DungeonReFillCanvas/PopupReFillDungeon"); }
  bool CollectOpen() { return Open("DungeonCollectCanvas/PopupCollectDungeon"); }
  bool WinOpen() { return Open("DungeonWinCanvas/WinDungeonPopup"); }
  std::string LobbyText(const std::string& path) { return Text(std::string(kLobby) + path); }
  std::string Text(const std::string& path) {
    engine::GameObject* object = world.FindPath(path);
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->text() : "<no label at " + path + ">";
  }

  // The dungeon's record as the next launch reads it from the dungeon file.
  std::optional<SaveDungeonLevel> SavedDungeon() {
    for (const SaveDungeonLevel& record : SaveSystem(storage).LoadDungeonData().SaveDungeonsData) {
      if (record.NameDungeon == "13") return record;
    }
    return std::nullopt;
  }
  UserData SavedPlayer() { return SaveSystem(storage).LoadData(config); }
  const DungeonData& dungeon() { return *data->GetCurrentDungeonData(); }
  // The battle's mini shop is open on the packs of `currency`.
  bool MiniShopOpen(TypeCurrency currency) {
    const PopupMiniShop* shop = ui().popupMiniShop.get();
    return shop != nullptr && shop->shown() && shop->typeCurrency() == currency;
  }
  // The ids of the design events sent so far that begin with `prefix`.
  std::vector<std::string> DesignEvents(std::string_view prefix) const {
    std::vector<std::string> ids;
    for (const platform::GameEvent& event : gameEvents.events) {
      const auto* design = std::get_if<platform::DesignEvent>(&event);
      if (design != nullptr && design->eventId.starts_with(prefix)) ids.push_back(design->eventId);
    }
    return ids;
  }
  int AdEvents(platform::AdAction action) const {
    int count = 0;
    for (const platform::GameEvent& event : gameEvents.events) {
      const auto* ad = std::get_if<platform::AdEvent>(&event);
      if (ad != nullptr && ad->action == action) ++count;
    }
    return count;
  }
  // Draws the frame and writes it as `file` into the working folder (the test folder of the
  // build tree).
  engine::Image Picture(const std::string& file) {
    engine::Image image = render->Capture(world);
    std::string error;
    EXPECT_TRUE(engine::SavePng(image, file, &error)) << error;
    return image;
  }
  // Whether the picture shows about (r, g, b) at the centre of the element at `path`, moved by
  // `offset` screen pixels (y up).
  bool ShowsColour(const engine::Image& image, const std::string& path, int r, int g, int b,
                   engine::Vec2 offset = {}) {
    engine::GameObject* element = world.FindPath(path);
    if (element == nullptr) return false;
    const engine::Vec2 at = engine::testing::UiDriver::CentreOf(*element) + offset;
    const std::uint32_t pixel =
        image.Pixel(static_cast<int>(at.x), image.height - 1 - static_cast<int>(at.y));
    auto near = [](std::uint32_t value, int wanted) {
      return std::abs(static_cast<int>(value & 0xFFu) - wanted) <= 24;
    };
    const bool matches = near(pixel >> 24, r) && near(pixel >> 16, g) && near(pixel >> 8, b);
    if (!matches) ADD_FAILURE() << path << " shows " << std::hex << pixel;
    return matches;
  }
  void LoadAd() { ads.Load(AdiveryAd::kRewardPlacement); }
  void EndAd(bool rewarded) { ads.Close(AdiveryAd::kRewardPlacement, rewarded); }
};

// A record of dungeon "13" whose ticket clock started at `clock`'s now.
inline SaveDungeonLevel TicketRecord(const platform::FakeClock& clock, int tickets,
                                     StateTicketDungeon state = StateTicketDungeon::NeedToAd) {
  SaveDungeonLevel record;
  record.NameDungeon = "13";
  record.ticket = tickets;
  record.State = state;
  record.timeTicket = clock.UtcNowTicks();
  record.realTimeTicket = clock.ElapsedRealtimeMilliseconds();
  return record;
}

}  // namespace game::testing
