/*
 * Lays out and draws text in several scripts and checks the outcome through line geometry, piece
 * order and pixels. Layout splits a string into lines of pieces, each with one face and one
 * direction, and Render turns a text or a finished layout into an image. The renderer tests share
 * one renderer for the whole suite, so whatever it remembers carries over from test to test. The
 * font library tests need no renderer: they parse small JSON configurations and check the error
 * text.
 */
#include "engine/text/text_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/text/cached_text.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

class TextRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // Ownership leaves the smart pointer here, because the static member is a plain pointer.
    // TearDownTestSuite deletes it.
    renderer_ = TextRenderer::Create(error).release();
    ASSERT_NE(renderer_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
  }
  // A failed creation does not by itself stop the tests from running. A fatal failure here skips
  // the test body, which would otherwise dereference null.
  void SetUp() override { ASSERT_NE(renderer_, nullptr); }

  // Joins the pieces in screen order, left to right. For a right-to-left line that is not the
  // reading order.
  static std::string LineText(const TextLine& line) {
    std::string out;
    for (const TextPiece& piece : line.pieces)
      out += piece.text;
    return out;
  }

  static TextRenderer* renderer_;
};

TextRenderer* TextRendererTest::renderer_ = nullptr;

TEST_F(TextRendererTest, EveryLocaleDrawsItsSampleWithoutMissingGlyphs) {
  std::string error;
  const auto locales = Localization::Load(
      std::string(GATEHOLD_SOURCE_DIR "/") + std::string(Localization::kTablePath), error);
  ASSERT_NE(locales, nullptr) << error;
  // Locales whose script needs a particular face. A locale absent from this list is still checked
  // for missing glyphs, but not for its face.
  const std::vector<std::pair<std::string, std::string>> ownFace = {
      {"fa", "arabic"},     {"ar", "arabic"}, {"ja", "japanese"},
      {"zh-CN", "chinese"}, {"en", "latin"},  {"ru", "latin"}};
  for (const LocaleInfo& locale : locales->availableLocales()) {
    ASSERT_TRUE(locales->SelectLocale(locale.code));
    TextStyle style;
    style.locale = locale.code;
    const std::string sample = locales->Lookup("GALLERY_SAMPLE") + " " + locale.nativeName;
    const TextLayout layout = renderer_->Layout(sample, style);
    EXPECT_EQ(layout.missingGlyphs, 0) << locale.code;
    // The style sets no width, so nothing wraps and the sample must stay on one line.
    ASSERT_EQ(layout.lines.size(), 1u) << locale.code;
    EXPECT_GT(layout.width, 0);
    for (const auto& [code, face] : ownFace) {
      if (code != locale.code) continue;
      // One matching piece is enough, since a sample may mix scripts and so draw on several faces.
      bool used = false;
      for (const TextPiece& piece : layout.lines[0].pieces)
        used = used || piece.face == face;
      EXPECT_TRUE(used) << code << " should be drawn with " << face;
    }
  }
}

TEST_F(TextRendererTest, PersianLineRunsRightToLeftWithDigitsAndLatinInOrder) {
  TextStyle style;
  style.locale = "fa";
  const TextLayout layout = renderer_->Layout("قیمت 25 سکه Gatehold", style);
  ASSERT_EQ(layout.lines.size(), 1u);
  std::vector<std::string> texts;
  int x = 0;
  for (const TextPiece& piece : layout.lines[0].pieces) {
    texts.push_back(piece.text);
    // Pieces abut: each begins where the one before it ended, starting at 0, with no gap or
    // overlap.
    EXPECT_EQ(piece.x, x) << piece.text;
    x += piece.width;
  }
  // Screen order, left to right: the Latin word (last in reading order), then the Persian
  // words with the number between them; each piece keeps its logical order.
  EXPECT_EQ(texts, (std::vector<std::string>{"Gatehold", " سکه ", "25", "قیمت "}));
  EXPECT_FALSE(layout.lines[0].pieces[0].rightToLeft);
  EXPECT_EQ(layout.lines[0].pieces[0].face, "latin");
  EXPECT_TRUE(layout.lines[0].pieces[1].rightToLeft);
  EXPECT_EQ(layout.lines[0].pieces[1].script, "Arab");
  // Digits run left to right even inside Persian text, so the number reads 25 and not 52.
  EXPECT_FALSE(layout.lines[0].pieces[2].rightToLeft);
}

