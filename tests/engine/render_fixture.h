#pragma once

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"

namespace engine::testing {

// A folder of sprite files made for one test, removed afterwards.
class TempSprites {
 public:
  TempSprites() {
    // mkdtemp gives every test process its own folder: tests run in parallel, and under the
    // sanitizers two processes can place the fixture at the same address.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gatehold-sprites-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
  }
  ~TempSprites() { std::filesystem::remove_all(root_); }
  TempSprites(const TempSprites&) = delete;
  TempSprites& operator=(const TempSprites&) = delete;

  void Write(const std::string& id, const std::string& svg) const {
    const auto path = root_ / (id + ".svg");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << svg;
  }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

// A solid square sprite of `pixels` SVG pixels in the given colour.
inline std::string SquareSvg(int pixels, const char* fill = "#ffffff") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pixels) +
         "\" height=\"" + std::to_string(pixels) + "\"><rect width=\"" + std::to_string(pixels) +
         "\" height=\"" + std::to_string(pixels) + "\" fill=\"" + fill + "\"/></svg>";
}

// A headless world with a 64 x 64 render surface and a camera that shows 2 x 2 world units
// (32 pixels per unit), sprites from a temporary folder holding "white" (1 x 1 unit) and
// "split" (1 x 1 unit, left half red, right half blue).
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  RenderFixture() {
    sprites.Write("white", SquareSvg(100));
    sprites.Write("split",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                  "<rect width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                  "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>");
    auto system = RenderSystem::CreateHeadless(kSize, kSize, sprites.root());
    render = &world.AddSystem(std::move(system));
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    camera = &cameraObject.AddComponent<Camera>();
    camera->SetOrthographicSize(1.0f);
    camera->SetBackgroundColor(Color::Black());
  }

  // 0xRRGGBB of the captured pixel (x right, y down from the top-left).
  std::uint32_t Rgb(const Image& image, int x, int y) const { return image.Pixel(x, y) >> 8; }

  TempSprites sprites;
  TestWorld world;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

}  // namespace engine::testing
