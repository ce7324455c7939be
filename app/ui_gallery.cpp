/*
 * Builds a scene that shows the interface elements side by side on one canvas. RegisterUiGallery
 * hands Build to the world's scene list under the gallery's name; when it runs, it makes the
 * canvas and background, loads two sprites, and has BuildWidgets, BuildTexts and BuildList each
 * fill their own region. They work through small helpers that stack on each other: Place sets a
 * rectangle, Box and Text add an image or a label to it, and MakeButton joins the two. Callbacks
 * that outlive the building hold checked references instead of plain ones.
 */
#include "app/ui_gallery.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"

namespace app {

namespace {

using engine::Color;
using engine::HorizontalAlign;
using engine::Label;
using engine::Rect;
using engine::RectTransform;
using engine::UiImage;
using engine::Vec2;
using engine::VerticalAlign;

constexpr Color kPanel{0.16f, 0.2f, 0.3f, 1.0f};
constexpr Color kAccent{0.91f, 0.76f, 0.35f, 1.0f};

// An element whose rectangle is `area` of the parent, measured from its top-left corner
// (x right, y down), in reference pixels.
RectTransform& Place(engine::World& world, const std::string& name, RectTransform& parent,
                     const Rect& area) {
  RectTransform& rect = RectTransform::Create(world, name, &parent);
  // Both anchors meet in the parent's top-left corner, so the size delta below is the element's
  // full size and does not follow the parent's.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta(area.size());
  // Anchored positions grow upwards while `area` counts downwards, hence the sign: an area at {40,
  // 130} goes to {40, -130}.
  rect.SetAnchoredPosition({area.x, -area.y});
  return rect;
}

UiImage& Box(engine::World& world, const std::string& name, RectTransform& parent, const Rect& area,
             Color color) {
  UiImage& image = Place(world, name, parent, area).gameObject().AddComponent<UiImage>();
  image.SetColor(color);
  return image;
}

Label& Text(engine::World& world, const std::string& name, RectTransform& parent, const Rect& area,
            const std::string& text, const char* locale, int size,
            HorizontalAlign align = HorizontalAlign::Left) {
  RectTransform& rect = Place(world, name, parent, area);
  Label& label = rect.gameObject().AddComponent<Label>();
  label.SetText(text);
  label.SetLocale(locale);
  label.SetFontSize(size);
  label.SetAlignment(align, VerticalAlign::Middle);
  // Labels lie over other elements, such as a button under its caption; not being a raycast
  // target, a label leaves the press to what is beneath it.
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& MakeButton(engine::World& world, const std::string& name, RectTransform& parent,
                           const Rect& area, const std::string& caption) {
  UiImage& image = Box(world, name, parent, area, kAccent);
  engine::Button& button = image.gameObject().AddComponent<engine::Button>();
  RectTransform& rect = image.rectTransform();
  // The caption is a child of the button's image, so its area starts at {0, 0} and takes only the
  // size of `area`; passing `area` itself would shift it by the button's own offset.
  Label& label = Text(world, "Caption", rect, {0, 0, area.width, area.height}, caption, "en", 34,
                      HorizontalAlign::Center);
  label.SetColor({0.1f, 0.1f, 0.15f, 1.0f});
  return button;
}

// Fills the left panel from top to bottom. Areas are measured from the panel, or from the box they
// sit in, so moving the panel moves everything with it. The sprites may be empty and are passed on
// as they are.
void BuildWidgets(engine::World& world, RectTransform& root, engine::Sprite panelSprite,
                  engine::Sprite gem) {
  UiImage& column = Box(world, "Widgets", root, {40, 130, 800, 910}, kPanel);
  column.SetSprite(panelSprite);
  column.SetType(UiImage::Type::Sliced);
  // A sliced image keeps its borders, 20 on each side here, at their own size and stretches only
  // the middle, so the corners are not distorted at 800 by 910.
  column.SetBorder({20, 20, 20, 20});
  RectTransform& panel = column.rectTransform();

  Text(world, "Buttons", panel, {40, 30, 400, 50}, "Buttons", "en", 36);
  engine::Button& play = MakeButton(world, "Play", panel, {40, 90, 220, 90}, "Play");
  engine::Button& locked = MakeButton(world, "Locked", panel, {290, 90, 220, 90}, "Locked");
  locked.SetInteractable(false);
  // A small counter the Play button drives.
  Label& count = Text(world, "Count", panel, {540, 90, 220, 90}, "0", "en", 40);
  // The listener runs long after this function has returned, so the count lives on the heap and
  // the listener shares its ownership; a captured reference to a local would dangle.
  auto clicks = std::make_shared<int>(0);
  engine::Ref<Label> counter = &count;
  play.onClick().AddListener([clicks, counter] {
    // The label can be destroyed before the button; the count then stays as it is, since the
    // increment is inside the check.
    if (counter) counter->SetText(std::to_string(++*clicks));
  });

  Text(world, "Fills", panel, {40, 210, 400, 50}, "Fills", "en", 36);
  const float fills[] = {0.3f, 0.65f, 0.9f};
  for (int i = 0; i < 3; ++i) {
    // A step of 130 with boxes 110 wide leaves gaps of 20: the three start at x 40, 170 and 300.
    UiImage& radial = Box(world, "Radial" + std::to_string(i), panel,
                          {40.0f + i * 130.0f, 270, 110, 110}, kAccent);
    radial.SetType(UiImage::Type::Filled);
    radial.SetFillMethod(UiImage::FillMethod::Radial360);
    radial.SetFillOrigin(UiImage::FillOrigin::Top);
    radial.SetFillAmount(fills[i]);
  }
  UiImage& bar = Box(world, "Bar", panel, {440, 290, 320, 30}, {0.3f, 0.8f, 0.4f, 1.0f});
  // No fill method is set here or on the next bar, so both depend on the default of UiImage; the
  // next one changes only the origin.
  bar.SetType(UiImage::Type::Filled);
  bar.SetFillAmount(0.7f);
  UiImage& column2 = Box(world, "Column", panel, {440, 330, 320, 30}, {0.9f, 0.35f, 0.3f, 1.0f});
  column2.SetType(UiImage::Type::Filled);
  column2.SetFillOrigin(UiImage::FillOrigin::Right);
  column2.SetFillAmount(0.4f);

  Text(world, "SliderTitle", panel, {40, 400, 400, 50}, "Slider", "en", 36);
  UiImage& track = Box(world, "Slider", panel, {40, 460, 520, 24}, {0.1f, 0.12f, 0.2f, 1.0f});
  engine::Slider& slider = track.gameObject().AddComponent<engine::Slider>();
  RectTransform& fill = RectTransform::Create(world, "Fill", &track.rectTransform());
  fill.StretchToParent();
  fill.gameObject().AddComponent<UiImage>().SetColor(kAccent);
  RectTransform& handle = RectTransform::Create(world, "Handle", &track.rectTransform());
  handle.SetSizeDelta({36, 20});
  handle.gameObject().AddComponent<UiImage>();
  // The fill and the handle are both children of the track, and the slider gets them before its
  // value, so the value is set on a complete slider.
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);
  slider.SetValue(0.6f);

  Text(world, "GridTitle", panel, {40, 510, 400, 50}, "Grid and canvas group", "en", 36);
  RectTransform& grid = Place(world, "Grid", panel, {40, 570, 400, 200});
  auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
  layout.SetCellSize({90, 90});
  layout.SetSpacing({10, 10});
  // Four cells across take 4 * 90 + 3 * 10 = 390 of the grid's 400, and two rows take 190 of its
  // 200, so eight cells fill it. The cells get no size or position here because the layout group
  // gives them both.
  for (int i = 0; i < 8; ++i) {
    UiImage& cell =
        RectTransform::Create(world, "Cell", &grid).gameObject().AddComponent<UiImage>();
    cell.SetSprite(gem);
    cell.SetPreserveAspect(true);
  }
  RectTransform& faded = Place(world, "Faded", panel, {460, 570, 300, 190});
  // The alpha is set once on the parent and applies to both buttons under it, whose own colours
  // stay unchanged. The second ends at 100 + 90 = 190, the height of the parent.
  faded.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.4f);
  MakeButton(world, "Ghost", faded, {0, 0, 300, 90}, "Half seen");
  MakeButton(world, "Ghost2", faded, {0, 100, 300, 90}, "Alpha 0.4");

