/*
 * Turns UTF-8 text into code points and records the byte where each begins, replacing whatever is
 * malformed and carrying on.
 */
#include "engine/text/utf8.h"

namespace engine::detail {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

DecodedUtf8 DecodeUtf8(std::string_view text) {
  DecodedUtf8 out;
  out.codePoints.reserve(text.size());
  out.byteOffsets.reserve(text.size() + 1);
  std::size_t i = 0;
  while (i < text.size()) {
    out.byteOffsets.push_back(i);
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      cp = lead & 0x07;
    }
    // The length test comes first, so a sequence cut off by the end of the text is refused before
    // the loop reads past it.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMinimum is indexed by sequence length: C0 80 claims two bytes but decodes to 0, below 0x80,
    // so it is refused.
    if (valid && (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
      valid = false;
    }
    // Only the lead byte is skipped, so E2 41 gives U+FFFD and then a normal A.
    if (!valid) {
      cp = kReplacement;
      length = 1;
    }
    out.codePoints.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  out.byteOffsets.push_back(text.size());
  return out;
}

}  // namespace engine::detail
