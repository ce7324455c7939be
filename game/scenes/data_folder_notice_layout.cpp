#include "game/scenes/data_folder_notice_layout.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/home/data_folder_notice.h"
#include "game/scenes/layout_kit.h"

namespace game {

namespace {

// Above the start-up screen's canvases; the banner keeps clear of their popups' panels.
constexpr int kNoticeCanvasOrder = 50;
// A warning's dark red, a touch see-through so the picture behind still shows.
constexpr engine::Color kNoticePlate{0.55f, 0.11f, 0.09f, 0.92f};

}  // namespace

DataFolderNotice& BuildDataFolderNotice(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "DataFolderNoticeCanvas");
  canvas.SetSortingOrder(kNoticeCanvasOrder);
  auto& notice = canvas.gameObject().AddComponent<DataFolderNotice>();
  engine::RectTransform& banner =
      Place(world, "Banner", canvas.rectTransform(), {0, -16}, {1600, 64}, {0.5f, 1.0f});
  Fill(banner, kNoticePlate);
  Localized(world, banner, "Text", "SAVE_FOLDER_UNWRITABLE",
            "Progress will not be saved: the game cannot write to its data folder.", 32, {0, 0},
            {1560, 60});
  banner.gameObject().SetActive(false);
  notice.banner = &banner.gameObject();
  return notice;
}

}  // namespace game
