/*
 * Judges the packer by the properties of its results, not by exact positions, so another packing
 * order can still pass: sizes are kept, rectangles stay on the page and apart, and a full page
 * takes new ones after Reset.
 */
#include "engine/render/atlas_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::detail {
namespace {

// Touching counts as overlap once padding is 1: after a rectangle spanning x 0 to 10, the next may
// start at 11 but not at 10.
bool Overlap(const PixelRect& a, const PixelRect& b, int padding) {
  return a.x < b.x + b.width + padding && b.x < a.x + a.width + padding &&
         a.y < b.y + b.height + padding && b.y < a.y + a.height + padding;
}

TEST(AtlasPacker, PlacesRectanglesApartInsideThePage) {
  AtlasPacker packer(256, 256, 2);
  std::vector<PixelRect> placed;
  const int sizes[][2] = {{64, 64}, {30, 60}, {100, 20}, {64, 64}, {10, 10}, {120, 50}, {5, 90}};
  for (const auto& size : sizes) {
    const auto rect = packer.Insert(size[0], size[1]);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->width, size[0]);
    EXPECT_EQ(rect->height, size[1]);
    EXPECT_GE(rect->x, 0);
    EXPECT_GE(rect->y, 0);
    EXPECT_LE(rect->x + rect->width, 256);
    EXPECT_LE(rect->y + rect->height, 256);
    for (const PixelRect& other : placed)
      EXPECT_FALSE(Overlap(*rect, other, 1));
    placed.push_back(*rect);
  }
}

TEST(AtlasPacker, RefusesWhatDoesNotFitAndStartsOverAfterReset) {
  AtlasPacker packer(64, 64, 2);
  EXPECT_FALSE(packer.Insert(64, 10).has_value());  // no room for the padding
  EXPECT_FALSE(packer.Insert(0, 10).has_value());
  ASSERT_TRUE(packer.Insert(60, 60).has_value());
  // The first rectangle leaves 4 pixels in each direction, too few for 10.
  EXPECT_FALSE(packer.Insert(10, 10).has_value());
  packer.Reset();
  EXPECT_TRUE(packer.Insert(60, 60).has_value());
}

}  // namespace
}  // namespace engine::detail
