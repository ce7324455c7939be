/*
 * Wraps one SDL renderer, drawing either into a memory surface or into a window, and owns the
 * textures made on it. Callers hold numeric ids instead of SDL pointers; Find turns an id into its
 * texture, and Keep hands out ids, reusing slots that DestroyTexture gave back. A frame runs from
 * Clear through the drawing calls to Present. Textures rest in blend mode between calls, and
 * whatever changes that has to restore it.
 */
#include "engine/render/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/log.h"

namespace engine::detail {

// DrawTriangles passes our vertices to SDL through a pointer cast, so a difference in size or
// field offset must stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Rounds to the nearest step, so 0.5 gives 128; values outside 0..1 are clamped before the cast.
std::uint8_t ToByte(float channel) {
  if (channel <= 0.0f) return 0;
  if (channel >= 1.0f) return 255;
  return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

}  // namespace

// Sizes below 1 are raised to 1. The renderer draws into the surface but does not own it, so the
// device keeps both, and a failure here has to free the surface itself.
std::unique_ptr<RenderDevice> RenderDevice::CreateSoftware(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, width > 0 ? width : 1, height > 0 ? height : 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error("cannot create a {}x{} render surface: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    Log::Error("cannot create the software renderer: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // Untextured drawing uses the renderer's own blend mode, which SDL starts as none; translucent
  // fills need this.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  device->renderer_ = renderer;
  device->surface_ = surface;
  return device;
}

// Each failure undoes the steps before it. SDL counts subsystem starts, so every successful start
// needs one matching quit: here on failure, otherwise in the destructor.
std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const char* title, int width,
                                                           int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("cannot start SDL's video: {}", SDL_GetError());
    return nullptr;
  }
  // SDL's renderers draw in 2D only: a depth buffer would be a window-sized allocation unused.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::Error("cannot open a {}x{} window: {}", width, height, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Batching lets SDL merge our draw calls into as few GPU submissions as it can.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL reads the batching hint when it creates a renderer and the scale hint when it creates a
  // texture, so both are set before either exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    // A display without GPU acceleration (Xvfb, some VMs) still gets a picture.
    Log::Warning("no accelerated renderer ({}); using SDL's software renderer", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    Log::Error("cannot create a renderer: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  device->renderer_ = renderer;
  device->window_ = window;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return device;
}

// The order matters: destroying a renderer also frees its textures, so they go first, and the
// renderer goes before the surface or window it draws to. Only a windowed device started the video
// subsystem, so only that one quits it.
RenderDevice::~RenderDevice() {
  for (SDL_Texture* texture : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// Asked of SDL on each call, so the answer follows a resized window; on a high-density display it
// can exceed the size the window was opened with.
int RenderDevice::width() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int RenderDevice::height() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// An id is its slot plus one, which leaves 0 for no texture. Ids past the end and destroyed ones
// both give null.
SDL_Texture* RenderDevice::Find(TextureId texture) const {
  if (!texture || texture.value > textures_.size()) return nullptr;
  return textures_[texture.value - 1];
}

TextureId RenderDevice::CreateTexture(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture == nullptr) {
    Log::Error("cannot create a texture: {}", SDL_GetError());
    return {};
  }
  return Keep(texture);
}

TextureId RenderDevice::CreateBlankTexture(int width, int height) {
  // The format SDL_CreateTextureFromSurface would choose for an RGBA surface: RGBA itself where
  // the renderer has it, else its first format with alpha.
  Uint32 format = SDL_PIXELFORMAT_RGBA32;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) {
    const auto* begin = info.texture_formats;
    const auto* end = begin + info.num_texture_formats;
    if (std::find(begin, end, SDL_PIXELFORMAT_RGBA32) == end) {
      const auto* alpha = std::find_if(begin, end, [](Uint32 f) {
        return SDL_BYTESPERPIXEL(f) == 4 && SDL_ISPIXELFORMAT_ALPHA(f);
      });
      // If no listed format suits, RGBA32 stays and SDL does the converting.
      if (alpha != end) format = *alpha;
    }
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    Log::Error("cannot create a {}x{} texture: {}", width, height, SDL_GetError());
    return {};
  }
  // A new texture's pixels are undefined; zero (transparent in every 32-bit format) is written
  // in bands, so no buffer of the whole texture's size is ever needed.
  constexpr int kBandRows = 64;
  // For a texture 1024 wide this buffer takes 256 KiB whatever the height. At 100 rows high, the
  // loop writes 64 rows and then the remaining 36.
  const std::vector<std::uint32_t> zeros(static_cast<std::size_t>(width) * kBandRows, 0u);
  for (int y = 0; y < height; y += kBandRows) {
    const SDL_Rect band{0, y, width, std::min(kBandRows, height - y)};
    SDL_UpdateTexture(texture, &band, zeros.data(), width * 4);
  }
  return Keep(texture);
}

// Takes ownership of the texture. After id 3 is destroyed its slot 2 is free, and the next texture
// kept may be id 3 again, so an id must not be used once its texture is destroyed.
TextureId RenderDevice::Keep(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (!freeSlots_.empty()) {
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    textures_[slot] = texture;
    return TextureId{slot + 1};
  }
  textures_.push_back(texture);
  return TextureId{static_cast<std::uint32_t>(textures_.size())};
}

void RenderDevice::UpdateTexture(TextureId texture, SDL_Surface* surface, const PixelRect* area) {
  SDL_Texture* target = Find(texture);
  if (target == nullptr) return;
  SDL_Surface* converted = surface;
  Uint32 format = 0;
  SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  // SDL_UpdateTexture copies raw bytes and expects them in the texture's own format, which may
  // differ from the surface's.
  if (surface->format->format != format) converted = SDL_ConvertSurfaceFormat(surface, format, 0);
  if (converted == nullptr) {
    Log::Error("cannot convert a texture update: {}", SDL_GetError());
    return;
  }
  const SDL_Rect rect =
      area != nullptr ? SDL_Rect{area->x, area->y, area->width, area->height} : SDL_Rect{};
  SDL_UpdateTexture(target, area != nullptr ? &rect : nullptr, converted->pixels, converted->pitch);
  // Only the temporary copy is freed; the caller's surface remains the caller's.
  if (converted != surface) SDL_FreeSurface(converted);
}

void RenderDevice::DestroyTexture(TextureId texture) {
  SDL_Texture* target = Find(texture);
  if (target == nullptr) return;
  SDL_DestroyTexture(target);
  // The slot is emptied rather than erased, since erasing would shift the textures behind it and
  // change what their ids mean.
  textures_[texture.value - 1] = nullptr;
  freeSlots_.push_back(texture.value - 1);
}

PixelRect RenderDevice::TextureSize(TextureId texture) const {
  PixelRect size;
  if (SDL_Texture* target = Find(texture)) {
    SDL_QueryTexture(target, nullptr, nullptr, &size.width, &size.height);
  }
  return size;
}

void RenderDevice::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                         ToByte(color.a));
  SDL_RenderClear(renderer_);
}

