/*
 * Redraws a label when its text or style differs or it was invalidated, and counts each redraw in
 * the revision.
 */
#include "engine/text/cached_text.h"

#include "engine/text/text_renderer.h"

namespace engine {

const TextImage& CachedText::Update(TextRenderer& renderer, std::string_view text,
                                    const TextStyle& style) {
  if (valid_ && text == text_ && style == style_) return image_;
  text_.assign(text);
  style_ = style;
  image_ = renderer.Render(text_, style_);
  valid_ = true;
  ++revision_;
  return image_;
}

}  // namespace engine
