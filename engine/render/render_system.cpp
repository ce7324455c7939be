#include "engine/render/render_system.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render_device.h"

namespace engine {

std::string RenderSystem::DefaultSpriteRoot() {
  return std::string(GATEHOLD_SOURCE_DIR) + "/assets/sprites";
}

std::unique_ptr<RenderSystem> RenderSystem::CreateHeadless(int width, int height,
                                                           std::string spriteRoot) {
  auto device = detail::RenderDevice::CreateSoftware(width, height);
  if (device == nullptr) return nullptr;
  return std::make_unique<RenderSystem>(std::move(device), std::move(spriteRoot));
}

std::unique_ptr<RenderSystem> RenderSystem::CreateWindowed(const std::string& title, int width,
                                                           int height, std::string spriteRoot) {
  auto device = detail::RenderDevice::CreateWindowed(title.c_str(), width, height);
  if (device == nullptr) return nullptr;
  auto system = std::make_unique<RenderSystem>(std::move(device), std::move(spriteRoot));
  system->SetDrawEveryFrame(true);
  return system;
}

RenderSystem::RenderSystem(std::unique_ptr<detail::RenderDevice> device, std::string spriteRoot)
    : device_(std::move(device)),
      sprites_(std::make_unique<SpriteStore>(*device_, std::move(spriteRoot))),
      width_(device_->width()),
      height_(device_->height()) {}

RenderSystem::~RenderSystem() {
  // Drawables outliving the system must not reach back into it.
  for (Drawable* drawable : drawables_)
    drawable->registered_ = false;
  sprites_.reset();
}

void RenderSystem::Register(Drawable& drawable) {
  if (drawable.registered_) return;
  drawable.registered_ = true;
  drawable.slot_ = drawables_.size();
  drawables_.push_back(&drawable);
}

void RenderSystem::Unregister(Drawable& drawable) {
  if (!drawable.registered_) return;
  drawable.registered_ = false;
  Drawable* last = drawables_.back();
  drawables_[drawable.slot_] = last;
  last->slot_ = drawable.slot_;
  drawables_.pop_back();
}

void RenderSystem::OutputResized() {
  width_ = device_->width();
  height_ = device_->height();
  rasterScaleSet_ = false;
}

Camera* RenderSystem::MainCamera(World& world) {
  if (Camera* cached = mainCamera_.get();
      cached != nullptr && cached->isActiveAndEnabled() &&
      cached->gameObject().CompareTag(Camera::kMainCameraTag) == mainCameraTagged_) {
    return cached;
  }
  Camera* camera = Camera::main(world);
  mainCamera_ = camera;
  mainCameraTagged_ = camera != nullptr && camera->gameObject().CompareTag(Camera::kMainCameraTag);
  return camera;
}

void RenderSystem::Draw(World& world) {
  Camera* camera = MainCamera(world);
  if (camera != nullptr) {
    camera->SetViewportSize(width_, height_);
    // Sprites are rasterised for the screen: at the first camera's scale (a scene's sprites wait
    // for it: each is rasterised as it is first drawn), and again after a resize, not as the
    // camera zooms (that would re-rasterise every frame of a zoom tween).
    if (!rasterScaleSet_) {
      sprites_->SetRasterPixelsPerUnit(camera->pixelsPerUnit());
      rasterScaleSet_ = true;
    }
  }
  device_->Clear(camera != nullptr ? camera->backgroundColor() : Color::Black());
  // Sprites the frame shows for the first time are rasterised together, across threads (a
  // scene's first frame meets dozens), and the frame's list is built again with their pixels.
  sprites_->DeferRasters();
  Submit(camera);
  if (sprites_->RasteriseDeferred() > 0) Submit(camera);
  lastItemCount_ = drawList_.itemCount();
  lastBatchCount_ = drawList_.Flush(*device_);
  sprites_->EndFrame();
}

void RenderSystem::Submit(const Camera* camera) {
  drawList_.BeginFrame(*sprites_, camera, width_, height_);
  // By index: a Submit may (unwisely) enable or disable drawables.
  for (std::size_t i = 0; i < drawables_.size(); ++i) {
    Drawable& drawable = *drawables_[i];
    drawList_.BeginItem(drawable.sortKey(), drawable.space());
    drawable.Submit(drawList_);
  }
}

void RenderSystem::DrawFrame(World& world) {
  Draw(world);
  device_->Present();
}

void RenderSystem::Render(World& world) {
  if (drawEveryFrame_) DrawFrame(world);
}

Image RenderSystem::Capture(World& world) {
  Draw(world);
  Image image = device_->ReadPixels();
  if (!device_->software()) device_->Present();
  return image;
}

bool RenderSystem::SaveScreenshot(World& world, const std::string& path, std::string* error) {
  const Image image = Capture(world);
  return SavePng(image, path, error);
}

void RenderSystem::Shutdown(World&) {}

}  // namespace engine
