#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

// A world with the interface module on a 1920 x 1080 screen (one screen pixel per reference
// pixel) and one canvas, with helpers that place elements by their screen rectangle.
class UiFixture : public ::testing::Test {
 public:  // table cases reach the helpers
  UiFixture() {
    ui = &world.AddSystem(std::make_unique<UiSystem>());
    ui->SetScreenSize({1920.0f, 1080.0f});
    canvas = &Canvas::Create(world, "Canvas");
  }

  // An element anchored at its parent's lower-left corner covering `area` of it.
  RectTransform& Element(const std::string& name, const Rect& area,
                         RectTransform* parent = nullptr) {
    RectTransform& rect =
        RectTransform::Create(world, name, parent != nullptr ? parent : &canvas->rectTransform());
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(area.size());
    rect.SetAnchoredPosition(area.min());
    return rect;
  }
  UiImage& Box(const std::string& name, const Rect& area, RectTransform* parent = nullptr) {
    return Element(name, area, parent).gameObject().AddComponent<UiImage>();
  }
  Button& MakeButton(const std::string& name, const Rect& area, RectTransform* parent = nullptr) {
    UiImage& image = Box(name, area, parent);
    return image.gameObject().AddComponent<Button>();
  }
  // A button that counts its clicks into `clicks`.
  Button& CountingButton(const std::string& name, const Rect& area, int& clicks,
                         RectTransform* parent = nullptr) {
    Button& button = MakeButton(name, area, parent);
    button.onClick().AddListener([&clicks] { ++clicks; });
    return button;
  }

  TestWorld world;
  UiSystem* ui = nullptr;
  Canvas* canvas = nullptr;
  UiDriver pointer{world};
};

}  // namespace engine::testing
