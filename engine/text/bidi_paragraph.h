#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The paragraph direction a text asks for; Auto takes it from the first strong character
// (left to right when there is none).
enum class TextDirection { Auto, LeftToRight, RightToLeft };

// A stretch of one embedding level, as byte offsets into the paragraph's UTF-8 text.
struct BidiRun {
  std::size_t byteBegin = 0;
  std::size_t byteEnd = 0;
  int level = 0;
  bool rightToLeft() const { return (level & 1) != 0; }
  bool operator==(const BidiRun&) const = default;
};

// One paragraph (no line breaks inside) resolved by the Unicode bidirectional algorithm
// (FriBidi): an embedding level per code point. Lines cut from it are reordered for display
// with VisualRuns.
class BidiParagraph {
 public:
  BidiParagraph(std::string_view utf8, TextDirection direction);

  const std::u32string& codePoints() const { return codePoints_; }
  // byteOffsets()[i] is where code point i starts; one extra entry holds the text's length.
  const std::vector<std::size_t>& byteOffsets() const { return byteOffsets_; }
  const std::vector<std::uint8_t>& levels() const { return levels_; }
  bool rightToLeft() const { return rightToLeft_; }

  // The runs of code points [begin, end) in display order, left to right on screen: trailing
  // whitespace takes the paragraph's level (rule L1), then runs at odd levels read backwards
  // (rule L2). A right-to-left run is still given in logical order; the shaper draws it
  // right to left.
  std::vector<BidiRun> VisualRuns(std::size_t begin, std::size_t end) const;
  std::vector<BidiRun> VisualRuns() const { return VisualRuns(0, codePoints_.size()); }

 private:
  std::u32string codePoints_;
  std::vector<std::size_t> byteOffsets_;
  std::vector<std::uint8_t> levels_;
  std::vector<bool> whitespace_;
  bool rightToLeft_ = false;
};

}  // namespace engine
