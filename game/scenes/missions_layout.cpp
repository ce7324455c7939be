/*
 * Builds the missions popup and the mission toast as trees of rects, and stores pointers to their
 * changing parts in the view components that drive them. The popup's builder first asks the data
 * store how many chests and rows to make, falling back to fixed counts without one. It then
 * spreads the chests evenly about the strip's centre and adds the clipped list, the claim button
 * and the reward bubble. Creation order matters inside the strip: the frame comes before the
 * chests and the bubble after them, so they stack that way. Both trees are left inactive.
 */
#include "game/scenes/missions_layout.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/data/app_data.h"
#include "game/home/missions/chest_mission_item_view.h"
#include "game/home/missions/mission_item_view.h"
#include "game/home/missions/popup_mission.h"
#include "game/home/missions/popup_mission_done.h"
#include "game/scenes/home_popup_parts.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kGem;
using palette::kGold;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;

constexpr engine::Color kBadge{0.86f, 0.2f, 0.16f, 1.0f};
constexpr engine::Vec2 kPanelSize{1500, 940};
constexpr engine::Vec2 kChestSize{190, 160};
// Measured from centre to centre: chests 190 wide leave gaps of 170. Three chests span 2 * 360 +
// 190 = 910 of the strip's 1300 and four span 1270; a fifth would need 1630 and run past it.
constexpr float kChestSpacing = 360.0f;
constexpr engine::Vec2 kRowSize{1260, 140};
constexpr float kRowSpacing = 12.0f;
// The toast's canvas draws above every popup of both scenes.
constexpr int kToastCanvasOrder = 500;

// Without the data store (a test building the scene alone) the shipped shape: three chests.
int ChestCount(engine::World& world) {
  const AppData* data = AppData::Instance(world);
  return data != nullptr ? static_cast<int>(data->missions().size()) : 3;
}

// The rows are shared by the chests, so there must be enough for the one with the most missions:
// chests of 4, 6 and 5 give 6. A store with no missions gives 0 and an empty list.
int RowCount(engine::World& world) {
  const AppData* data = AppData::Instance(world);
  std::size_t rows = 6;
  if (data != nullptr) {
    // The fallback of six is dropped before the search; left in, it would act as a minimum and
    // give six rows even when the largest chest holds four.
    rows = 0;
    for (const MissionCollectionItem& chest : data->missions())
      rows = std::max(rows, chest.MissionItems.size());
  }
  return static_cast<int>(rows);
}

// Makes one chest centred at x on the strip. The glow, count and badge start hidden, and the view
// gets pointers to switch them on with.
ChestMissionItemView& Chest(engine::World& world, RectTransform& strip, int index, float x) {
  RectTransform& rect = Place(world, "Chest" + std::to_string(index), strip, {x, 0}, kChestSize);
  auto& chest = rect.gameObject().AddComponent<ChestMissionItemView>();
  // Larger than the chest's 190 by 160, so the glow shows 35 beyond each side and 40 above and
  // below.
  RectTransform& highlight = Place(world, "Highlight", rect, {0, 0}, {260, 240});
  Art(world, highlight, "missions/chest_glow", kTitle, false);
  highlight.gameObject().SetActive(false);
  chest.highlight = &highlight.gameObject();
  // The popup sets the chest's sprite.
  engine::UiImage& icon = Picture(world, rect, "");
  // The sprite is not known yet, so its proportions are kept when it arrives and not forced to the
  // chest's box. The picture also has to catch presses, since it is the button's target graphic.
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(true);
  chest.chestIcon = &icon;
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&icon);
  chest.chestButton = &button;
  engine::Label& count = Text(world, rect, "Count", "0/0", 40, {0, -78}, {200, 50}, kTitle);
  count.SetBold(true);
  count.gameObject().SetActive(false);
  chest.countClaimMissionText = &count;
  RectTransform& badge = Place(world, "Badge", rect, {80, 70}, {52, 52});
  Art(world, badge, "home/badge", kBadge, false);
  badge.gameObject().SetActive(false);
  chest.badge = &badge.gameObject();
  return chest;
}

