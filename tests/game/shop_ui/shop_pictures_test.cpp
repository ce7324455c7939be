// Headless pictures of the shop screen at home and of the battle's mini shop, each checked
// where a player looks.
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/home/main_ui.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_list.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/shop_item.h"
#include "game/shop_ui/shop_screen.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

struct Rgb {
  int r, g, b;
};

Rgb At(const engine::Image& image, engine::Vec2 screen) {
  // Image rows count down from the top while screen y counts up, so y is flipped: in a picture 720
  // high, y = 0 reads row 719. Red is in the top byte, then green, then blue, and the lowest byte
  // is dropped: 0xFF8000FF gives 255, 128, 0.
  const std::uint32_t pixel =
      image.Pixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff),
          static_cast<int>((pixel >> 8) & 0xff)};
}

// A drawing world: the home fixture with a headless renderer and text added before any scene.
engine::RenderSystem* AddRenderer(HomeBoot& boot) {
  auto headless = engine::RenderSystem::CreateHeadless(1280, 720);
  // Null means this machine offers no headless renderer, and the callers then skip their test. It
  // is checked before the move, after which `headless` is empty.
  if (headless == nullptr) return nullptr;
  engine::RenderSystem& render = boot.world.AddSystem(std::move(headless));
  std::string error;
  // Text is optional: if it cannot be created the world still draws, just without captions. The
  // colour checks therefore sample points beside captions.
  if (auto text = engine::TextRenderer::Create(error)) boot.world.AddSystem(std::move(text));
  return &render;
}

TEST(ShopPictures, TheShopScreenOnItsGemTab) {
  HomeBoot boot;
  engine::RenderSystem* render = AddRenderer(boot);
  if (render == nullptr) GTEST_SKIP() << "no headless renderer";
  boot.EnterHome();
  MainUI& home = *MainUI::Instance(boot.world);
  home.ShowShopScreen(ShopScreen::kGemTab);
  // The picture is taken after the slide and the tab scroll have had time to end, since the sample
  // points assume that everything is at rest.
  boot.world.AdvanceRealTime(1.5);
  const engine::Image picture = render->Capture(boot.world);
  ASSERT_FALSE(picture.empty());
  std::string error;
  EXPECT_TRUE(engine::SavePng(picture, "shop_screen_headless.png", &error)) << error;

  // The selected tab's flag is red, the others silver (sampled beside their captions).
  ShopScreen& shop = *home.shopScreen;
  auto flag = [&](int tab) {
    // The sample lies 85 to the left of the button's centre and 22 above it, as screen y grows
    // upwards.
    const engine::Vec2 centre = engine::testing::UiDriver::CentreOf(
        shop.tabButtons[static_cast<std::size_t>(tab)]->gameObject());
    return At(picture, centre + engine::Vec2{-85.0f, 22.0f});
  };
  const Rgb red = flag(ShopScreen::kGemTab);
  EXPECT_GT(red.r, 150);
  // Brightness alone would let a silver flag through. A colour such as 200, 60, 50 passes, while
  // 200, 190, 195 fails because green is too close to red.
  EXPECT_GT(red.r, red.g + 80);
  const Rgb silver = flag(ShopScreen::kGoldTab);
  EXPECT_GT(silver.g, 140);
  // Silver is bright with red and blue nearly equal, so a red flag fails here.
  EXPECT_LT(std::abs(silver.r - silver.b), 30);
  // The first gem pack's buy button is gold, on screen after the scroll.
  const engine::Vec2 buy =
      engine::testing::UiDriver::CentreOf(shop.gemItems[0]->purchaseButton->gameObject());
  const Rgb button = At(picture, buy + engine::Vec2{-62.0f, 8.0f});
  EXPECT_GT(button.r, 180);
  // Gold has much more red than blue. A white or grey button, with the two equal, would pass the
  // first check and fail this one.
  EXPECT_GT(button.r, button.b + 60);
}

TEST(ShopPictures, TheBattlesMiniShopOverTheBattle) {
  HomeBoot boot;
  engine::RenderSystem* render = AddRenderer(boot);
  if (render == nullptr) GTEST_SKIP() << "no headless renderer";
  boot.Start();
  boot.data().SetCurrentNameLevel("1", false);
  boot.world.LoadScene(kGameScene);
  GameManager* manager = nullptr;
  ASSERT_TRUE(boot.world.StepUntil([&] {
    manager = GameManager::Instance(boot.world);
    return manager != nullptr && manager->loadingView && manager->loadingView->finished();
  }));
  // The loading view waits for a tap once it has finished, and the battle's own screen is needed
  // for the picture.
  boot.Tap(manager->loadingView->gameObject());
  boot.world.AdvanceRealTime(1.5);
  // Opened directly, without going through a revive, since only the drawing is under test.
  manager->gameUI->ShowMiniShop(TypeCurrency::Gem);
  boot.world.AdvanceRealTime(0.5);
  const engine::Image picture = render->Capture(boot.world);
  ASSERT_FALSE(picture.empty());
  std::string error;
  EXPECT_TRUE(engine::SavePng(picture, "battle_mini_shop_headless.png", &error)) << error;
  const PopupMiniShop& mini = *manager->gameUI->popupMiniShop;
  // Every card is sampled, so one that is covered, off its place or undrawn fails under its own
  // product id.
  for (const engine::Ref<ShopItem>& item : mini.shoptems) {
    const engine::Vec2 buy =
        engine::testing::UiDriver::CentreOf(item->purchaseButton->gameObject());
    const Rgb button = At(picture, buy + engine::Vec2{-62.0f, 8.0f});
    // The message carries the position, the colour and the picture's size, which tells a misplaced
    // button from a wrongly coloured one.
    EXPECT_GT(button.r, 180) << item->productId << " at " << buy.x << "," << buy.y << " rgb "
                             << button.r << "," << button.g << "," << button.b << " size "
                             << picture.width << "x" << picture.height;
    EXPECT_GT(button.r, button.b + 60) << item->productId;
  }
}

}  // namespace
}  // namespace game
