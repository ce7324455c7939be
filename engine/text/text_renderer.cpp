/*
 * Lays out styled text as lines of pieces and draws those into an image. Layout splits the text at
 * newlines, has a ParagraphSetter pick a font and script per code point, wraps by measured width
 * and aligns the lines; auto-sizing repeats this at several sizes. Render walks the finished
 * layout and shapes each piece with the direction and script it was measured with, so widths and
 * drawing agree. Fonts are shared and resized by each Chain call, so layout and drawing both fetch
 * the chain at their own size before using it.
 */
#include "engine/text/text_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/bidi_paragraph.h"
#include "engine/text/open_font.h"
#include "engine/text/text_surface.h"

namespace engine {

namespace {

enum class Script { Common, Latin, Cyrillic, Arabic, Han, Hiragana, Katakana };

Script ScriptOf(char32_t c) {
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented letters
  // but belong to no script.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
      (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) {
    return Script::Latin;
  }
  if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
  // Letters and marks only: the digits of these blocks are numbers to the shaper as well.
  if ((c >= 0x600 && c <= 0x6FF && !(c >= 0x660 && c <= 0x669) && !(c >= 0x6F0 && c <= 0x6F9)) ||
      (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
      (c >= 0xFE70 && c <= 0xFEFF)) {
    return Script::Arabic;
  }
  if (c >= 0x3040 && c <= 0x309F) return Script::Hiragana;
  if (c >= 0x30A0 && c <= 0x30FF) return Script::Katakana;
  if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF)) {
    return Script::Han;
  }
  // Digits, spaces, punctuation and whatever else matched no range are neutral; ParagraphSetter
  // gives them a neighbour's script.
  return Script::Common;
}

const char* ScriptTag(Script script) {
  switch (script) {
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Arabic:
      return "Arab";
    case Script::Han:
      return "Hani";
    case Script::Hiragana:
      return "Hira";
    case Script::Katakana:
      return "Kana";
    // Common does not reach this from a ParagraphSetter, whose last pass replaces it.
    case Script::Common:
    case Script::Latin:
      break;
  }
  return "Latn";
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t';
}

// Characters no font needs to draw: controls and the invisible bidi and joining marks.
bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// East Asian text breaks between any two characters, except before closing and after opening
// punctuation.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
bool NoBreakBefore(char32_t c) {
  return std::u32string_view(U"、。，．！？：；）」』】〕ー・…％").find(c) !=
         std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
  return std::u32string_view(U"（「『【〔").find(c) != std::u32string_view::npos;
}

struct Shaping {
  detail::OpenFont* font;
  const char* script;
  bool rightToLeft;
};

int TextWidth(const Shaping& shaping, const std::string& text) {
  if (text.empty()) return 0;
  // Direction and script are state kept on the shared font, so they are set before each
  // measurement; otherwise those of the previous piece would apply.
  TTF_SetFontDirection(shaping.font->font,
                       shaping.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(shaping.font->font, shaping.script);
  int width = 0;
  int height = 0;
  // Text that cannot be measured counts as zero wide, so layout goes on without it taking any
  // room.
  if (TTF_SizeUTF8(shaping.font->font, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

// One paragraph being set: per code point its font and script, and the line cuts.
class ParagraphSetter {
 public:
  ParagraphSetter(std::string_view text, const TextStyle& style,
                  const std::vector<detail::OpenFont*>& chain, int& missingGlyphs)
      : text_(text), bidi_(text, style.direction), chain_(chain) {
    const std::u32string& cps = bidi_.codePoints();
    font_.resize(cps.size(), 0);
    script_.resize(cps.size(), Script::Common);
    for (std::size_t i = 0; i < cps.size(); ++i) {
      const char32_t c = cps[i];
      script_[i] = ScriptOf(c);
      // Neutral characters stay in the font of what precedes them, so a space or a digit
      // does not split a run of one language.
      const bool neutral = script_[i] == Script::Common;
      if (neutral && i > 0 && Provides(font_[i - 1], c)) {
        font_[i] = font_[i - 1];
        continue;
      }
      // Fonts are tried in chain order, so the locale's own face wins and later ones fill gaps. A
      // neutral character also comes here when the font before it lacks the glyph.
      int chosen = -1;
      for (std::size_t f = 0; f < chain_.size() && chosen < 0; ++f) {
        if (Provides(static_cast<int>(f), c)) chosen = static_cast<int>(f);
      }
      // The counter belongs to the layout and adds up over its paragraphs. A character no font has
      // falls back to font 0.
      if (chosen < 0 && !IsInvisible(c)) ++missingGlyphs;
      font_[i] = std::max(chosen, 0);
    }
    // Neutrals take the script of the text around them (before, else after).
    Script last = Script::Common;
    for (Script& s : script_) {
      if (s == Script::Common)
        s = last;
      else
        last = s;
    }
    // This backward pass reaches the neutrals at the start, which had nothing before them: in "12
    // " followed by a Cyrillic word, the digits and the space become Cyrillic here. A paragraph of
    // neutrals alone becomes Latin.
    last = Script::Latin;
    for (std::size_t i = script_.size(); i-- > 0;) {
      if (script_[i] == Script::Common)
        script_[i] = last;
      else
        last = script_[i];
    }
  }

  const BidiParagraph& bidi() const { return bidi_; }
  std::size_t size() const { return bidi_.codePoints().size(); }

  // Positions where a line may end (before code point i), ascending, ending with size().
  std::vector<std::size_t> Breaks() const {
    const std::u32string& cps = bidi_.codePoints();
    std::vector<std::size_t> breaks;
    for (std::size_t i = 1; i < cps.size(); ++i) {
      const char32_t before = cps[i - 1];
      const char32_t after = cps[i];
      // No break falls before a space, so a row of spaces stays with the word it follows: "ab  cd"
      // can break at 4 and at its end, 6.
      if (IsSpace(after)) continue;
      const bool atSpace = IsSpace(before);
      // One East Asian neighbour is enough, so a line may also break between a Latin word and a
      // Han character.
      const bool cjk =
          (IsCjk(before) || IsCjk(after)) && !NoBreakBefore(after) && !NoBreakAfter(before);
      if (atSpace || cjk) breaks.push_back(i);
    }
    breaks.push_back(cps.size());
    return breaks;
  }

  // Stops at begin, so a line of nothing but spaces becomes empty rather than running into the
  // line before.
  std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
    while (end > begin && IsSpace(bidi_.codePoints()[end - 1]))
      --end;
    return end;
  }

  // The pieces of [begin, end) in screen order, positioned from x = 0.
  std::vector<TextPiece> Pieces(std::size_t begin, std::size_t end) const {
    std::vector<TextPiece> pieces;
    const auto& offsets = bidi_.byteOffsets();
    int x = 0;
    for (const BidiRun& run : bidi_.VisualRuns(begin, end)) {
      // Runs arrive as byte offsets, while fonts and scripts are stored per code point.
      const std::size_t first = CodePointAt(run.byteBegin);
      const std::size_t last = CodePointAt(run.byteEnd);
      std::vector<std::pair<std::size_t, std::size_t>> spans;
      for (std::size_t i = first; i < last;) {
        std::size_t j = i + 1;
        // A piece is shaped with one font and one script, so the run is split wherever either
        // changes.
        while (j < last && font_[j] == font_[i] && script_[j] == script_[i])
          ++j;
        spans.emplace_back(i, j);
        i = j;
      }
      // Spans were gathered in logical order, and the first of a right-to-left run sits furthest
      // right. Flipping them lets x grow from left to right; the text inside each piece stays
      // logical.
      if (run.rightToLeft()) std::reverse(spans.begin(), spans.end());
      for (const auto& [i, j] : spans) {
        TextPiece piece;
        piece.text = std::string(text_.substr(offsets[i], offsets[j] - offsets[i]));
        piece.rightToLeft = run.rightToLeft();
        piece.script = ScriptTag(script_[i]);
        piece.face = chain_[static_cast<std::size_t>(font_[i])]->face;
        piece.x = x;
        piece.width = TextWidth(ShapingOf(piece, font_[i]), piece.text);
        x += piece.width;
        pieces.push_back(std::move(piece));
      }
    }
    return pieces;
  }

  // Reorders and measures the whole range again, because its pieces depend on where the line ends.
  // Wrapping pays this for nearly every candidate break.
  int Width(std::size_t begin, std::size_t end) const {
    int width = 0;
    for (const TextPiece& piece : Pieces(begin, end))
      width += piece.width;
    return width;
  }

 private:
  bool Provides(int font, char32_t c) const {
    return TTF_GlyphIsProvided32(chain_[static_cast<std::size_t>(font)]->font, c) != 0;
  }
  // Expects a byte where a code point starts, or the text's length. For a one-byte then a two-byte
  // character the offsets are 0, 1, 3, so byte 3 gives 2, the end index.
  std::size_t CodePointAt(std::size_t byte) const {
    const auto& offsets = bidi_.byteOffsets();
    return static_cast<std::size_t>(std::lower_bound(offsets.begin(), offsets.end(), byte) -
                                    offsets.begin());
  }
  Shaping ShapingOf(const TextPiece& piece, int font) const {
    // Borrows the piece's script string, so the result must be used while the piece is alive and
    // unmoved.
    return {chain_[static_cast<std::size_t>(font)], piece.script.c_str(), piece.rightToLeft};
  }

  std::string_view text_;
  BidiParagraph bidi_;
  // Held by reference: the vector must outlive the setter, and its fonts must stay at this size
  // while widths are being measured.
  const std::vector<detail::OpenFont*>& chain_;
  // Index into chain_ for each code point.
  std::vector<int> font_;
  std::vector<Script> script_;
};

std::uint8_t ToByte(float channel) {
  // Adding a half before truncating rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Draws a glyph surface (ARGB8888, straight alpha) over the image with the "over" operator,
// alpha scaled by `opacity`; overlapping glyph edges blend instead of cutting each other.
void Composite(TextImage& image, const SDL_Surface& glyphs, int left, int top, float opacity) {
  std::uint8_t* dst = image.pixels();
  const auto* src = static_cast<const std::uint8_t*>(glyphs.pixels);
  for (int y = 0; y < glyphs.h; ++y) {
    const int dy = top + y;
    // Clipping by row here and by column below lets text larger than its box run past the edges
    // without writing outside the image.
    if (dy < 0 || dy >= image.height()) continue;
    const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * glyphs.pitch);
    for (int x = 0; x < glyphs.w; ++x) {
      const int dx = left + x;
      if (dx < 0 || dx >= image.width()) continue;
      const std::uint32_t p = row[x];
      const float sa = static_cast<float>(p >> 24) / 255.0f * opacity;
      // Besides saving work, this keeps outA above zero for the division below.
      if (sa <= 0.0f) continue;
      std::uint8_t* d = dst + dy * image.pitch() + dx * 4;
      const float da = static_cast<float>(d[3]) / 255.0f;
      const float outA = sa + da * (1.0f - sa);
      const float sc[3] = {static_cast<float>((p >> 16) & 0xFF),
                           static_cast<float>((p >> 8) & 0xFF), static_cast<float>(p & 0xFF)};
      for (int c = 0; c < 3; ++c) {
        // Dividing by outA returns to straight alpha. Over an empty pixel da is 0 and the glyph's
        // colour comes through undiluted; white at sa 0.5 over opaque black gives 127.5, stored as
        // 128.
        const float value = (sc[c] * sa + static_cast<float>(d[c]) * da * (1.0f - sa)) / outA;
        d[c] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
      }
      d[3] = static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f));
    }
  }
}

}  // namespace

TextRenderer::TextRenderer(std::unique_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

std::unique_ptr<TextRenderer> TextRenderer::Create(std::string& error) {
  auto fonts = FontLibrary::Load(
      std::string(GATEHOLD_SOURCE_DIR "/") + std::string(FontLibrary::kConfigPath), error);
  if (!fonts) return nullptr;
  return std::make_unique<TextRenderer>(std::move(fonts));
}

TextLayout TextRenderer::LayoutAtSize(std::string_view text, const TextStyle& style, int size) {
  TextLayout layout;
  layout.size = size;
  const std::vector<detail::OpenFont*> chain = fonts_->Chain(style.locale, style.bold, size);
  // With no font open the layout keeps width and height 0, which Render turns into an empty image.
  if (chain.empty()) return layout;
  // The first face sets the ascent and line height for every line, even one drawn wholly in a
  // later face.
  layout.ascent = chain[0]->ascent;
  layout.lineHeight =
      std::max(1, static_cast<int>(std::lround(chain[0]->lineSkip * style.lineSpacing)));
  const int wrapWidth = style.wrap && style.width > 0 ? style.width : INT_MAX;

  int widest = 0;
  std::size_t start = 0;
  // The <= gives empty text one empty line, and "a\n" two. Moving start past the end of the text
  // is what ends the loop.
  while (start <= text.size()) {
    std::size_t newline = text.find('\n', start);
    if (newline == std::string_view::npos) newline = text.size();
    std::string_view paragraph = text.substr(start, newline - start);
    // Drops the carriage return of a Windows line ending, which would otherwise be set as a
    // character.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    ParagraphSetter setter(paragraph, style, chain, layout.missingGlyphs);

    const auto emit = [&](std::size_t begin, std::size_t end) {
      TextLine line;
      // Trailing spaces are cut before measuring, so they do not shift centred or right-aligned
      // lines.
      line.pieces = setter.Pieces(begin, setter.TrimEnd(begin, end));
      for (const TextPiece& piece : line.pieces)
        line.width += piece.width;
      widest = std::max(widest, line.width);
      layout.lines.push_back(std::move(line));
    };
    if (wrapWidth == INT_MAX || setter.size() == 0) {
      emit(0, setter.size());
    } else {
      // Greedy: each line takes as many break-separated pieces as fit; a piece wider than
      // the box stands alone on its line.
      const std::vector<std::size_t> breaks = setter.Breaks();
      std::size_t lineStart = 0;
      std::size_t fit = 0;
      for (std::size_t k = 0; k < breaks.size();) {
        const std::size_t candidate = breaks[k];
        // The first piece of a line is taken unmeasured, which guarantees progress. With breaks 4,
        // 8, 11 and room up to 8, fit goes to 4, then 8; 11 is too wide, so [0, 8) is emitted. k
        // has not moved, so 11 is tried again and opens the next line.
        if (fit == lineStart ||
            setter.Width(lineStart, setter.TrimEnd(lineStart, candidate)) <= wrapWidth) {
          fit = candidate;
          ++k;
          continue;
        }
        emit(lineStart, fit);
        lineStart = fit;
      }
      // The loop emits a line when the next piece overflows it, so the last line is still pending
      // here.
      emit(lineStart, fit);
    }
    start = newline + 1;
  }

  layout.width = style.width > 0 ? style.width : widest;
  const int block = static_cast<int>(layout.lines.size()) * layout.lineHeight;
  layout.height = style.height > 0 ? style.height : block;
  int top = 0;
  // Three lines of 20 in a height of 100 start at 20. In a height of 40 they start at -10, and the
  // overflow is cut at both edges when drawn.
  if (style.verticalAlign == VerticalAlign::Middle) top = (layout.height - block) / 2;
  if (style.verticalAlign == VerticalAlign::Bottom) top = layout.height - block;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    TextLine& line = layout.lines[i];
    line.y = top + static_cast<int>(i) * layout.lineHeight;
    if (style.horizontalAlign == HorizontalAlign::Center) line.x = (layout.width - line.width) / 2;
    if (style.horizontalAlign == HorizontalAlign::Right) line.x = layout.width - line.width;
  }
  return layout;
}

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style) {
  // Auto-sizing needs a box width to fit into; without one the style's size is used as given, but
  // at least 1.
  if (!style.autoSize || style.width <= 0)
    return LayoutAtSize(text, style, std::max(1, style.size));
  // The largest size in [minSize, maxSize] whose layout fits the box; the smallest when
  // none does. Fitting only shrinks as the size grows, so a binary search finds it.
  const auto fits = [&](const TextLayout& layout) {
    // Measured from the lines because layout.width is the box's own width here.
    int widest = 0;
    for (const TextLine& line : layout.lines)
      widest = std::max(widest, line.width);
    const int block = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    return widest <= style.width && (style.height <= 0 || block <= style.height);
  };
  // Reversed limits collapse to the smaller one: a minimum of 40 with a maximum of 20 tries just
  // 20.
  int low = std::max(1, std::min(style.minSize, style.maxSize));
  int high = std::max(low, style.maxSize);
  TextLayout best = LayoutAtSize(text, style, low);
  if (!fits(best)) return best;
  while (low < high) {
    // Rounds up so that low moves whenever the attempt fits; rounding down would try 10 forever
    // between 10 and 11. If 14 is the largest fit in 10 to 20, the tries are 15, 12, 13, 14. best
    // is the layout at low throughout.
    const int middle = low + (high - low + 1) / 2;
    TextLayout attempt = LayoutAtSize(text, style, middle);
    if (fits(attempt)) {
      low = middle;
      best = std::move(attempt);
    } else {
      high = middle - 1;
    }
  }
  return best;
}