void RenderDevice::DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // An id without a live texture gives null here, which SDL draws as plain vertex colour.
  SDL_RenderGeometry(renderer_, Find(texture), reinterpret_cast<const SDL_Vertex*>(vertices),
                     vertexCount, indices, indexCount);
}

// Only the colour bytes of the vertex are read; the place comes from the centre and size. The tint
// is set on the texture anew for each copy, so nothing carries over from the last one.
void RenderDevice::CopyRect(TextureId texture, const PixelRect& source, float centreX,
                            float centreY, float width, float height, float degrees, bool flipX,
                            bool flipY, const Vertex& colour, bool opaque) {
  SDL_Texture* target = Find(texture);
  if (target == nullptr) return;
  SDL_SetTextureColorMod(target, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(target, colour.a);
  // A copy takes the texture's blend mode when it is queued; triangles always blend.
  if (opaque) SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  const SDL_Rect from{source.x, source.y, source.width, source.height};
  const SDL_FRect to{centreX - width * 0.5f, centreY - height * 0.5f, width, height};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // An upright, unflipped rectangle takes the plain copy. In the other call the null pivot means
  // turning about the rectangle's middle.
  if (flip == 0 && degrees == 0.0f) {
    SDL_RenderCopyF(renderer_, target, &from, &to);
  } else {
    SDL_RenderCopyExF(renderer_, target, &from, &to, degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
  // Later triangles and copies from this texture count on blending being on.
  if (opaque) SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
}

void RenderDevice::FillRect(float left, float top, float right, float bottom,
                            const Vertex& colour) {
  // Pixel i is covered when its centre, i + 0.5, lies inside; edges off the output are cut
  // to it first (fmin and fmax also drop a NaN), so that every edge fits an int.
  const auto edge = [](float at, int size) {
    return static_cast<int>(
        std::ceil(std::fmin(std::fmax(at, -1.0f), static_cast<float>(size) + 1.0f) - 0.5f));
  };
  // A span from 2.5 to 5.2 gives edges 2 and 5, so pixels 2, 3 and 4 are filled. Rectangles that
  // share an edge round it alike, and so neither overlap nor leave a gap.
  const int x0 = edge(left, width());
  const int y0 = edge(top, height());
  const int x1 = edge(right, width());
  const int y1 = edge(bottom, height());
  // Rectangles that cover no pixel centre, are inverted or are fully transparent draw nothing.
  if (x1 <= x0 || y1 <= y0 || colour.a == 0) return;
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(renderer_, &rect);
}

void RenderDevice::Present() {
  if (surface_ == nullptr) {
    SDL_RenderPresent(renderer_);
  } else {
    // Flushes the batched commands into the surface.
    SDL_RenderFlush(renderer_);
  }
}

// Call this before Present on a windowed device, as SDL does not promise the back buffer's
// contents afterwards. A failed read returns an empty image.
Image RenderDevice::ReadPixels() {
  Image image;
  image.width = width();
  image.height = height();
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                    4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           image.width * 4) != 0) {
    Log::Error("cannot read the rendered pixels: {}", SDL_GetError());
    return {};
  }
  return image;
}

}  // namespace engine::detail
