#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct TextSurface;
}

// Rendered text: an RGBA image (8 bits a channel, straight alpha, rows top to bottom) owned
// by the text module. Move-only. Renderers turn it into a texture once per revision.
class TextImage {
 public:
  TextImage();
  // A transparent image; width or height 0 gives an empty image.
  TextImage(int width, int height);
  TextImage(TextImage&&) noexcept;
  TextImage& operator=(TextImage&&) noexcept;
  ~TextImage();

  int width() const;
  int height() const;
  bool empty() const { return width() == 0 || height() == 0; }
  // Bytes R, G, B, A per pixel; rows `pitch()` bytes apart. Null when empty.
  const std::uint8_t* pixels() const;
  std::uint8_t* pixels();
  int pitch() const;
  // The alpha of one pixel; 0 outside the image.
  std::uint8_t AlphaAt(int x, int y) const;

 private:
  friend struct detail::TextSurface;
  std::unique_ptr<detail::TextSurface> surface_;
};

}  // namespace engine