TEST_F(TextRendererTest, ArabicLettersJoin) {
  // Joined letters take their narrow connected forms: the word is narrower than its letters
  // set one by one in their isolated forms.
  TextStyle style;
  style.locale = "ar";
  // Both measurements use the same style, so the joining of the letters is what makes the
  // difference.
  const int word = renderer_->Layout("سلام", style).width;
  int isolated = 0;
  for (const char* letter : {"س", "ل", "ا", "م"})
    isolated += renderer_->Layout(letter, style).width;
  EXPECT_LT(word, isolated);
}

TEST_F(TextRendererTest, WrapsToTheWidthWithoutLosingWords) {
  struct WrapCase {
    std::string locale;
    std::string text;
  };
  const std::vector<WrapCase> cases = {
      {"en", "The quick brown fox jumps over the lazy dog and keeps running far away"},
      {"fa", "این یک جملهٔ بلند فارسی است که باید در چند خط شکسته شود تا جا بگیرد"},
      {"ja", "これは数字と言葉を含む長い日本語の文で、いくつかの行に折り返されます。"},
  };
  for (const WrapCase& c : cases) {
    TextStyle style;
    style.locale = c.locale;
    style.width = 260;
    const TextLayout layout = renderer_->Layout(c.text, style);
    EXPECT_GT(layout.lines.size(), 1u) << c.locale;
    // The layout reports the width of the box, not that of its longest line. The lines themselves
    // may be shorter.
    EXPECT_EQ(layout.width, 260);
    EXPECT_EQ(layout.height, static_cast<int>(layout.lines.size()) * layout.lineHeight);
    std::string joined;
    for (const TextLine& line : layout.lines) {
      EXPECT_LE(line.width, 260) << c.locale << ": " << LineText(line);
      // Each line's pieces, put back in logical order, are a stretch of the text.
      std::string text = LineText(line);
      // This text is right-to-left throughout, so walking the pieces backwards restores the
      // reading order. A line that mixed in several Latin words would need more than a plain
      // reversal.
      if (c.locale == "fa") {
        std::string logical;
        for (auto it = line.pieces.rbegin(); it != line.pieces.rend(); ++it)
          logical += it->text;
        text = logical;
      }
      // The space at a line break belongs to neither line, so it is put back before comparing.
      // Japanese breaks between characters and loses nothing.
      if (!joined.empty() && c.locale != "ja") joined += ' ';
      joined += text;
    }
    EXPECT_EQ(joined, c.text) << c.locale;
  }
}

TEST_F(TextRendererTest, AlignsLinesInTheBox) {
  TextStyle style;
  style.width = 400;
  style.height = 200;
  style.color = Color::White();
  // Captures the style by reference and changes it, so after the last call it still holds right
  // and bottom, as the Render call below needs.
  const auto place = [&](HorizontalAlign horizontal, VerticalAlign vertical) {
    style.horizontalAlign = horizontal;
    style.verticalAlign = vertical;
    return renderer_->Layout("Hi", style);
  };
  const TextLayout left = place(HorizontalAlign::Left, VerticalAlign::Top);
  // Taken from the layout itself, so the expected positions hold whatever the font's metrics are.
  const int width = left.lines[0].width;
  const int block = left.lineHeight;
  EXPECT_EQ(left.lines[0].x, 0);
  EXPECT_EQ(left.lines[0].y, 0);
  const TextLayout centre = place(HorizontalAlign::Center, VerticalAlign::Middle);
  EXPECT_EQ(centre.lines[0].x, (400 - width) / 2);
  EXPECT_EQ(centre.lines[0].y, (200 - block) / 2);
  const TextLayout right = place(HorizontalAlign::Right, VerticalAlign::Bottom);
  EXPECT_EQ(right.lines[0].x + width, 400);
  EXPECT_EQ(right.lines[0].y + block, 200);

  // The ink follows the layout: right-aligned text leaves the left half empty.
  const TextImage image = renderer_->Render(right, style);
  ASSERT_EQ(image.width(), 400);
  ASSERT_EQ(image.height(), 200);
  int leftInk = 0;
  int rightInk = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 400; ++x)
      (x < 200 ? leftInk : rightInk) += image.AlphaAt(x, y) > 0;
  }
  EXPECT_EQ(leftInk, 0);
  EXPECT_GT(rightInk, 0);
}