TextImage TextRenderer::Render(std::string_view text, const TextStyle& style) {
  return Render(Layout(text, style), style);
}

TextImage TextRenderer::Render(const TextLayout& layout, const TextStyle& style) {
  TextImage image(layout.width, layout.height);
  if (image.empty()) return image;
  // Sets the fonts back to the layout's size, as auto-sizing may have tried another size last.
  const std::vector<detail::OpenFont*> chain = fonts_->Chain(style.locale, style.bold, layout.size);
  // Opaque on purpose: the style's alpha goes to Composite as opacity and would otherwise count
  // twice.
  const SDL_Color colour{ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), 255};
  for (const TextLine& line : layout.lines) {
    for (const TextPiece& piece : line.pieces) {
      // Pieces name their face, so one laid out with a face this style's chain lacks is skipped.
      const auto font = std::find_if(chain.begin(), chain.end(),
                                     [&](detail::OpenFont* f) { return f->face == piece.face; });
      if (font == chain.end() || piece.text.empty()) continue;
      TTF_SetFontDirection((*font)->font,
                           piece.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      TTF_SetFontScriptName((*font)->font, piece.script.c_str());
      // Drawn on a surface of its own, then pasted so the baselines meet: with a layout ascent of
      // 20 and a font ascent of 24, it goes 4 pixels above the line's top.
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended((*font)->font, piece.text.c_str(), colour);
      if (glyphs == nullptr) continue;
      // Fonts of one line share its baseline.
      Composite(image, *glyphs, line.x + piece.x, line.y + layout.ascent - (*font)->ascent,
                std::clamp(style.color.a, 0.0f, 1.0f));
      SDL_FreeSurface(glyphs);
    }
  }
  return image;
}

}  // namespace engine
