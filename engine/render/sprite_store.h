#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/atlas_packer.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"

struct SDL_Surface;

namespace engine {

namespace detail {
class RenderDevice;
}

// Sprites by id: the SVG file <root>/<id>.svg, rasterised at the screen's pixels per world unit
// and packed into atlas pages (textures of kPageSize pixels), so that most of a scene's sprites
// share one texture and draw in one batch. An SVG's own size says its size in the world:
// kSvgPixelsPerUnit of its pixels make one world unit.
class SpriteStore {
 public:
  static constexpr float kSvgPixelsPerUnit = 100.0f;
  static constexpr int kPageSize = 2048;
  static constexpr int kPadding = 2;

  // Where a sprite's pixels are: a page texture and texture coordinates in 0..1.
  struct Region {
    TextureId texture;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
  };

  SpriteStore(detail::RenderDevice& device, std::string root);
  ~SpriteStore();
  SpriteStore(const SpriteStore&) = delete;
  SpriteStore& operator=(const SpriteStore&) = delete;

  // The sprite with this id, loading it on first use. A missing or unreadable file gives an
  // empty sprite and an error, logged and put in `error` when given, that names the id.
  Sprite Load(std::string_view id, std::string* error = nullptr);
  // Loads many at once, tallest first, which packs the pages tighter; false if any failed.
  bool Preload(const std::vector<std::string>& ids);

  const std::string& id(Sprite sprite) const;
  // Size in world units (the SVG's size over kSvgPixelsPerUnit); 0 x 0 for an empty sprite.
  Vec2 size(Sprite sprite) const;
  // Size in pixels of its raster.
  PixelRect pixelRect(Sprite sprite) const;
  Region region(Sprite sprite) const;
  // A small opaque white area on the first page, for untextured shapes (lines) that then batch
  // with the sprites.
  Region white() const;

  float rasterPixelsPerUnit() const { return rasterPixelsPerUnit_; }
  // Re-rasterises every loaded sprite at the new scale (screen pixels per world unit); sprite
  // handles stay valid. Call it when the screen's scale changes, not per frame.
  void SetRasterPixelsPerUnit(float pixelsPerUnit);

  // Makes the textures of new pages and frees their surfaces; the render system calls it
  // before it draws.
  void Upload();
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const std::string& root() const { return root_; }

 private:
  struct Entry {
    std::string id;
    std::string svg;  // the file's text, kept for re-rasterising
    Vec2 worldSize;
    int page = 0;
    PixelRect rect;
  };
  // A page's pixels live in its surface until its texture is made, then in the texture alone:
  // sprites placed later are written straight into it.
  struct Page {
    SDL_Surface* surface = nullptr;
    TextureId texture;
    detail::AtlasPacker packer{kPageSize, kPageSize, kPadding};
    bool dirty = true;
  };

  bool Rasterise(Entry& entry, std::string* error);
  bool Place(Entry& entry, SDL_Surface* raster);
  Page& NewPage();
  void ClearPages();

  detail::RenderDevice* device_;
  std::string root_;
  float rasterPixelsPerUnit_ = kSvgPixelsPerUnit;
  std::vector<Entry> entries_;
  std::map<std::string, Sprite, std::less<>> byId_;
  std::vector<Page> pages_;
  PixelRect white_;
};

}  // namespace engine
