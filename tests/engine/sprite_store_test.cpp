#include "engine/render/sprite_store.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/render_device.h"
#include "tests/engine/render_fixture.h"

namespace engine {
namespace {

class SpriteStoreTest : public ::testing::Test {
 protected:
  SpriteStoreTest() : device(detail::RenderDevice::CreateSoftware(16, 16)) {
    previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~SpriteStoreTest() override { Log::SetSink(previousSink); }

  testing::TempSprites files;
  std::unique_ptr<detail::RenderDevice> device;
  std::vector<std::string> errors;
  Log::Sink previousSink;
};

TEST_F(SpriteStoreTest, LoadsAnSvgAtItsWorldSizeAndRasterScale) {
  files.Write("units/knight", testing::SquareSvg(64));
  files.Write("wide",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 50\">"
              "<rect width=\"200\" height=\"50\" fill=\"red\"/></svg>");
  SpriteStore store(*device, files.root());
  store.SetRasterPixelsPerUnit(50.0f);

  const Sprite knight = store.Load("units/knight");
  ASSERT_TRUE(knight);
  EXPECT_EQ(store.id(knight), "units/knight");
  EXPECT_FLOAT_EQ(store.size(knight).x, 0.64f);
  EXPECT_EQ(store.pixelRect(knight).width, 32);   // 0.64 units at 50 pixels a unit
  EXPECT_EQ(store.Load("units/knight"), knight);  // loaded once

  const Sprite wide = store.Load("wide");  // no width or height: the viewBox gives the size
  ASSERT_TRUE(wide);
  EXPECT_FLOAT_EQ(store.size(wide).x, 2.0f);
  EXPECT_FLOAT_EQ(store.size(wide).y, 0.5f);
  EXPECT_EQ(store.pixelRect(wide).height, 25);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteStoreTest, MissingOrBadSpritesAreEmptyWithAnErrorNamingTheId) {
  files.Write("broken", "this is not an svg");
  SpriteStore store(*device, files.root());
  struct Case {
    const char* id;
    const char* says;
  };
  for (const Case c :
       {Case{"towers/no-such-tower", "not found"}, Case{"broken", "cannot be loaded"},
        Case{"../outside", "not a valid sprite id"}, Case{"", "not a valid"},
        Case{"/etc/passwd", "not a valid"}}) {
    std::string error;
    EXPECT_FALSE(store.Load(c.id, &error)) << c.id;
    EXPECT_NE(error.find(fmt::format("'{}'", c.id)), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  EXPECT_EQ(errors.size(), 5u);
  EXPECT_EQ(store.size(Sprite{}).x, 0.0f);
  EXPECT_FALSE(store.region(Sprite{}).texture);
}

TEST_F(SpriteStoreTest, PacksManySpritesOntoOnePageAndKeepsHandlesWhenRasterisedAgain) {
  std::vector<std::string> ids;
  for (int i = 0; i < 40; ++i) {
    ids.push_back("s" + std::to_string(i));
    files.Write(ids.back(), testing::SquareSvg(40 + i));
  }
  SpriteStore store(*device, files.root());
  ASSERT_TRUE(store.Preload(ids));
  EXPECT_EQ(store.pageCount(), 1);
  const Sprite last = store.Load("s39");
  const TextureId page = store.region(store.Load("s0")).texture;
  EXPECT_TRUE(page);
  EXPECT_EQ(store.region(last).texture, page);

  store.SetRasterPixelsPerUnit(200.0f);
  EXPECT_EQ(store.Load("s39"), last);
  EXPECT_EQ(store.pixelRect(last).width, 158);  // 0.79 units at 200 pixels a unit
  EXPECT_TRUE(store.region(last).texture);
}

// A scene loads its sprites before its camera sets the scale: each is rasterised once, at the
// scale of its first use, and one never used is never rasterised.
TEST_F(SpriteStoreTest, RasterisesEachSpriteOnceAtTheScaleOfItsFirstUse) {
  for (const char* id : {"a", "b", "unused"})
    files.Write(id, testing::SquareSvg(64));
  SpriteStore store(*device, files.root());
  const Sprite a = store.Load("a");
  const Sprite b = store.Load("b");
  ASSERT_TRUE(store.Load("unused"));
  EXPECT_EQ(store.rasterCount(), 0);
  store.SetRasterPixelsPerUnit(50.0f);
  EXPECT_EQ(store.pixelRect(a).width, 32);
  EXPECT_TRUE(store.region(b).texture);
  EXPECT_TRUE(store.region(a).texture);
  EXPECT_EQ(store.rasterCount(), 2);

  store.SetRasterPixelsPerUnit(25.0f);  // a new screen size: rasterised again as used
  EXPECT_EQ(store.rasterCount(), 2);
  EXPECT_EQ(store.pixelRect(b).width, 16);
  EXPECT_EQ(store.rasterCount(), 3);
}

// Deferred sprites have no pixels until the batch, which rasterises each noted sprite once and
// places them as one-by-one use in the same order would have: same pages, same places.
TEST_F(SpriteStoreTest, DeferredSpritesAreRasterisedTogetherAndPlacedInTheOrderMet) {
  std::vector<std::string> ids;
  for (int i = 0; i < 12; ++i) {
    ids.push_back("s" + std::to_string(i));
    files.Write(ids.back(), testing::SquareSvg(60 + 37 * i));  // up to a page of its own
  }
  SpriteStore oneByOne(*device, files.root());
  SpriteStore batched(*device, files.root());
  std::vector<Sprite> expected;
  std::vector<Sprite> deferred;
  batched.DeferRasters();
  for (const std::string& id : ids) {
    expected.push_back(oneByOne.Load(id));
    oneByOne.pixelRect(expected.back());
    deferred.push_back(batched.Load(id));
    EXPECT_FALSE(batched.region(deferred.back()).texture) << id << " has no pixels yet";
    EXPECT_EQ(batched.pixelRect(deferred.back()).width, 0) << id;
  }
  batched.region(deferred.front());  // met again: noted once
  EXPECT_EQ(batched.rasterCount(), 0);
  EXPECT_EQ(batched.RasteriseDeferred(), 12);
  EXPECT_EQ(batched.rasterCount(), 12);
  EXPECT_EQ(batched.pageCount(), oneByOne.pageCount());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const PixelRect want = oneByOne.pixelRect(expected[i]);
    const PixelRect got = batched.pixelRect(deferred[i]);
    EXPECT_EQ(std::tie(got.x, got.y, got.width, got.height),
              std::tie(want.x, want.y, want.width, want.height))
        << ids[i];
    EXPECT_TRUE(batched.region(deferred[i]).texture) << ids[i];
  }
  EXPECT_EQ(batched.RasteriseDeferred(), 0) << "the deferral ended with the batch";
  EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteStoreTest, ASpriteLargerThanAPageOnlyAtTheScreensScaleIsFittedToThePage) {
  // A field-wide background on a 2400 x 1080 screen: 18 x 10 units at 133 pixels a unit.
  files.Write("field",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1800\" height=\"1000\">"
              "<rect width=\"1800\" height=\"1000\" fill=\"red\"/></svg>");
  SpriteStore store(*device, files.root());
  store.SetRasterPixelsPerUnit(133.3f);
  std::string error;
  const Sprite field = store.Load("field", &error);
  ASSERT_TRUE(field) << error;
  EXPECT_FLOAT_EQ(store.size(field).x, 18.0f) << "drawn at its world size";
  const PixelRect raster = store.pixelRect(field);
  EXPECT_GT(raster.width, 2000);
  EXPECT_LE(raster.width + SpriteStore::kPadding, SpriteStore::kMaxRasterSize);
  EXPECT_NEAR(static_cast<float>(raster.height) / static_cast<float>(raster.width),
              1000.0f / 1800.0f, 0.01f);
  EXPECT_TRUE(errors.empty());
}

// A page packed around a background would stay mostly empty: a raster over half a page wide
// or tall gets a texture of exactly its size, and the small ones share pages.
TEST_F(SpriteStoreTest, ALargeRasterGetsATextureOfItsOwnSizeAndSmallOnesShareAPage) {
  files.Write("background", testing::SquareSvg(1300));
  files.Write("panel", testing::SquareSvg(600));
  files.Write("a", testing::SquareSvg(64));
  files.Write("b", testing::SquareSvg(500));
  SpriteStore store(*device, files.root());
  const TextureId shared = store.region(store.Load("a")).texture;
  ASSERT_TRUE(shared);
  EXPECT_EQ(store.region(store.Load("b")).texture, shared);
  EXPECT_EQ(store.white().texture, shared);
  const PixelRect sharedSize = device->TextureSize(shared);
  EXPECT_EQ(sharedSize.width, SpriteStore::kPageSize);
  EXPECT_EQ(sharedSize.height, SpriteStore::kPageSize);

  struct Case {
    const char* id;
    int pixels;
  };
  for (const Case c : {Case{"background", 1300}, Case{"panel", 600}}) {
    const SpriteStore::Region region = store.region(store.Load(c.id));
    ASSERT_TRUE(region.texture) << c.id;
    EXPECT_NE(region.texture, shared) << c.id;
    const PixelRect size = device->TextureSize(region.texture);
    EXPECT_EQ(size.width, c.pixels + SpriteStore::kPadding) << c.id;
    EXPECT_EQ(size.height, c.pixels + SpriteStore::kPadding) << c.id;
    // Texture coordinates are in its own size: the raster spans all but the padding.
    const float side = static_cast<float>(size.width);
    EXPECT_FLOAT_EQ(region.u0, 0.5f / side) << c.id;
    EXPECT_FLOAT_EQ(region.u1, (c.pixels - 0.5f) / side) << c.id;
    EXPECT_FLOAT_EQ(region.v1, (c.pixels - 0.5f) / side) << c.id;
  }
  EXPECT_EQ(store.pageCount(), 3);
  EXPECT_TRUE(errors.empty());
}

// A loading view's clouds or a closed popup's panel would hold their textures for the rest of
// the scene: a raster of its own not drawn for a while gives its texture back.
TEST_F(SpriteStoreTest, ARasterOfItsOwnLeftUndrawnGivesItsTextureBackUntilDrawnAgain) {
  files.Write("clouds", testing::SquareSvg(700));
  files.Write("panel", testing::SquareSvg(600));
  files.Write("a", testing::SquareSvg(64));
  SpriteStore store(*device, files.root());
  const Sprite clouds = store.Load("clouds");
  const Sprite panel = store.Load("panel");
  const Sprite a = store.Load("a");
  for (const Sprite s : {clouds, panel, a})
    ASSERT_TRUE(store.region(s).texture);
  EXPECT_EQ(store.pageCount(), 3);
  const TextureId cloudsTexture = store.region(clouds).texture;
  const PixelRect cloudsArea = store.pixelRect(clouds);
  ASSERT_TRUE(store.IsOpaque(cloudsTexture, cloudsArea)) << "a filled square is opaque";
  for (std::uint64_t frame = 0; frame <= SpriteStore::kIdleFrames; ++frame) {
    EXPECT_TRUE(store.region(panel).texture);  // drawn every frame
    store.EndFrame();
  }
  EXPECT_EQ(store.pageCount(), 2)
      << "the clouds' texture went; the panel's and the shared page stay";
  EXPECT_EQ(store.rasterCount(), 3);
  EXPECT_FALSE(store.IsOpaque(cloudsTexture, cloudsArea)) << "nothing is known of a freed id";
  EXPECT_EQ(store.region(a).texture, store.white().texture);

  const SpriteStore::Region back = store.region(clouds);
  ASSERT_TRUE(back.texture);
  EXPECT_EQ(device->TextureSize(back.texture).width, 700 + SpriteStore::kPadding);
  EXPECT_EQ(store.rasterCount(), 4) << "rasterised again when drawn again";
  EXPECT_EQ(store.pageCount(), 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteStoreTest, ASpriteTooLargeForAPageIsAnError) {
  files.Write("huge", testing::SquareSvg(5000));
  SpriteStore store(*device, files.root());
  std::string error;
  EXPECT_FALSE(store.Load("huge", &error));
  EXPECT_NE(error.find("'huge'"), std::string::npos);
}

}  // namespace
}  // namespace engine
