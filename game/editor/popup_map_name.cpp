/*
 * Slides a name panel in and out and passes the submitted name to the map editor's save. InitView
 * has to run before the first Show, because it records the resting place that both slides are
 * computed from. The outcome of a save decides whether the panel closes, shows messages or waits
 * for the same name again.
 */
#include "game/editor/popup_map_name.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/popup_slide.h"
#include "game/editor/map_editor.h"

namespace game {

void PopupMapName::InitView() {
  BindClick(closeButton, *this, &PopupMapName::OnCloseClick);
  BindClick(submitButton, *this, &PopupMapName::OnSubmitClick);
  if (engine::RectTransform* rect = panel.get()) mainPosition = rect->anchoredPosition();
}

float PopupMapName::HiddenY() const {
  const engine::RectTransform* rect = panel.get();
  const engine::RectTransform* parent = rect == nullptr ? nullptr : rect->parentRect();
  // One parent height down: a parent 1080 high gives -1080. Without a panel or a parent it is 0.
  return parent == nullptr ? 0.0f : -parent->size().y;
}

void PopupMapName::Show() {
  if (shown_) return;
  shown_ = true;
  // A confirmation does not outlast the popup: after reopening, an existing name has to be
  // submitted twice again.
  confirming_.clear();
  SetMessage("");
  gameObject().SetActive(true);
  if (engine::RectTransform* rect = panel.get()) {
    // When Kill reports a slide it stopped, the panel carries on from where it is instead of
    // jumping to the bottom first.
    if (!world().tweens().Kill(*rect)) rect->SetAnchoredPosition({mainPosition.x, HiddenY()});
  }
  SlidePopup(*this, panel.get(), mainPosition, kSlideSeconds, false);
  if (engine::InputField* field = nameLevelInput.get()) field->Focus();
}

void PopupMapName::Hide() {
  if (!shown_) return;
  // Cleared before the slide out begins, so a submit during it is ignored and Show can turn it
  // around.
  shown_ = false;
  if (engine::InputField* field = nameLevelInput.get(); field != nullptr && field->focused()) {
    field->EndEdit();
  }
  SlidePopup(*this, panel.get(), {mainPosition.x, HiddenY()}, kSlideSeconds, true);
}

void PopupMapName::OnCloseClick() {
  Hide();
}

void PopupMapName::OnSubmitClick() {
  const engine::InputField* field = nameLevelInput.get();
  // Stopping on an empty name also keeps it from matching an empty confirming_ below and passing
  // as a confirmation.
  if (!shown_ || field == nullptr || field->text().empty()) return;
  MapEditor* editor = MapEditor::Instance(world());
  if (editor == nullptr) return;
  const std::string name = field->text();
  const MapSaveReport report = editor->SaveLevel(name, name == confirming_);
  // Only the latest name counts: if "a" needs confirming and "b" is then refused, submitting "a"
  // asks once more.
  confirming_ = report.outcome == MapSaveOutcome::NeedsConfirm ? name : std::string();
  if (report.outcome == MapSaveOutcome::Saved) {
    Hide();
    return;
  }
  SetMessage(DescribeMessages(world(), report.messages));
}

void PopupMapName::SetMessage(const std::string& text) {
  if (engine::Label* label = messageText.get()) label->SetText(text);
}

}  // namespace game