  Text(world, "FieldTitle", panel, {40, 790, 240, 80}, "Map name", "en", 32);
  UiImage& fieldBox = Box(world, "Field", panel, {280, 790, 480, 80}, {0.95f, 0.95f, 0.9f, 1});
  engine::InputField& field = fieldBox.gameObject().AddComponent<engine::InputField>();
  // The label is inset by 16 on both sides: 16 + 448 + 16 is the field's width of 480. It starts
  // empty because its text comes through the field, which needs the label before SetText below.
  Label& fieldText = Text(world, "Text", fieldBox.rectTransform(), {16, 0, 448, 80}, "", "en", 34);
  fieldText.SetColor({0.1f, 0.1f, 0.15f, 1});
  field.SetTextLabel(&fieldText);
  field.SetText("Green valley");
  // Places the cells at once instead of leaving it to a later layout pass; it has to follow the
  // loop that adds them.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
}

// Shows scripts that put different demands on the text renderer: two right-to-left lines with
// Latin words and digits inside them, then Japanese and Chinese. Each label names its locale,
// which matters for the last two, as they share characters whose usual shapes differ between the
// languages.
void BuildTexts(engine::World& world, RectTransform& root) {
  UiImage& back = Box(world, "Texts", root, {880, 130, 1000, 470}, kPanel);
  RectTransform& panel = back.rectTransform();
  Label& persian = Text(world, "Persian", panel, {30, 20, 940, 120},
                        "امتیاز شما در مرحله 12 برابر 1,250 است و Gatehold هنوز ایستاده است.", "fa",
                        38, HorizontalAlign::Right);
  // The sentence may be wider than its box of 940; at a font size of 38 the height of 120 has room
  // for a second line.
  persian.SetWrap(true);
  Text(world, "Arabic", panel, {30, 150, 940, 120},
       "لقد ربحت 250 قطعة ذهبية في الموجة 3 من Gatehold.", "ar", 38, HorizontalAlign::Right);
  Text(world, "Japanese", panel, {30, 280, 940, 80}, "門を守れ！ウェーブ 3 / 10、金貨 250 枚", "ja",
       38);
  Text(world, "Chinese", panel, {30, 370, 940, 80}, "守护城门！第 3 波，共 10 波，金币 250",
       "zh-CN", 38);
}

// Builds a vertical list taller than its viewport, and the badge beside it. The viewport carries
// the mask and the scroll view, the content under it stacks the rows, and the fitter makes the
// content as tall as they need.
void BuildList(engine::World& world, RectTransform& root) {
  UiImage& viewportImage = Box(world, "Scroll", root, {880, 630, 620, 410}, kPanel);
  RectTransform& viewport = viewportImage.rectTransform();
  viewport.gameObject().AddComponent<engine::RectMask>();
  engine::ScrollView& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
  scroll.SetHorizontal(false);
  RectTransform& content = RectTransform::Create(world, "Content", &viewport);
  // The content spans the viewport's width and hangs from its top edge. With the pivot at the top
  // as well, growing taller extends it downwards and leaves the first row in place.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  // Zero adds nothing to the width spanned by the anchors; the height comes from the fitter once
  // the rows exist.
  content.SetSizeDelta({});
  content.SetAnchoredPosition({});
  auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column.SetPadding({16, 16, 16, 16});
  column.SetSpacing(10);
  column.SetExpandAcross(true);
  content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
      engine::ContentSizeFitter::Fit::PreferredSize);
  scroll.SetContent(&content);
  for (int i = 1; i <= 12; ++i) {
    RectTransform& row = RectTransform::Create(world, "Row", &content);
    // Only the height counts here: the column expands rows across, to 620 less 2 * 16 of padding,
    // or 588, and the label inside ends at 20 + 540 = 560.
    row.SetSizeDelta({0, 70});
    row.gameObject().AddComponent<UiImage>().SetColor(i % 2 == 0 ? Color{0.22f, 0.27f, 0.4f, 1}
                                                                 : Color{0.26f, 0.32f, 0.47f, 1});
    Label& label =
        Text(world, "Label", row, {20, 0, 540, 70}, "List row " + std::to_string(i), "en", 32);
    label.SetColor({0.9f, 0.92f, 1.0f, 1});
  }
  // The scroll position below is a share of the scrollable height, so the content needs its final
  // size first. Twelve rows of 70, eleven gaps of 10 and 32 of padding make 982, which leaves 572
  // to scroll in a viewport of 410.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  scroll.SetVerticalNormalizedPosition(0.75f);

