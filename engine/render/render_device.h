#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/render_types.h"

// SDL stays out of the headers that game code includes; engine modules that make textures from
// their own surfaces (text, the interface) include this one.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::detail {

// One vertex as the device draws it: screen pixels (origin top-left, y down), colour, texture
// coordinates in 0..1. Laid out exactly as SDL_Vertex.
struct Vertex {
  float x = 0.0f;
  float y = 0.0f;
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  float u = 0.0f;
  float v = 0.0f;
};

// The SDL renderer behind the render system, and the textures made on it. Either a software
// renderer drawing into a surface of its own (headless: needs no display and no video
// subsystem), or an accelerated renderer of a window, batching on.
class RenderDevice {
 public:
  // A software renderer over a new RGBA surface of width x height pixels.
  static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);
  // Opens a resizable window (starting SDL's video subsystem) with an accelerated renderer,
  // vsync and batching on; null with the SDL error logged. The device owns the window.
  static std::unique_ptr<RenderDevice> CreateWindowed(const char* title, int width, int height);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  bool software() const { return surface_ != nullptr; }
  // Output size in pixels (the window's drawable size, or the surface's).
  int width() const;
  int height() const;

  // A texture holding a copy of the surface's pixels; 0 with the SDL error logged on failure.
  TextureId CreateTexture(SDL_Surface* surface);
  // A fully transparent width x height texture, made without a surface of its size (an atlas
  // page would otherwise cost its pixels twice while it is made); 0 with the error logged.
  TextureId CreateBlankTexture(int width, int height);
  // Replaces the pixels of a texture by a surface of the same size, or, given `area`, the
  // pixels of that area by a surface of its size.
  void UpdateTexture(TextureId texture, SDL_Surface* surface, const PixelRect* area = nullptr);
  void DestroyTexture(TextureId texture);
  // Size in pixels of a live texture, else 0 x 0.
  PixelRect TextureSize(TextureId texture) const;

  void Clear(Color color);
  // Triangles (three indices each) over one texture (0: plain colour).
  void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount);
  // One textured rectangle: `source` pixels of the texture onto a rectangle of `size` pixels
  // centred on `centre`, turned `degrees` clockwise on screen, tinted by the colour. The
  // software renderer blits these far faster than it rasterises the same two triangles.
  // `opaque` copies without blending: for pixels all of full alpha, the same picture.
  void CopyRect(TextureId texture, const PixelRect& source, float centreX, float centreY,
                float width, float height, float degrees, bool flipX, bool flipY,
                const Vertex& colour, bool opaque = false);
  // An upright rectangle of the colour, blended over the pixels whose centres it covers.
  void FillRect(float left, float top, float right, float bottom, const Vertex& colour);
  void Present();
  // The pixels drawn so far this frame.
  Image ReadPixels();

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // The SDL texture behind an id (null for none); for engine code that draws with SDL itself.
  SDL_Texture* texture(TextureId id) const { return Find(id); }

 private:
  RenderDevice() = default;
  SDL_Texture* Find(TextureId texture) const;
  TextureId Keep(SDL_Texture* texture);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;      // software target, owned
  SDL_Window* window_ = nullptr;        // owned; the video subsystem is held while it lives
  std::vector<SDL_Texture*> textures_;  // slot value - 1; null once destroyed
  std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine::detail