TEST_F(TextRendererTest, DrawsInTheStyleColourOnATransparentBackground) {
  TextStyle style;
  style.size = 40;
  style.color = {1.0f, 0.0f, 0.0f, 1.0f};
  const TextImage image = renderer_->Render("H", style);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(image.AlphaAt(0, 0), 0);
  bool solidRed = false;
  for (int y = 0; y < image.height() && !solidRed; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Rows are found through the pitch, which need not equal width * 4. A pixel is four bytes:
      // red, green, blue, alpha.
      const std::uint8_t* p = image.pixels() + y * image.pitch() + x * 4;
      // Only a fully opaque pixel is judged, because the smoothed edges of a glyph are partly
      // transparent. The first one found ends both loops.
      if (p[3] == 255) {
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[1], 0);
        EXPECT_EQ(p[2], 0);
        solidRed = true;
        break;
      }
    }
  }
  // Without this, an image with no opaque pixel would skip the colour checks and pass.
  EXPECT_TRUE(solidRed);
}

TEST_F(TextRendererTest, AutoSizeTakesTheLargestSizeThatFits) {
  TextStyle style;
  style.width = 300;
  style.height = 80;
  style.autoSize = true;
  style.minSize = 8;
  style.maxSize = 60;
  const std::string text = "A rather long label that has to shrink to fit its box";
  const TextLayout fitted = renderer_->Layout(text, style);
  // Strictly between the limits, so the size comes from fitting the text and not from hitting
  // either bound.
  ASSERT_GT(fitted.size, style.minSize);
  ASSERT_LT(fitted.size, style.maxSize);
  const auto blockOf = [](const TextLayout& layout) {
    return static_cast<int>(layout.lines.size()) * layout.lineHeight;
  };
  EXPECT_LE(blockOf(fitted), 80);
  TextStyle bigger = style;
  bigger.autoSize = false;
  // One size up must overflow the 80 pixel box, which proves the chosen size is the largest and
  // not merely one that fits. Auto-sizing is off so that the size is used as given.
  bigger.size = fitted.size + 1;
  EXPECT_GT(blockOf(renderer_->Layout(text, bigger)), 80);

  // A short text grows to the largest size; one that never fits takes the smallest.
  style.height = 200;
  EXPECT_EQ(renderer_->Layout("Hi", style).size, 60);
  style.height = 5;
  // Even a single line is taller than 5 pixels at size 8, so the text overflows at the minimum
  // size rather than shrinking further.
  EXPECT_EQ(renderer_->Layout(text, style).size, 8);
}

// Faces are shared between sizes and weights: switching back and forth changes no result, and
// every language at every size and weight opens no more faces than the fonts have.
TEST_F(TextRendererTest, OneOpenFacePerFontFileFaceWhateverTheSizesAndWeights) {
  const std::vector<std::string> locales = {"en", "fa", "ja", "zh-CN", "ru"};
  // Mixes Latin, digits, Arabic script and two Chinese characters, so a single layout draws on
  // several faces.
  const std::string text = "Gate 12 \u062f\u0631\u0648\u0627\u0632\u0647 \u9580 \u95e8";
  const auto measure = [&](const std::string& locale, int size, bool bold) {
    TextStyle style;
    style.locale = locale;
    style.size = size;
    style.bold = bold;
    const TextLayout layout = renderer_->Layout(text, style);
    return std::make_pair(layout.width, layout.lineHeight);
  };
  // Measured before the sweep below, which makes 90 layouts: five locales, nine sizes from 8 to 64
  // and two weights.
  const auto first = measure("en", 20, false);
  const auto firstBold = measure("en", 20, true);
  for (const std::string& locale : locales) {
    for (int size = 8; size <= 64; size += 7) {
      measure(locale, size, false);
      measure(locale, size, true);
    }
  }
  // The sweep never uses size 20, so a shared face has to be set back to it. A size or weight left
  // over from the sweep would change these numbers.
  EXPECT_EQ(measure("en", 20, false), first);
  EXPECT_EQ(measure("en", 20, true), firstBold);
  EXPECT_GT(firstBold.first, first.first) << "bold is wider";
  // latin, arabic, the two CJK faces of one collection, and the bold files that exist.
  EXPECT_LE(renderer_->fonts().openFaceCount(), 8u);
}

TEST_F(TextRendererTest, KeepsEmptyParagraphsAndEmptyTexts) {
  TextStyle style;
  EXPECT_TRUE(renderer_->Render("", style).empty());
  const TextLayout layout = renderer_->Layout("one\n\nthree", style);
  // The blank line between the two newlines is a line of its own: it has no pieces but takes full
  // height.
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_TRUE(layout.lines[1].pieces.empty());
  EXPECT_EQ(layout.height, 3 * layout.lineHeight);
  // Spacing scales the line height, rounded to whole pixels. It does not add lines.
  style.lineSpacing = 2.0f;
  EXPECT_EQ(renderer_->Layout("one\n\nthree", style).lineHeight,
            static_cast<int>(std::lround(layout.lineHeight * 2.0f)) / 1);
}

