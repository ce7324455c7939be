/*
 * Moves pictures between the engine's packed RGBA buffer and image files, with an SDL surface as
 * the go-between. Saving wraps the buffer in a surface without copying it; loading decodes the
 * file, converts it to RGBA32 and copies the rows out. The surfaces are temporary and freed on the
 * way out, and a failure is told by the return value, with a message if the caller gave somewhere
 * to put one.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

// Rows have no padding, so in an image 10 wide pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
// Nothing is checked here: x and y must lie inside the image.
std::uint32_t Image::Pixel(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                         4;
  return static_cast<std::uint32_t>(rgba[at]) << 24 |
         static_cast<std::uint32_t>(rgba[at + 1]) << 16 |
         static_cast<std::uint32_t>(rgba[at + 2]) << 8 | static_cast<std::uint32_t>(rgba[at + 3]);
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
  if (image.empty()) {
    if (error != nullptr) *error = "the image is empty";
    return false;
  }
  // SDL_PIXELFORMAT_RGBA32 is byte order R, G, B, A whatever the machine's endianness.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved && error != nullptr) *error = path + ": " + SDL_GetError();
  // This frees the wrapper only; the pixels stay with the image's vector.
  SDL_FreeSurface(surface);
  return saved;
}

std::optional<Image> LoadImage(const std::string& path, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    if (error != nullptr) *error = path + ": " + IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) {
    if (error != nullptr) *error = path + ": " + SDL_GetError();
    return std::nullopt;
  }
  Image image;
  image.width = converted->w;
  image.height = converted->h;
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                    4);
  const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
  // The surface's pitch may be larger than width * 4, so one copy of the whole block could carry
  // padding into the image.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4,
                pixels + static_cast<std::size_t>(y) * converted->pitch,
                static_cast<std::size_t>(image.width) * 4);
  }
  SDL_FreeSurface(converted);
  return image;
}

}  // namespace engine
