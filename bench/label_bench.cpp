// A screen of 300 labels of which 10 change their text every frame, drawn through the
// interface canvas, against the floor of drawing the same 300 cached label textures as bare
// quads with nothing set again.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_main.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr int kLabels = 300;
constexpr int kChangedPerFrame = 10;
// 300 labels in 10 columns make 30 rows. At the 36 pixel pitch used below they take 1080 pixels,
// exactly kHeight, so more labels would run off the screen.
constexpr int kColumns = 10;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// 300 labels in a 10 x 30 grid of 180 x 34 cells, each showing a number.
struct LabelScreen {
  engine::testing::TestWorld world;
  engine::RenderSystem* render = nullptr;
  std::vector<engine::Label*> labels;

  LabelScreen() {
    render = &world.AddSystem(engine::RenderSystem::CreateHeadless(kWidth, kHeight));
    std::string error;
    auto text = engine::TextRenderer::Create(error);
    if (text == nullptr) {
      std::fprintf(stderr, "label_bench: %s\n", error.c_str());
      std::exit(1);
    }
    world.AddSystem(std::move(text));
    world.AddSystem(std::make_unique<engine::UiSystem>());
    // The floor changes nothing between its frames, and drawing is what it measures, so unchanged
    // frames must be drawn too.
    render->SetDrawEveryFrame(true);
    engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
    for (int i = 0; i < kLabels; ++i) {
      auto& rect = engine::RectTransform::Create(world, "Label", &canvas.rectTransform());
      rect.SetAnchors({0, 1}, {0, 1});
      rect.SetPivot({0, 1});
      rect.SetSizeDelta({180, 34});
      // Anchor and pivot are both the top left corner, so y is negative going down. The pitch of
      // 190 x 36 leaves gaps of 10 and 2 between cells. Label 23 is in column 3, row 2, at (570,
      // -72).
      rect.SetAnchoredPosition(
          {static_cast<float>(i % kColumns) * 190.0f, -static_cast<float>(i / kColumns) * 36.0f});
      auto& label = rect.gameObject().AddComponent<engine::Label>();
      label.SetFontSize(26);
      label.SetText("Coins " + std::to_string(i * 37));
      labels.push_back(&label);
    }
    world.StepFrames(1);  // sets every label once
  }
};

void BM_LabelsTenChangingPerFrame(benchmark::State& state) {
  LabelScreen screen;
  int next = 0;
  int counter = 0;
  std::string text;
  bench::Measured measured(state);
  for (auto _ : state) {
    for (int i = 0; i < kChangedPerFrame; ++i) {
      // The counter only grows, so a label is never given the text it already shows, which could
      // make the change free. `next` moves on by ten labels a frame and wraps at 300, so each
      // label changes once in 30 frames.
      text = "Coins " + std::to_string(++counter);
      screen.labels[static_cast<std::size_t>(next)]->SetText(text);
      next = (next + 1) % kLabels;
    }
    screen.world.StepFrames(1);
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}

// Submits the cached textures of the labels as quads where the labels stand.
class CachedQuads : public engine::Drawable {
 public:
  // Holds only the id of a texture that belongs to a label, so the label has to outlive the item.
  struct Item {
    engine::TextureId texture;
    std::array<engine::DrawVertex, 4> corners;
  };
  std::vector<Item> items;

  CachedQuads() { SetSpace(engine::RenderSpace::Overlay); }
  void Submit(engine::DrawList& list) override {
    for (const Item& item : items)
      list.AddQuad(item.texture, item.corners);
  }
};

void BM_FloorCachedTexturesOnly(benchmark::State& state) {
  LabelScreen screen;
  engine::GameObject& floorObject = screen.world.CreateObject("Floor");
  auto& quads = floorObject.AddComponent<CachedQuads>();
  // The labels already have their textures here, because LabelScreen steps one frame before it
  // returns. Positions and sizes are read once, outside the timed loop.
  for (engine::Label* label : screen.labels) {
    const auto corners = label->rectTransform().GetWorldCorners();
    // The quad takes the size of the texture, not the 180 x 34 of the rectangle, so the text is
    // not stretched.
    const engine::PixelRect size = screen.render->device().TextureSize(label->texture());
    const engine::Vec2 topLeft = corners[3];
    const engine::Vec2 w{static_cast<float>(size.width), 0.0f};
    const engine::Vec2 h{0.0f, static_cast<float>(size.height)};
    const engine::Color white = engine::Color::White();
    quads.items.push_back({label->texture(),
                           {{{topLeft - h, {0, 1}, white},
                             {topLeft - h + w, {1, 1}, white},
                             {topLeft + w, {1, 0}, white},
                             {topLeft, {0, 0}, white}}}});
  }
  // The canvas stays in the world (its textures must live) but draws nothing.
  screen.world.FindPath("Canvas")->SetActive(false);
  bench::Measured measured(state);
  for (auto _ : state)
    screen.world.StepFrames(1);
  // Counts the same 300 items a frame as the subject does, so the two rates can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * kLabels);
}

}  // namespace

BENCHMARK(BM_LabelsTenChangingPerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorCachedTexturesOnly)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // The names must match the registered ones exactly. Neither benchmark takes an argument, so
  // there is no "/n" suffix.
  return bench::RunWithRatios(argc, argv,
                              {{"BM_LabelsTenChangingPerFrame", "BM_FloorCachedTexturesOnly"}});
}
