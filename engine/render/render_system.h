#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/sprite_store.h"

namespace engine {

class Camera;
class Drawable;

namespace detail {
class RenderDevice;
}

// Draws the world's drawables through the main camera. Headless, it draws into a software
// surface only when asked (Capture, SaveScreenshot), so simulation frames cost nothing; in a
// window it draws and presents every frame (the windowed runner turns that on).
class RenderSystem : public System {
 public:
  // Where sprites are read from unless told otherwise.
  static std::string DefaultSpriteRoot();

  // A headless renderer with a width x height software surface; null when SDL cannot make one.
  static std::unique_ptr<RenderSystem> CreateHeadless(int width, int height,
                                                      std::string spriteRoot = DefaultSpriteRoot());
  // A window of width x height pixels drawn every frame; null when it cannot be opened.
  static std::unique_ptr<RenderSystem> CreateWindowed(const std::string& title, int width,
                                                      int height,
                                                      std::string spriteRoot = DefaultSpriteRoot());
  // Takes the device.
  RenderSystem(std::unique_ptr<detail::RenderDevice> device, std::string spriteRoot);
  ~RenderSystem() override;

  SpriteStore& sprites() { return *sprites_; }
  // The output size in pixels: the screen size as the game sees it.
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  // Screen height over the interface's reference height of 1080: how much overlay art scales.
  float overlayScale() const { return static_cast<float>(height_) / 1080.0f; }

  // Draw every frame in Render (windowed) or only on request (headless, the default there).
  bool drawEveryFrame() const { return drawEveryFrame_; }
  void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  // The output changed size (a window resize): cameras' viewports follow at the next draw and
  // sprites are rasterised again for the new scale.
  void OutputResized();

  // Draws the current state now and shows it (presents in a window, completes the surface
  // headless).
  void DrawFrame(World& world);
  // Draws the current state now and returns the picture (headless or windowed).
  Image Capture(World& world);
  // Capture, written as PNG; false with the reason in error.
  bool SaveScreenshot(World& world, const std::string& path, std::string* error = nullptr);
  // Batches sent to the device by the last draw: one per run of items sharing a texture.
  int lastBatchCount() const { return lastBatchCount_; }
  std::size_t lastItemCount() const { return lastItemCount_; }

  // For engine modules that make their own textures (text, interface).
  detail::RenderDevice& device() { return *device_; }

  // --- System ---
  void Render(World& world) override;
  void Shutdown(World& world) override;

 private:
  friend class Drawable;
  friend class Camera;
  void Register(Drawable& drawable);
  void Unregister(Drawable& drawable);
  // Clears, draws every drawable in order; does not present.
  void Draw(World& world);
  // Builds the frame's draw list anew from every drawable.
  void Submit(const Camera* camera);
  // Camera::main, looked for again only after a camera was enabled or disabled or the one
  // found lost its tag: the look-up walks every object.
  Camera* MainCamera(World& world);
  void CamerasChanged() { mainCamera_.Reset(); }

  std::unique_ptr<detail::RenderDevice> device_;
  std::unique_ptr<SpriteStore> sprites_;
  DrawList drawList_;
  // Registered while enabled on an active object: OnDisable always runs before a drawable is
  // destroyed, so these never dangle.
  std::vector<Drawable*> drawables_;
  int width_ = 0;
  int height_ = 0;
  bool drawEveryFrame_ = false;
  bool rasterScaleSet_ = false;
  Ref<Camera> mainCamera_;
  bool mainCameraTagged_ = false;
  int lastBatchCount_ = 0;
  std::size_t lastItemCount_ = 0;
};

}  // namespace engine
