/*
 * Drives a text field from key and pointer events through to its text, its label and its two
 * callbacks. The fixture builds a canvas with one field and its label, and records each reported
 * change and each finished edit in two lists. Tests queue input, step the world so that the field
 * sees it, then compare the text with the recorded lists. The last test calls the field directly
 * to check its limit and its focus rules.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// A field in the middle of the screen, driven through the input module.
class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    input = &world.AddSystem(std::make_unique<Input>());
    world.AddSystem(std::make_unique<UiSystem>()).SetScreenSize({1920, 1080});
    Canvas& canvas = Canvas::Create(world, "Canvas");
    RectTransform& rect = RectTransform::Create(world, "Name", &canvas.rectTransform());
    rect.SetSizeDelta({400, 80});
    rect.gameObject().AddComponent<UiImage>();
    field = &rect.gameObject().AddComponent<InputField>();
    RectTransform& text = RectTransform::Create(world, "Text", &rect);
    text.StretchToParent();
    label = &text.gameObject().AddComponent<Label>();
    field->SetTextLabel(label);
    field->onValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
  }

  // Takes two frames, one for the press and one for the release. A modifier pressed before the
  // call and released after it is therefore held for the whole keystroke.
  void Press(Key key) {
    input->KeyPressed(key);
    world.StepFrames(1);
    input->KeyReleased(key);
    world.StepFrames(1);
  }

  testing::TestWorld world;
  Input* input = nullptr;
  InputField* field = nullptr;
  Label* label = nullptr;
  // Must stay below the world: members are initialised in the order of declaration, and this one
  // takes the world.
  testing::UiDriver pointer{world};
  std::vector<std::string> changes;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsReturnEnds) {
  Press(Key::A);
  EXPECT_EQ(field->text(), "") << "keys do nothing before the field is focused";
  ASSERT_TRUE(pointer.Tap(field->gameObject()));
  EXPECT_TRUE(field->focused());
  input->KeyPressed(Key::LeftShift);
  Press(Key::M);
  input->KeyReleased(Key::LeftShift);
  Press(Key::A);
  Press(Key::P);
  // This character is typed only to be erased by the next key.
  Press(Key::Num2);
  Press(Key::Backspace);
  EXPECT_EQ(field->text(), "Map");
  // The caret is drawn by the label while the field has focus; it is not part of the field's own
  // text.
  EXPECT_EQ(label->text(), "Map|");
  Press(Key::Return);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(label->text(), "Map");
  // The erase reports a change too, so "Map" appears twice. Return adds no change and only ends
  // the edit.
  EXPECT_EQ(changes, (std::vector<std::string>{"M", "Ma", "Map", "Map2", "Map"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Map"}));
}

TEST_F(InputFieldTest, MinusTypesADashAndWithShiftAnUnderscore) {
  ASSERT_TRUE(pointer.Tap(field->gameObject()));
  Press(Key::Minus);
  // A quick Shift+minus: both keys go down and up within one frame.
  input->KeyPressed(Key::LeftShift);
  input->KeyPressed(Key::Minus);
  input->KeyReleased(Key::Minus);
  input->KeyReleased(Key::LeftShift);
  // One step handles all four queued events, so Shift must be judged at the moment of the press:
  // by the end of the frame it is already up.
  world.StepFrames(1);
  EXPECT_EQ(field->text(), "-_");
  // Fast typing: several keys in one frame keep their order and their own Shift.
  for (Key key : {Key::M, Key::Y})
    input->KeyPressed(key);
  // Shift goes down after Y and up before B, so only A becomes a capital.
  input->KeyPressed(Key::LeftShift);
  input->KeyPressed(Key::A);
  input->KeyReleased(Key::LeftShift);
  input->KeyPressed(Key::B);
  for (Key key : {Key::M, Key::Y, Key::A, Key::B})
    input->KeyReleased(key);
  world.StepFrames(1);
  EXPECT_EQ(field->text(), "-_myAb");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
  ASSERT_TRUE(pointer.Tap(field->gameObject()));
  // A point near the screen's corner, well outside the field in the middle.
  pointer.Tap({10, 10});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, LimitCountsCodePointsAndBackspaceErasesWholeOnes) {
  field->SetCharacterLimit(3);
  field->Focus();
  // Four letters of two UTF-8 bytes each. The limit of 3 keeps three letters, that is six bytes;
  // counting bytes would cut the second letter in half.
  field->Type("نقشه");
  EXPECT_EQ(field->text(), "نقش");
  field->Backspace();
  EXPECT_EQ(field->text(), "نق");
  field->SetInteractable(false);
  // Ends the edit first, so that the check below shows a refused focus and not one left over from
  // before.
  field->EndEdit();
  field->Focus();
  EXPECT_FALSE(field->focused());
}

}  // namespace
}  // namespace engine
