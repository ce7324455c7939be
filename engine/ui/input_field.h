#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A one-line text entry (the editor's map name). A click focuses it; while focused it takes
// typed text from the keyboard (letters, digits, space, "-"; Shift for capitals and "_"), Backspace
// erases the last character, Return ends the edit, and a press anywhere else ends it too. Its label
// shows the text with a caret while focused, or the placeholder label while the text is empty.
class InputField : public Selectable, public PointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  // Replaces the text (cut to the character limit) and raises onValueChanged when it changes.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // Characters (code points) allowed; 0 is no limit.
  std::size_t characterLimit() const { return limit_; }
  void SetCharacterLimit(std::size_t limit);
  Label* textLabel() const { return label_.get(); }
  void SetTextLabel(Label* label) { label_ = label; }
  Label* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Label* placeholder) { placeholder_ = placeholder; }

  bool focused() const { return focused_; }
  void Focus();
  // Ends the edit and raises onEndEdit with the text.
  void EndEdit();
  // Typed text (UTF-8) at the end, as a keyboard or an on-screen keyboard gives it.
  void Type(std::string_view typed);
  // Erases the last character (a whole code point).
  void Backspace();

  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string_view text, bool notify);
  void Refresh();

  std::string text_;
  std::size_t limit_ = 0;
  Ref<Label> label_;
  Ref<Label> placeholder_;
  bool focused_ = false;
  bool focusedThisFrame_ = false;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
