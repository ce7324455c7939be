#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
// share one texture and draw in one batch. A raster more than half a page wide or tall (a
// background, a panel) gets a texture of its own, of its size: packed with the small ones it
// would leave most of a page empty; one not drawn for kIdleFrames frames (a loading view's art,
// a closed popup's panel) gives its texture back and is rasterised again when next drawn. An
// SVG's own size says its size in the world: kSvgPixelsPerUnit of its pixels make one world unit.
//
// Rasterising is most of a scene's loading time, so a sprite is rasterised when it is first
// drawn or measured in pixels, at the scale of that moment: a scene loaded before its camera
// sets the scale is rasterised once, and sprites that are never shown cost only their file.
class SpriteStore {
 public:
  static constexpr float kSvgPixelsPerUnit = 100.0f;
  static constexpr int kPageSize = 1024;
  // The largest raster, on a texture of its own.
  static constexpr int kMaxRasterSize = 2048;
  static constexpr int kPadding = 2;
  // About ten seconds of frames.
  static constexpr std::uint64_t kIdleFrames = 600;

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

  // The sprite with this id, loading it on first use. A missing or unreadable file, or one too
  // large for a page, gives an empty sprite and an error, logged and put in `error` when given,
  // that names the id. An SVG that fails only when rasterised is logged then and draws nothing.
  Sprite Load(std::string_view id, std::string* error = nullptr);
  // Loads and rasterises many at once, across threads, placed tallest first, which packs the
  // pages tighter; false if any failed.
  bool Preload(const std::vector<std::string>& ids);

  const std::string& id(Sprite sprite) const;
  // Size in world units (the SVG's size over kSvgPixelsPerUnit); 0 x 0 for an empty sprite.
  Vec2 size(Sprite sprite) const;
  // Size in pixels of its raster. This and region rasterise a sprite not rasterised yet.
  PixelRect pixelRect(Sprite sprite) const;
  Region region(Sprite sprite) const;
  // A small opaque white area on the first page, for untextured shapes (lines) that then batch
  // with the sprites.
  Region white() const;
  // Whether a texture point is the white area's (made already), which draws as plain colour.
  bool IsWhite(TextureId texture, float u, float v) const;
  // Whether every pixel of `area` of a page is of full alpha: part of a sprite rasterised
  // opaque (a background, a picture filling its frame).
  bool IsOpaque(TextureId texture, const PixelRect& area) const;

  float rasterPixelsPerUnit() const { return rasterPixelsPerUnit_; }
  // Drops every raster: sprites are rasterised again at the new scale (screen pixels per world
  // unit) as they are next used; sprite handles stay valid. Call it when the screen's scale
  // changes, not per frame.
  void SetRasterPixelsPerUnit(float pixelsPerUnit);

  // A frame's new sprites are rasterised together, across threads: after DeferRasters, a
  // sprite that is not rasterised yet is noted when used and has no pixels (an empty region
  // and pixel rectangle). RasteriseDeferred rasterises what was noted, places it on the pages in
  // the order it was met, ends the deferral and returns how many sprites were noted: when any
  // were, what was built with them is to be built again.
  void DeferRasters();
  int RasteriseDeferred();

  // Ends a drawn frame: textures of their own not drawn for kIdleFrames frames are released.
  void EndFrame();

  // Atlas textures held now (pages and rasters of their own).
  int pageCount() const;
  // Rasters made so far, for start-up checks.
  int rasterCount() const { return rasterCount_; }
  const std::string& root() const { return root_; }

 private:
  struct Entry {
    std::string id;
    std::string svg;  // the file's text, kept for rasterising
    Vec2 worldSize;
    bool waiting = false;   // not rasterised at the current scale yet
    bool deferred = false;  // noted for the deferred rasters
    int page = 0;
    PixelRect rect;
  };
  // A page's pixels live only in its texture: each raster is written into it as it is placed.
  // A shared page is kPageSize square; a raster's own page is its size and padding.
  struct Page {
    TextureId texture;
    detail::AtlasPacker packer;
    bool shared = true;
    std::uint64_t lastDrawn = 0;  // the frame its raster was last drawn (not shared)
  };

  // The entry of a sprite, rasterised first if it is waiting; null for an empty sprite.
  const Entry* Realised(Sprite sprite) const;
  // Reads the size and checks it fits a page; marks the entry waiting when the raster can
  // wait (the size is known without rasterising).
  bool Measure(Entry& entry, std::string* error) const;
  PixelRect RasterSize(Vec2 svgSize) const;
  bool Rasterise(Entry& entry, std::string* error) const;
  // One raster in three steps, so that the middle one can run beside others on worker threads.
  struct Job {
    explicit Job(Entry& target) : entry(&target) {}
    Entry* entry;
    std::optional<PixelRect> size;  // none: only the loader can tell
    SDL_Surface* raster = nullptr;
    std::string error;
  };
  // Reads the raster's size at the current scale (and the world size); false with an error
  // when the text holds no SVG or the raster would be too large.
  bool Prepare(Job& job, std::string* error) const;
  // Rasterises; it reads only the entry's text, so any thread may run it.
  static void Render(Job& job);
  // Counts the raster and places it on a page, then frees it; false with an error if it failed.
  bool Finish(Job& job, std::string* error) const;
  bool Place(Entry& entry, SDL_Surface* raster) const;
  Page& NewPage(int width, int height, bool shared) const;
  void ClearPages();

  detail::RenderDevice* device_;
  std::string root_;
  float rasterPixelsPerUnit_ = kSvgPixelsPerUnit;
  // Rasters are made on first use, also from the const accessors: they are a cache.
  mutable std::vector<Entry> entries_;
  std::map<std::string, Sprite, std::less<>> byId_;
  mutable std::vector<Page> pages_;
  mutable PixelRect white_;
  // Where opaque rasters lie: few sprites are, so a list.
  struct OpaqueArea {
    TextureId texture;
    PixelRect rect;
  };
  mutable std::vector<OpaqueArea> opaqueAreas_;
  mutable std::vector<std::size_t> deferred_;  // entries noted while deferring
  bool deferring_ = false;
  mutable int whitePage_ = -1;  // the shared page holding white_
  mutable int rasterCount_ = 0;
  mutable std::uint64_t frame_ = 0;
};

}  // namespace engine
