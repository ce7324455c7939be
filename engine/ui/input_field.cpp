/*
 * Keeps an edited string and its focus state, and pushes both to the labels through Refresh.
 * Typing, erasing and a new limit all pass through Set, the one place that cuts the text and
 * raises the change event. Update reads the frame's input: it first checks for a press outside the
 * field, then feeds the key presses to Type, Backspace or EndEdit. Type and Backspace do nothing
 * without focus.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx, so the other bytes
// each start one.
bool ContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length of the longest prefix of `text` holding at most `limit` code points.
std::size_t PrefixOfCodePoints(std::string_view text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only starting bytes count, so the cut falls between characters: with limit 1, a two-byte
    // letter followed by "1" is cut at index 2.
    if (ContinuationByte(text[i])) continue;
    if (count == limit) return i;
    ++count;
  }
  return text.size();
}

}  // namespace

void InputField::SetText(std::string_view text) {
  Set(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  Set(text, false);
}

void InputField::SetCharacterLimit(std::size_t limit) {
  limit_ = limit;
  Set(text_, true);
}

void InputField::Set(std::string_view text, bool notify) {
  if (limit_ > 0) text = text.substr(0, PrefixOfCodePoints(text, limit_));
  // Compared before the assignment and after the cut, so typing into a full field raises no event.
  // The labels are refreshed before listeners run, so listeners find them up to date.
  const bool changed = text != text_;
  text_.assign(text);
  Refresh();
  if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::Focus() {
  if (!IsInteractable()) return;
  focused_ = true;
  // The click that focused it must not count as a press elsewhere.
  focusedThisFrame_ = true;
  Refresh();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls EndEdit again returns at once.
  focused_ = false;
  Refresh();
  onEndEdit_.Invoke(text_);
}

void InputField::Type(std::string_view typed) {
  if (!focused_ || typed.empty()) return;
  SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  std::size_t end = text_.size() - 1;
  // Steps back over the trailing bytes to the character's first byte: "a" plus a two-byte letter
  // goes from index 2 to 1, which leaves "a".
  while (end > 0 && ContinuationByte(text_[end]))
    --end;
  SetText(std::string_view(text_).substr(0, end));
}

void InputField::OnPointerClick(PointerEvent&) {
  Focus();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Focus is dropped directly, without EndEdit, so disabling the field raises no onEndEdit.
  focused_ = false;
  Refresh();
}

void InputField::Refresh() {
  if (Label* label = label_.get()) label->SetText(focused_ ? text_ + "|" : text_);
  if (Label* placeholder = placeholder_.get()) {
    placeholder->gameObject().SetActive(text_.empty() && !focused_);
  }
}

void InputField::Update() {
  const bool justFocused = focusedThisFrame_;
  focusedThisFrame_ = false;
  if (!focused_) return;
  const Input* input = world().GetSystem<Input>();
  if (input == nullptr) return;
  if (input->pointerDown() && !justFocused) {
    // A press outside the field ends the edit.
    const UiSystem* ui = world().GetSystem<UiSystem>();
    const GameObject* hit = ui != nullptr ? ui->Raycast(input->pointerPosition()) : nullptr;
    if (hit == nullptr || !hit->transform().IsChildOf(transform())) {
      EndEdit();
      return;
    }
  }
  // Key by key in the order pressed, each with the Shift of its own moment: keys that come
  // within one frame keep their order and their case.
  for (const KeyPress& press : input->keyPresses()) {
    const int key = static_cast<int>(press.key);
    if (press.key >= Key::A && press.key <= Key::Z) {
      // Relies on the letter keys being consecutive: Key::C without Shift is 'a' + 2, which is
      // 'c'.
      Type(std::string(1, static_cast<char>((press.shift ? 'A' : 'a') + (key - int(Key::A)))));
    } else if (press.key >= Key::Num0 && press.key <= Key::Num9) {
      Type(std::string(1, static_cast<char>('0' + (key - int(Key::Num0)))));
    } else if (press.key == Key::Minus) {
      Type(press.shift ? "_" : "-");
    } else if (press.key == Key::Space) {
      Type(" ");
    } else if (press.key == Key::Backspace) {
      Backspace();
    } else if (press.key == Key::Return) {
      EndEdit();
      // Keys pressed after Return in the same frame are dropped.
      return;
    }
  }
}

}  // namespace engine