// The row gets no offset of its own because the content's vertical layout group places it; only
// its size counts here. The offsets of its parts are from the row's centre.
MissionItemView& Row(engine::World& world, RectTransform& content, int index) {
  RectTransform& rect = Place(world, "Row" + std::to_string(index), content, {}, kRowSize);
  // The row catches presses so a drag over it scrolls the list.
  Art(world, rect, "missions/row", kParchment, true, ArtFit::Stretch);
  auto& row = rect.gameObject().AddComponent<MissionItemView>();
  row.iconImage = &Icon(world, rect, "Icon", "", {-540, 0}, {110, 110});
  engine::LocalizedLabel& description =
      Localized(world, rect, "Description", "", "", 38, {-60, 28}, {820, 70}, kInk);
  // The sizing options belong to the plain label on the same object. The pointer is used
  // unchecked, so Localized must go on adding that label.
  auto* text = description.gameObject().GetComponent<engine::Label>();
  // A description stays on one line: with wrapping off, a long translation shrinks from 38 down to
  // 24 to fit the 820 width.
  text->SetAutoSize(true, 24, 38);
  text->SetWrap(false);
  row.descriptionText = &description;
  engine::Slider& bar = Bar(world, rect, "Progress", {-60, -32}, {760, 40}, "missions/bar_back",
                            "missions/bar_fill", "", false);
  row.slider = &bar;
  row.sliderText = &Localized(world, RectTransform::Of(bar.gameObject()), "Caption", "", "", 30,
                              {0, 2}, {740, 40}, engine::Color::White());
  // The key and the done mark share one spot, so only one of them should be active at a time. A
  // new row starts with the key.
  RectTransform& key = Place(world, "Key", rect, {520, 0}, {96, 96});
  Art(world, key, "missions/key", kButton, false);
  row.keyGameObject = &key.gameObject();
  RectTransform& done = Place(world, "Done", rect, {520, 0}, {96, 96});
  Art(world, done, "missions/done", kDoneGreen, false);
  done.gameObject().SetActive(false);
  row.doneGameObject = &done.gameObject();
  return row;
}

// The scrolling list of rows under the strip.
engine::ScrollView& MissionList(engine::World& world, RectTransform& panel, PopupMission& popup,
                                int rows) {
  // Rows take 152 each with their spacing, so the 440 high window shows two whole rows and most of
  // a third, a hint that the list goes on. The mask cuts off what lies outside.
  RectTransform& viewport = Place(world, "List", panel, {0, -150}, {1300, 440});
  Fill(viewport, {0.0f, 0.0f, 0.0f, 0.15f}, true);
  viewport.gameObject().AddComponent<engine::RectMask>();
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
  scroll.SetHorizontal(false);
  RectTransform& content = Place(world, "Content", viewport, {}, {}, {0.5f, 1.0f});
  // Anchored along the viewport's top edge with its pivot there, the content takes the viewport's
  // width and grows downwards. The size delta is cleared after the anchors because it now adds to
  // the stretched width.
  content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content.SetSizeDelta({});
  auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column.SetPadding({20, 20, 12, 12});
  column.SetSpacing(kRowSpacing);
  column.SetChildAlignment(engine::LayoutAlignment::UpperCenter);
  // The height follows the rows: six give 6 * 140 + 5 * 12 + 24 of padding = 924, which leaves 484
  // to scroll.
  content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
      engine::ContentSizeFitter::Fit::PreferredSize);
  scroll.SetContent(&content);
  for (int i = 0; i < rows; ++i)
    popup.missionItems.emplace_back(&Row(world, content, i));
  return scroll;
}

