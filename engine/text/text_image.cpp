/*
 * Keeps rendered text in an SDL surface of four bytes a pixel, behind a type the header just
 * declares. Having no surface is the empty state: it follows from default construction, a size of
 * zero or less, a failed allocation or being moved from, and the getters then answer 0 or null.
 */
#include "engine/text/text_image.h"

#include "engine/text/text_surface.h"

namespace engine {

TextImage::TextImage() = default;

TextImage::TextImage(int width, int height) {
  if (width <= 0 || height <= 0) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  SDL_memset(surface->pixels, 0,
             static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(height));
  surface_ = std::make_unique<detail::TextSurface>();
  surface_->surface = surface;
}

// Defaulted here because unique_ptr needs the complete TextSurface to delete it.
TextImage::TextImage(TextImage&&) noexcept = default;
TextImage& TextImage::operator=(TextImage&&) noexcept = default;
TextImage::~TextImage() = default;

int TextImage::width() const {
  return surface_ ? surface_->surface->w : 0;
}
int TextImage::height() const {
  return surface_ ? surface_->surface->h : 0;
}
int TextImage::pitch() const {
  return surface_ ? surface_->surface->pitch : 0;
}

const std::uint8_t* TextImage::pixels() const {
  return surface_ ? static_cast<const std::uint8_t*>(surface_->surface->pixels) : nullptr;
}
std::uint8_t* TextImage::pixels() {
  return surface_ ? static_cast<std::uint8_t*>(surface_->surface->pixels) : nullptr;
}

std::uint8_t TextImage::AlphaAt(int x, int y) const {
  // An empty image has width 0, so this also guards the null pixels.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  return pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch()) +
                  static_cast<std::size_t>(x) * 4 + 3];
}

}  // namespace engine
