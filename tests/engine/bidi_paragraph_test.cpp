#include "engine/text/bidi_paragraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct ScreenRun {
  std::string text;
  bool rightToLeft;
  bool operator==(const ScreenRun&) const = default;
};

void PrintTo(const ScreenRun& run, std::ostream* out) {
  *out << '"' << run.text << '"' << (run.rightToLeft ? " rtl" : " ltr");
}

struct BidiCase {
  std::string name;
  std::string text;
  TextDirection direction;
  std::vector<ScreenRun> visual;  // left to right on screen
  bool paragraphRightToLeft;
};

std::vector<ScreenRun> Visual(const std::string& text, const std::vector<BidiRun>& runs) {
  std::vector<ScreenRun> out;
  for (const BidiRun& run : runs) {
    out.push_back({text.substr(run.byteBegin, run.byteEnd - run.byteBegin), run.rightToLeft()});
  }
  return out;
}

constexpr auto kAuto = TextDirection::Auto;

// Each row: a logical line and its runs in screen order. A right-to-left run is listed in
// logical order; the shaper lays it out right to left.
const std::vector<BidiCase> kCases = {
    {"latin only", "Hello", kAuto, {{"Hello", false}}, false},
    {"persian only", "سلام دنیا", kAuto, {{"سلام دنیا", true}}, true},
    {"persian then number", "سلام 123", kAuto, {{"123", false}, {"سلام ", true}}, true},
    {"number inside persian",
     "قیمت 25 سکه",
     kAuto,
     {{" سکه", true}, {"25", false}, {"قیمت ", true}},
     true},
    {"latin word inside persian",
     "این Gatehold است",
     kAuto,
     {{" است", true}, {"Gatehold", false}, {"این ", true}},
     true},
    {"two latin words keep their order",
     "بازی Tower Defense خوب",
     kAuto,
     {{" خوب", true}, {"Tower Defense", false}, {"بازی ", true}},
     true},
    {"persian digits",
     "موج ۱۲ از ۳۰",
     kAuto,
     {{"۳۰", false}, {" از ", true}, {"۱۲", false}, {"موج ", true}},
     true},
    // After Arabic letters digits are Arabic numbers (rule W2), so the sign is not
    // pulled into the number and sits on its left.
    {"arabic with percent", "خصم 30%", kAuto, {{"%", true}, {"30", false}, {"خصم ", true}}, true},
    {"arabic digits",
     "الموجة ٣ من ١٠",
     kAuto,
     {{"١٠", false}, {" من ", true}, {"٣", false}, {"الموجة ", true}},
     true},
    {"persian word in english",
     "Hello سلام دنیا world",
     kAuto,
     {{"Hello ", false}, {"سلام دنیا", true}, {" world", false}},
     false},
    {"trailing space takes the paragraph level",
     "سلام ",
     TextDirection::LeftToRight,
     {{"سلام", true}, {" ", false}},
     false},
    {"forced right to left latin",
     "abc def",
     TextDirection::RightToLeft,
     {{"abc def", false}},
     true},
    {"no strong character falls back to left to right",
     "123 456",
     kAuto,
     {{"123 456", false}},
     false},
};

TEST(BidiParagraph, OrdersRunsOfMixedLinesForDisplay) {
  for (const BidiCase& c : kCases) {
    const BidiParagraph paragraph(c.text, c.direction);
    EXPECT_EQ(paragraph.rightToLeft(), c.paragraphRightToLeft) << c.name;
    EXPECT_EQ(Visual(c.text, paragraph.VisualRuns()), c.visual) << c.name;
  }
}

TEST(BidiParagraph, ReordersEachWrappedLineOnItsOwn) {
  // "سلام 123 دنیا" wrapped after "123 ": each line is reordered alone, and the space the
  // line ends with goes to the paragraph's side.
  const std::string text = "سلام 123 دنیا";
  const BidiParagraph paragraph(text, kAuto);
  EXPECT_EQ(Visual(text, paragraph.VisualRuns(0, 9)),
            (std::vector<ScreenRun>{{" ", true}, {"123", false}, {"سلام ", true}}));
  EXPECT_EQ(Visual(text, paragraph.VisualRuns(9, 13)), (std::vector<ScreenRun>{{"دنیا", true}}));
  EXPECT_TRUE(paragraph.VisualRuns(5, 5).empty());
}

TEST(BidiParagraph, SurvivesMalformedUtf8) {
  const std::string text = "ab\xFF\xC3";
  const BidiParagraph paragraph(text, kAuto);
  EXPECT_EQ(paragraph.codePoints(), (std::u32string{U'a', U'b', 0xFFFD, 0xFFFD}));
  ASSERT_EQ(paragraph.VisualRuns().size(), 1u);
  EXPECT_EQ(paragraph.VisualRuns()[0].byteEnd, text.size());
}

}  // namespace
}  // namespace engine
