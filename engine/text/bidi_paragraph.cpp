/*
 * Decodes a paragraph to code points, has FriBidi give each an embedding level, and later cuts
 * ranges of it into runs ordered for the screen. The constructor resolves the levels once;
 * VisualRuns works on its own copy, so one paragraph can be cut into lines repeatedly. Indexes are
 * code points throughout, and the finished runs are translated to byte offsets at the end.
 */
#include "engine/text/bidi_paragraph.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/utf8.h"

namespace engine {

BidiParagraph::BidiParagraph(std::string_view utf8, TextDirection direction) {
  detail::DecodedUtf8 decoded = detail::DecodeUtf8(utf8);
  codePoints_ = std::move(decoded.codePoints);
  byteOffsets_ = std::move(decoded.byteOffsets);

  const auto length = static_cast<FriBidiStrIndex>(codePoints_.size());
  std::vector<FriBidiChar> chars(codePoints_.begin(), codePoints_.end());
  std::vector<FriBidiCharType> types(codePoints_.size());
  std::vector<FriBidiBracketType> brackets(codePoints_.size());
  std::vector<FriBidiLevel> levels(codePoints_.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());

  FriBidiParType base = FRIBIDI_PAR_ON;
  if (direction == TextDirection::LeftToRight) base = FRIBIDI_PAR_LTR;
  if (direction == TextDirection::RightToLeft) base = FRIBIDI_PAR_RTL;
  if (length > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length,
                                                        &base, levels.data()) == 0) {
    // FriBidi only fails on allocation; show the text unreordered rather than not at all.
    std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    base = FRIBIDI_PAR_LTR;
  }
  // FriBidi writes the direction it settled on back into base. An empty paragraph skips that call,
  // so there an explicit right-to-left request is the one way to get true.
  rightToLeft_ = length > 0 ? FRIBIDI_IS_RTL(base) : direction == TextDirection::RightToLeft;
  levels_.assign(levels.begin(), levels.end());
  whitespace_.resize(codePoints_.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    whitespace_[i] = FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]);
  }
}

std::vector<BidiRun> BidiParagraph::VisualRuns(std::size_t begin, std::size_t end) const {
  end = std::min(end, codePoints_.size());
  if (begin >= end) return {};
  std::vector<std::uint8_t> levels(levels_.begin() + static_cast<std::ptrdiff_t>(begin),
                                   levels_.begin() + static_cast<std::ptrdiff_t>(end));
  const std::uint8_t paragraphLevel = rightToLeft_ ? 1 : 0;
  // Starts from the end of this line, not of the paragraph, so it has to be redone for every cut;
  // it stops at the first character that is not whitespace.
  for (std::size_t i = levels.size(); i-- > 0 && whitespace_[begin + i];) {
    levels[i] = paragraphLevel;
  }

  struct Span {
    std::size_t begin;
    std::size_t end;
    std::uint8_t level;
  };
  std::vector<Span> spans;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (spans.empty() || spans.back().level != levels[i]) {
      spans.push_back({begin + i, begin + i + 1, levels[i]});
    } else {
      spans.back().end = begin + i + 1;
    }
  }
  std::uint8_t highest = 0;
  std::uint8_t lowestOdd = 255;
  for (const Span& span : spans) {
    highest = std::max(highest, span.level);
    if (span.level & 1) lowestOdd = std::min(lowestOdd, span.level);
  }
  // Spans A0 B1 C2 D1: level 2 reverses C alone, then level 1 reverses B C D as a group, giving A
  // D C B. With no odd level, lowestOdd stays 255 and the order is left as it is.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (std::size_t i = 0; i < spans.size();) {
      if (spans[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < spans.size() && spans[j].level >= level)
        ++j;
      std::reverse(spans.begin() + static_cast<std::ptrdiff_t>(i),
                   spans.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  std::vector<BidiRun> runs;
  runs.reserve(spans.size());
  for (const Span& span : spans) {
    // A span ending at the last code point reads the extra final offset.
    runs.push_back({byteOffsets_[span.begin], byteOffsets_[span.end], span.level});
  }
  return runs;
}

}  // namespace engine