  // An animated badge beside the list: "Intro" pops it in, then "Pulse" loops.
  UiImage& badge = Box(world, "Badge", root, {1560, 700, 260, 260}, kAccent);
  badge.SetType(UiImage::Type::Filled);
  badge.SetFillMethod(UiImage::FillMethod::Radial360);
  auto& animator = badge.gameObject().AddComponent<engine::StateAnimator>();
  // Sets the small starting scale itself, so playing the state again pops the badge in from 0.2
  // whatever scale it had.
  animator.AddState("Intro", [](engine::GameObject& o, engine::TweenManager& tweens) {
    o.transform().SetLocalScale({0.2f, 0.2f, 1});
    return tweens.Scale(o.transform(), {1, 1, 1}, 0.3f);
  });
  animator.AddState("Pulse", [](engine::GameObject& o, engine::TweenManager& tweens) {
    // A loop count of -1 repeats without end, and Yoyo runs every second pass backwards. The tween
    // starts from the current scale, so the swing between 1 and 1.1 relies on "Intro" having ended
    // at 1.
    return tweens.Scale(o.transform(), {1.1f, 1.1f, 1}, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
  });
  // Unscaled time keeps the badge moving even when the game's time is slowed or stopped.
  animator.SetUnscaledTime(true);
  engine::Ref<engine::StateAnimator> handle = &animator;
  // Both states are added before this call, since the callback asks for "Pulse" by name when
  // "Intro" ends. The reference is checked because the badge may be gone by then.
  animator.Play("Intro", [handle] {
    if (handle) handle->Play("Pulse");
  });
}

void Build(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  RectTransform& root = canvas.rectTransform();
  RectTransform& background = RectTransform::Create(world, "Background", &root);
  background.StretchToParent();
  background.gameObject().AddComponent<UiImage>().SetColor({0.07f, 0.08f, 0.12f, 1});

  engine::Sprite panelSprite;
  engine::Sprite gem;
  // Without a render system both sprites stay empty, and the rest of the gallery is still built.
  if (auto* render = world.GetSystem<engine::RenderSystem>()) {
    panelSprite = render->sprites().Load("ui-gallery/panel");
    gem = render->sprites().Load("engine-demo/gem");
  }
  RectTransform& title = Place(world, "Title", background, {40, 20, 1840, 90});
  Label& heading = title.gameObject().AddComponent<Label>();
  heading.SetText("Interface gallery");
  heading.SetFontSize(56);
  heading.SetBold(true);
  heading.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
  heading.SetColor(kAccent);

  BuildWidgets(world, background, panelSprite, gem);
  BuildTexts(world, background);
  BuildList(world, background);
}

}  // namespace

void RegisterUiGallery(engine::World& world) {
  world.scenes().Register(kUiGalleryScene, Build);
}

}  // namespace app