TEST_F(TextRendererTest, UnknownLocaleUsesTheDefaultFontsAndSaysSoOnce) {
  std::vector<std::string> lines;
  const Log::Sink previous =
      Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  TextStyle style;
  style.locale = "xx";
  EXPECT_EQ(renderer_->Layout("Hello", style).lines[0].pieces[0].face, "latin");
  renderer_->Layout("Hello", style);
  // Restored before the fatal assertion below, whose early return would otherwise leave the log
  // writing into a vector that no longer exists.
  Log::SetSink(previous);
  // The second layout adds no message. Since the renderer is shared, another test using "xx"
  // earlier could already have used up the only one.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"xx\""), std::string::npos);
}

TEST_F(TextRendererTest, CachedTextDrawsOnlyWhenContentOrStyleChanges) {
  CachedText label;
  TextStyle style;
  label.Update(*renderer_, "+25", style);
  // Same text and style, so the image is kept and the revision stays at 1.
  label.Update(*renderer_, "+25", style);
  EXPECT_EQ(label.revision(), 1u);
  EXPECT_FALSE(label.image().empty());
  style.color = Color::Black();
  label.Update(*renderer_, "+25", style);
  EXPECT_EQ(label.revision(), 2u);
  label.Update(*renderer_, "+30", style);
  EXPECT_EQ(label.revision(), 3u);
  // Forces the next update to draw although its text and style are unchanged.
  label.Invalidate();
  label.Update(*renderer_, "+30", style);
  EXPECT_EQ(label.revision(), 4u);
}

TEST(FontLibrary, MissingFontIsAnErrorNamingTheLocale) {
  const std::string config = R"({
    "searchPaths": ["/usr/share/fonts"],
    "faces": {
      "latin": {"regular": {"file": "NotoSans-Regular.ttf"}},
      "japanese": {"regular": {"file": "NoSuchFont-Regular.otf"}},
      "chinese": {"regular": {"file": "NotoSansCJK-Regular.ttc", "family": "No Such Family"}}
    },
    "defaultLocale": "en",
    "locales": {"en": ["latin"], "ja": ["japanese", "latin"], "zh-CN": ["chinese"]}
  })";
  std::string error;
  // One locale with a missing file fails the whole configuration, even though other locales are
  // listed beside it.
  EXPECT_EQ(FontLibrary::Parse(config, "fonts.json", error), nullptr);
  EXPECT_NE(error.find("locale \"ja\""), std::string::npos) << error;
  EXPECT_NE(error.find("NoSuchFont-Regular.otf"), std::string::npos) << error;

  // This configuration has no search paths of its own. They come from the extra argument, and the
  // error must name the directory searched.
  const std::vector<std::string> nowhere = {"/nonexistent"};
  EXPECT_EQ(
      FontLibrary::Parse(R"({"faces": {"latin": {"regular": {"file": "NotoSans-Regular.ttf"}}},
                                   "defaultLocale": "en", "locales": {"en": ["latin"]}})",
                         "fonts.json", error, &nowhere),
      nullptr);
  EXPECT_NE(error.find("locale \"en\""), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent"), std::string::npos) << error;

  // Here the file name is one thing and the family another: a collection holds several families,
  // and one it lacks is reported separately from a missing file.
  EXPECT_EQ(FontLibrary::Parse(R"({"searchPaths": ["/usr/share/fonts"],
      "faces": {"chinese": {"regular": {"file": "NotoSansCJK-Regular.ttc", "family": "Nope"}}},
      "defaultLocale": "zh-CN", "locales": {"zh-CN": ["chinese"]}})",
                               "fonts.json", error),
            nullptr);
  EXPECT_NE(error.find("locale \"zh-CN\""), std::string::npos) << error;
  EXPECT_NE(error.find("no family \"Nope\""), std::string::npos) << error;
}

TEST(FontLibrary, RejectsAChainNamingAnUnknownFace) {
  std::string error;
  EXPECT_EQ(FontLibrary::Parse(R"({"searchPaths": ["/usr/share/fonts"], "faces": {},
                                   "defaultLocale": "en", "locales": {"en": ["latin"]}})",
                               "fonts.json", error),
            nullptr);
  // The whole message is compared: the name passed to Parse, the JSON path of the chain, then the
  // face it names. With no faces defined, the result does not depend on the fonts installed.
  EXPECT_EQ(error, "fonts.json: /locales/en: \"latin\" is not a face of /faces");
}

}  // namespace
}  // namespace engine
