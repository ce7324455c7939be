#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// A UTF-8 string as code points, each with the byte offset where it starts (plus one final
// offset, the string's length), so code point ranges map back to byte ranges.
struct DecodedUtf8 {
  std::u32string codePoints;
  std::vector<std::size_t> byteOffsets;
};

// Malformed bytes decode as U+FFFD, one per byte, so every input yields something to draw.
DecodedUtf8 DecodeUtf8(std::string_view text);

}  // namespace engine::detail