// The bubble that rises from a claimed chest with its gold and gems.
RectTransform& RewardBubble(engine::World& world, RectTransform& strip, PopupMission& popup) {
  // As a child of the strip the bubble shares the chests' coordinates, so a chest's position can
  // be used for it directly. Its backing takes no presses.
  RectTransform& bubble = Place(world, "RewardBubble", strip, {}, {340, 190});
  Art(world, bubble, "missions/bubble", kParchment, false);
  Icon(world, bubble, "GoldIcon", "icons/gold", {-100, 30}, {70, 70});
  popup.goldText = &Text(world, bubble, "Gold", "0", 46, {40, 30}, {200, 70}, kInk);
  Icon(world, bubble, "GemIcon", "icons/gem", {-100, -45}, {70, 70});
  popup.gemText = &Text(world, bubble, "Gem", "0", 46, {40, -45}, {200, 70}, kInk);
  bubble.gameObject().SetActive(false);
  return bubble;
}

}  // namespace

PopupMission& BuildPopupMission(engine::World& world) {
  RectTransform& screen = Screen(world, "MissionCanvas", "PopupMission");
  auto& popup = screen.gameObject().AddComponent<PopupMission>();
  RectTransform& panel = PopupPanel(world, screen, "home/panel_missions", {0, 0}, kPanelSize);
  popup.popup = &panel;
  // Read back from the panel, so the stored resting place follows any change to the offset given
  // above.
  popup.mainPopupPosition = panel.anchoredPosition();
  Localized(world, panel, "Title", "TITLE_MISSIONS", "Missions", 72, {0, 400}, {800, 100}, kTitle);
  popup.closeButton = &CloseButton(world, panel, {690, 410});

  RectTransform& strip = Place(world, "Chests", panel, {0, 250}, {1300, 220});
  const int chests = ChestCount(world);
  // Half the span to the left of the centre: three chests give -360 * 2 * 0.5 = -360, and so -360,
  // 0 and 360. A single chest lands at 0.
  const float first = -kChestSpacing * static_cast<float>(chests - 1) * 0.5f;
  // The frame under the chests, waiting on the first one.
  RectTransform& frame = Place(world, "SelectedFrame", strip, {first, -10}, {240, 220});
  Art(world, frame, "missions/selected_frame", kTitle, false);
  popup.selectedFrame = &frame;
  for (int i = 0; i < chests; ++i) {
    const float x = first + kChestSpacing * static_cast<float>(i);
    popup.chestItems.emplace_back(&Chest(world, strip, i, x));
  }
  popup.scroll = &MissionList(world, panel, popup, RowCount(world));
  popup.claimButton =
      &PopupButton(world, panel, "Claim", "TITLE_CLAIM", "Claim", {0, -405}, {380, 110});
  popup.rewardParent = &RewardBubble(world, strip, popup);
  screen.gameObject().SetActive(false);
  return popup;
}

// The toast's root starts inactive, while its canvas stays active; showing it means activating the
// root. The backing lets presses through to whatever is below.
PopupMissionDone& BuildMissionToast(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "MissionToastCanvas");
  canvas.SetSortingOrder(kToastCanvasOrder);
  // Centred like the popups, so its resting place and the screen's height add up.
  RectTransform& toast =
      Place(world, "PopupMissionDone", canvas.rectTransform(), {0, 410}, {1000, 170});
  Art(world, toast, "missions/toast", kPanel, false, ArtFit::Stretch);
  auto& done = toast.gameObject().AddComponent<PopupMissionDone>();
  done.iconImage = &Icon(world, toast, "Icon", "", {-400, 0}, {110, 110});
  Localized(world, toast, "Title", "TITLE_COMPLETE", "Complete", 36, {60, 42}, {760, 50}, kTitle);
  engine::LocalizedLabel& description =
      Localized(world, toast, "Description", "", "", 38, {60, -22}, {780, 80});
  description.gameObject().GetComponent<engine::Label>()->SetAutoSize(true, 22, 38);
  done.descriptionText = &description;
  toast.gameObject().SetActive(false);
  return done;
}

}  // namespace game
