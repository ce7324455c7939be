/*
 * Collects log lines and shows the latest in an overlay label. While the component is enabled, Add
 * stores each line it hears and marks the text stale; the label is rebuilt later, by Update while
 * the panel is visible or by SetVisible on showing it. Awake has to build the panel and label
 * first, since the other methods reach them through handles.
 */
#include "engine/debug/debug_console.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace engine {

namespace {

constexpr Vec2 kPanelSize = {1100.0f, 520.0f};
constexpr float kMargin = 16.0f;
constexpr int kFontSize = 22;
constexpr Color kBackdrop = {0.0f, 0.0f, 0.0f, 0.72f};
constexpr Color kTextColor = {0.85f, 1.0f, 0.85f, 1.0f};

}  // namespace

DebugConsole& DebugConsole::Create(World& world) {
  Canvas& canvas = Canvas::Create(world, "DebugConsole");
  canvas.SetSortingOrder(kSortingOrder);
  world.KeepAlive(canvas.gameObject());
  return canvas.gameObject().AddComponent<DebugConsole>();
}

void DebugConsole::Awake() {
  World& w = world();
  RectTransform& panel = RectTransform::Create(w, "Panel", &RectTransform::Of(gameObject()));
  // Top left, over the game; it lets every press through to what is below.
  panel.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  panel.SetPivot({0.0f, 1.0f});
  panel.SetSizeDelta(kPanelSize);
  panel.SetAnchoredPosition({kMargin, -kMargin});
  UiImage& backdrop = panel.gameObject().AddComponent<UiImage>();
  backdrop.SetColor(kBackdrop);
  backdrop.SetRaycastTarget(false);

  RectTransform& text = RectTransform::Create(w, "Lines", &panel);
  text.StretchToParent();
  // Takes one margin off each side: 2 * 16 = 32 per axis, so the 1100 by 520 panel leaves 1068 by
  // 488 for text.
  text.SetSizeDelta({-2.0f * kMargin, -2.0f * kMargin});
  Label& label = text.gameObject().AddComponent<Label>();
  label.SetFontSize(kFontSize);
  label.SetColor(kTextColor);
  label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Bottom);
  label.SetRaycastTarget(false);
  // Log lines are the developers' English, whatever the player's language.
  label.SetLocale("en");

  panel_ = Ref<GameObject>(&panel.gameObject());
  text_ = Ref<Label>(&label);
  // Hides the panel alone: this component sits on the canvas object, so Update still sees the
  // toggle key and lines still gather.
  panel.gameObject().SetActive(false);
}

void DebugConsole::OnEnable() {
  listening_ = Log::Listen([this](LogLevel level, std::string_view line) { Add(level, line); });
}

void DebugConsole::OnDisable() {
  listening_.Reset();
}

bool DebugConsole::visible() const {
  return panel_ && panel_->activeSelf();
}

void DebugConsole::SetVisible(bool shown) {
  if (GameObject* panel = panel_.get()) panel->SetActive(shown);
  // Update skips a hidden panel, so lines gathered meanwhile reach the label here.
  if (shown) Refresh();
}

void DebugConsole::Update() {
  if (const Input* input = world().GetSystem<Input>();
      input != nullptr && input->KeyDown(kToggleKey))
    Toggle();
  // However many lines arrive between two updates, they cost one rebuild.
  if (dirty_ && visible()) Refresh();
}

void DebugConsole::Add(LogLevel level, std::string_view line) {
  lines_.push_back(std::string(Log::LevelPrefix(level)) + std::string(line));
  // The 17th line pushes out the oldest.
  while (lines_.size() > kMaxLines)
    lines_.pop_front();
  dirty_ = true;
}

void DebugConsole::Refresh() {
  dirty_ = false;
  Label* label = text_.get();
  if (label == nullptr) return;
  std::string shown;
  for (const std::string& line : lines_) {
    if (!shown.empty()) shown += '\n';
    shown += line;
  }
  label->SetText(shown);
}

}  // namespace engine
