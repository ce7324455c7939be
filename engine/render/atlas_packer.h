#pragma once

#include <optional>
#include <vector>

#include "engine/render/render_types.h"

namespace engine::detail {

// Places rectangles on one atlas page in shelves: rows as tall as their tallest entry, filled
// left to right. Simple and good enough for sprites of similar heights, which is what a
// battle's art is; sorting by height before inserting packs tighter.
class AtlasPacker {
 public:
  AtlasPacker(int width, int height, int padding);

  // Room for a width x height rectangle (padding kept clear right and below), or none.
  std::optional<PixelRect> Insert(int width, int height);
  void Reset();
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  int width_;
  int height_;
  int padding_;
  int nextShelfY_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace engine::detail
