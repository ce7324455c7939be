#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An RGBA image in memory, 8 bits a channel, rows top to bottom: what a screenshot captures.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  // Red, green, blue, alpha of one pixel, packed as 0xRRGGBBAA; (0, 0) is top-left.
  std::uint32_t Pixel(int x, int y) const;
};

// Writes the image as PNG; false with a message in error (if given) when it cannot.
bool SavePng(const Image& image, const std::string& path, std::string* error = nullptr);
// Reads a PNG (or any format SDL_image knows) into RGBA; empty with a message when it cannot.
std::optional<Image> LoadImage(const std::string& path, std::string* error = nullptr);

}  // namespace engine
