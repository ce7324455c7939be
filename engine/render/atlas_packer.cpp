/*
 * Gives out page space shelf by shelf, opening a new shelf only when no existing one fits; space
 * comes back only through Reset, all at once.
 */
#include "engine/render/atlas_packer.h"

namespace engine::detail {

AtlasPacker::AtlasPacker(int width, int height, int padding)
    : width_(width), height_(height), padding_(padding) {}

std::optional<PixelRect> AtlasPacker::Insert(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // Padding counts even at the page's edge: with padding 2, a 256 wide page takes at most 254.
  const int paddedWidth = width + padding_;
  const int paddedHeight = height + padding_;
  if (paddedWidth > width_ || paddedHeight > height_) return std::nullopt;
  // The lowest shelf that fits wastes the least height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= paddedHeight && width_ - shelf.used >= paddedWidth &&
        (best == nullptr || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  if (best == nullptr) {
    if (height_ - nextShelfY_ < paddedHeight) return std::nullopt;
    // The first entry fixes the shelf's height; taller ones go elsewhere.
    shelves_.push_back(Shelf{nextShelfY_, paddedHeight, 0});
    nextShelfY_ += paddedHeight;
    best = &shelves_.back();
  }
  const PixelRect placed{best->used, best->y, width, height};
  best->used += paddedWidth;
  return placed;
}

void AtlasPacker::Reset() {
  shelves_.clear();
  nextShelfY_ = 0;
}

}  // namespace engine::detail
