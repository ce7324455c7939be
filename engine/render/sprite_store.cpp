#include "engine/render/sprite_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/parallel_for.h"
#include "engine/render/render_device.h"

namespace engine {

namespace {

constexpr int kWhiteSize = 4;

// The number at the start of an SVG length ("64", "64px", "64.5"); none for other units,
// which need a viewport to resolve.
std::optional<float> ParseLength(std::string_view text) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value <= 0.0f) return std::nullopt;
  const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // A whole attribute name: preceded by blank space and followed by '='.
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t after = at + name.size();
    while (after < tag.size() && std::isspace(static_cast<unsigned char>(tag[after])))
      ++after;
    if (startsWord && after < tag.size() && tag[after] == '=') {
      std::size_t open = after + 1;
      while (open < tag.size() && std::isspace(static_cast<unsigned char>(tag[open])))
        ++open;
      if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
      const std::size_t close = tag.find(tag[open], open + 1);
      if (close == std::string_view::npos) return std::nullopt;
      return tag.substr(open + 1, close - open - 1);
    }
    at += name.size();
  }
  return std::nullopt;
}

// The SVG's own size in its pixels: width and height, else the viewBox's size.
std::optional<Vec2> SvgSize(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, end - start);
  const auto width = Attribute(tag, "width");
  const auto height = Attribute(tag, "height");
  if (width && height) {
    const auto w = ParseLength(*width);
    const auto h = ParseLength(*height);
    if (w && h) return Vec2{*w, *h};
  }
  if (const auto box = Attribute(tag, "viewBox")) {
    std::string numbers(*box);
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    std::istringstream in(numbers);
    float x = 0, y = 0, w = 0, h = 0;
    if (in >> x >> y >> w >> h && w > 0 && h > 0) return Vec2{w, h};
  }
  return std::nullopt;
}

// Whether every pixel of a raster has full alpha.
bool Opaque(const SDL_Surface& raster) {
  const Uint32 alpha = raster.format->Amask;
  if (alpha == 0) return true;
  if (raster.format->BytesPerPixel != 4) return false;
  for (int y = 0; y < raster.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(raster.pixels) + static_cast<std::ptrdiff_t>(y) * raster.pitch);
    for (int x = 0; x < raster.w; ++x) {
      if ((row[x] & alpha) != alpha) return false;
    }
  }
  return true;
}

// Ids are paths under the sprite folder; refuse ones that would leave it.
bool SafeId(std::string_view id) {
  if (id.empty() || id.front() == '/' || id.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= id.size()) {
    const std::size_t slash = std::min(id.find('/', start), id.size());
    const std::string_view part = id.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace

SpriteStore::SpriteStore(detail::RenderDevice& device, std::string root)
    : device_(&device), root_(std::move(root)) {}

SpriteStore::~SpriteStore() {
  ClearPages();
}

void SpriteStore::ClearPages() {
  for (Page& page : pages_) {
    if (page.texture) device_->DestroyTexture(page.texture);
  }
  pages_.clear();
  opaqueAreas_.clear();
  whitePage_ = -1;
}

SpriteStore::Page& SpriteStore::NewPage(int width, int height, bool shared) const {
  // A released raster's slot is taken again: entries name pages by index.
  const auto released = std::find_if(pages_.begin(), pages_.end(),
                                     [](const Page& p) { return !p.shared && !p.texture; });
  Page fresh{{}, detail::AtlasPacker(width, height, kPadding), shared, frame_};
  Page& page = !shared && released != pages_.end() ? (*released = std::move(fresh))
                                                   : pages_.emplace_back(std::move(fresh));
  page.texture = device_->CreateBlankTexture(width, height);
  if (shared && whitePage_ < 0) {
    whitePage_ = static_cast<int>(pages_.size()) - 1;
    white_ = *page.packer.Insert(kWhiteSize, kWhiteSize);
    if (!page.texture) return page;
    SDL_Surface* white =
        SDL_CreateRGBSurfaceWithFormat(0, kWhiteSize, kWhiteSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (white == nullptr) {
      Log::Error("cannot create an atlas page's white area: {}", SDL_GetError());
      return page;
    }
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    device_->UpdateTexture(page.texture, white, &white_);
    SDL_FreeSurface(white);
  }
  return page;
}

Sprite SpriteStore::Load(std::string_view id, std::string* error) {
  if (const auto it = byId_.find(id); it != byId_.end()) return it->second;
  auto fail = [&](const std::string& message) {
    Log::Error("{}", message);
    if (error != nullptr) *error = message;
    return Sprite{};
  };
  if (!SafeId(id)) return fail(fmt::format("sprite '{}': not a valid sprite id", id));
  const std::string path = fmt::format("{}/{}.svg", root_, id);
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail(fmt::format("sprite '{}' not found: no file {}", id, path));
  std::ostringstream text;
  text << file.rdbuf();

  Entry entry;
  entry.id = std::string(id);
  entry.svg = text.str();
  std::string rasterError;
  if (!Measure(entry, &rasterError) || (!entry.waiting && !Rasterise(entry, &rasterError))) {
    return fail(fmt::format("sprite '{}' cannot be loaded from {}: {}", id, path, rasterError));
  }
  entries_.push_back(std::move(entry));
  const Sprite sprite{static_cast<std::uint32_t>(entries_.size())};
  byId_.emplace(std::string(id), sprite);
  return sprite;
}

bool SpriteStore::Preload(const std::vector<std::string>& ids) {
  // Rasterising is what costs; sizes come from the files, so read them first to order by height.
  std::vector<std::pair<float, std::string>> ordered;
  for (const std::string& id : ids) {
    float height = 0.0f;
    if (SafeId(id)) {
      std::ifstream file(fmt::format("{}/{}.svg", root_, id), std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      if (const auto size = SvgSize(text.str())) height = size->y;
    }
    ordered.emplace_back(height, id);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Sprite> sprites;
  DeferRasters();
  for (const auto& [height, id] : ordered) {
    sprites.push_back(Load(id));
    if (sprites.back()) Realised(sprites.back());
  }
  RasteriseDeferred();
  return std::all_of(sprites.begin(), sprites.end(),
                     [this](Sprite sprite) { return sprite && Realised(sprite)->rect.width > 0; });
}

bool SpriteStore::Measure(Entry& entry, std::string* error) const {
  Job job(entry);
  if (!Prepare(job, error)) return false;
  // A size only the rasteriser can tell means rasterising now.
  entry.waiting = job.size.has_value();
  return true;
}

PixelRect SpriteStore::RasterSize(Vec2 svgSize) const {
  float scale = rasterPixelsPerUnit_ / kSvgPixelsPerUnit;
  // A sprite that fits the largest raster at its own size but not at the screen's scale (a
  // field-wide background on a large screen) is rasterised to fit it and drawn stretched to its
  // world size; one that does not fit at its own size is a mistyped size, refused by the callers.
  const float page = static_cast<float>(kMaxRasterSize - kPadding - 1);
  if (svgSize.x > 0.0f && svgSize.y > 0.0f && svgSize.x <= page && svgSize.y <= page) {
    scale = std::min({scale, page / svgSize.x, page / svgSize.y});
  }
  return {0, 0, std::max(1, static_cast<int>(std::lround(svgSize.x * scale))),
          std::max(1, static_cast<int>(std::lround(svgSize.y * scale)))};
}

const SpriteStore::Entry* SpriteStore::Realised(Sprite sprite) const {
  if (!sprite || sprite.index > entries_.size()) return nullptr;
  Entry& entry = entries_[sprite.index - 1];
  if (entry.waiting && deferring_) {
    // Noted for the frame's batch; until then it has no pixels.
    if (!entry.deferred) {
      entry.deferred = true;
      deferred_.push_back(sprite.index - 1);
    }
  } else if (entry.waiting) {
    entry.waiting = false;
    std::string error;
    if (!Rasterise(entry, &error)) {
      Log::Error("sprite '{}' cannot be rasterised: {}", entry.id, error);
      entry.rect = {};
    }
  }
  return &entry;
}

bool SpriteStore::Rasterise(Entry& entry, std::string* error) const {
  Job job(entry);
  if (!Prepare(job, error)) return false;
  Render(job);
  return Finish(job, error);
}

bool SpriteStore::Prepare(Job& job, std::string* error) const {
  Entry& entry = *job.entry;
  // SDL_image's SVG parser leaks on text that is no SVG at all; such files stop here.
  if (entry.svg.find("<svg") == std::string::npos) {
    *error = "no <svg> element";
    return false;
  }
  const std::optional<Vec2> svgSize = SvgSize(entry.svg);
  if (!svgSize) return true;  // the loader's own size
  entry.worldSize = *svgSize / kSvgPixelsPerUnit;
  const PixelRect size = RasterSize(*svgSize);
  // Refused before rasterising: a mistyped size would otherwise cost a huge allocation.
  if (size.width + kPadding > kMaxRasterSize || size.height + kPadding > kMaxRasterSize) {
    *error = fmt::format("its raster of {}x{} pixels is larger than the largest of {} pixels",
                         size.width, size.height, kMaxRasterSize);
    return false;
  }
  job.size = size;
  return true;
}

void SpriteStore::Render(Job& job) {
  const std::string& svg = job.entry->svg;
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  job.raster = job.size ? IMG_LoadSizedSVG_RW(source, job.size->width, job.size->height)
                        : IMG_LoadSVG_RW(source);
  SDL_RWclose(source);
  // SDL keeps its last error per thread: read it on the thread that met it.
  if (job.raster == nullptr) job.error = IMG_GetError();
}

bool SpriteStore::Finish(Job& job, std::string* error) const {
  ++rasterCount_;
  SDL_Surface* raster = job.raster;
  if (raster == nullptr) {
    *error = job.error.empty() ? "not a readable SVG" : job.error;
    return false;
  }
  Entry& entry = *job.entry;
  if (!job.size) {
    // No size we can read: take the loader's own and count it as SVG pixels.
    entry.worldSize =
        Vec2{static_cast<float>(raster->w), static_cast<float>(raster->h)} / kSvgPixelsPerUnit;
  }
  const bool placed = Place(entry, raster);
  SDL_FreeSurface(raster);
  job.raster = nullptr;
  if (!placed)
    *error = fmt::format("its raster is larger than the largest of {} pixels", kMaxRasterSize);
  return placed;
}

void SpriteStore::DeferRasters() {
  deferring_ = true;
}

int SpriteStore::RasteriseDeferred() {
  deferring_ = false;
  const auto failed = [](Entry& entry, const std::string& error) {
    Log::Error("sprite '{}' cannot be rasterised: {}", entry.id, error);
    entry.rect = {};
  };
  std::vector<Job> jobs;
  jobs.reserve(deferred_.size());
  for (const std::size_t index : deferred_) {
    Entry& entry = entries_[index];
    entry.deferred = false;
    if (!entry.waiting) continue;  // rasterised meanwhile, outside a frame's list
    entry.waiting = false;
    std::string error;
    if (Job job(entry); Prepare(job, &error)) {
      jobs.push_back(std::move(job));
    } else {
      failed(entry, error);
    }
  }
  const int noted = static_cast<int>(deferred_.size());
  deferred_.clear();
  ParallelFor(jobs.size(), [&jobs](std::size_t i) { Render(jobs[i]); });
  // Placed in the order they were met, as they would have been one by one.
  for (Job& job : jobs) {
    std::string error;
    if (!Finish(job, &error)) failed(*job.entry, error);
  }
  return noted;
}

bool SpriteStore::Place(Entry& entry, SDL_Surface* raster) const {
  const int width = raster->w + kPadding;
  const int height = raster->h + kPadding;
  if (width > kMaxRasterSize || height > kMaxRasterSize) return false;
  std::optional<PixelRect> rect;
  int page = 0;
  if (width > kPageSize / 2 || height > kPageSize / 2) {
    Page& own = NewPage(width, height, false);
    page = static_cast<int>(&own - pages_.data());
    rect = own.packer.Insert(raster->w, raster->h);
  } else {
    for (; page < static_cast<int>(pages_.size()); ++page) {
      if (pages_[page].shared) rect = pages_[page].packer.Insert(raster->w, raster->h);
      if (rect) break;
    }
    if (!rect) {
      NewPage(kPageSize, kPageSize, true);
      page = static_cast<int>(pages_.size()) - 1;
      rect = pages_.back().packer.Insert(raster->w, raster->h);
    }
  }
  if (!rect) return false;
  Page& target = pages_[page];
  if (!target.texture) return false;
  const PixelRect area{rect->x, rect->y, raster->w, raster->h};
  device_->UpdateTexture(target.texture, raster, &area);
  entry.page = page;
  entry.rect = *rect;
  if (Opaque(*raster)) opaqueAreas_.push_back({target.texture, area});
  return true;
}

void SpriteStore::EndFrame() {
  ++frame_;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    Page& page = pages_[i];
    if (page.shared || !page.texture || frame_ - page.lastDrawn <= kIdleFrames) continue;
    device_->DestroyTexture(page.texture);
    // The texture's id will be reused: what was known of its pixels goes with it.
    std::erase_if(opaqueAreas_,
                  [&](const OpaqueArea& area) { return area.texture == page.texture; });
    page.texture = {};
    for (Entry& entry : entries_) {
      if (entry.page == static_cast<int>(i) && entry.rect.width > 0) {
        entry.waiting = true;
        entry.rect = {};
      }
    }
  }
}

int SpriteStore::pageCount() const {
  return static_cast<int>(
      std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture; }));
}

void SpriteStore::SetRasterPixelsPerUnit(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0.0f) || pixelsPerUnit == rasterPixelsPerUnit_) return;
  rasterPixelsPerUnit_ = pixelsPerUnit;
  ClearPages();
  for (Entry& entry : entries_) {
    entry.waiting = true;
    entry.rect = {};
  }
}

const std::string& SpriteStore::id(Sprite sprite) const {
  static const std::string kNone;
  return sprite && sprite.index <= entries_.size() ? entries_[sprite.index - 1].id : kNone;
}

Vec2 SpriteStore::size(Sprite sprite) const {
  return sprite && sprite.index <= entries_.size() ? entries_[sprite.index - 1].worldSize : Vec2{};
}

PixelRect SpriteStore::pixelRect(Sprite sprite) const {
  const Entry* entry = Realised(sprite);
  return entry != nullptr ? entry->rect : PixelRect{};
}

SpriteStore::Region SpriteStore::region(Sprite sprite) const {
  const Entry* realised = Realised(sprite);
  if (realised == nullptr) return {};
  const Entry& entry = *realised;
  if (entry.rect.width == 0 || entry.page >= static_cast<int>(pages_.size())) return {};
  Page& page = pages_[entry.page];
  if (!page.shared) page.lastDrawn = frame_;
  const float inverseWidth = 1.0f / static_cast<float>(page.packer.width());
  const float inverseHeight = 1.0f / static_cast<float>(page.packer.height());
  // Half a pixel in from the edge, so that linear filtering in the window never blends in the
  // transparent padding (which shows as seams between tiles).
  constexpr float kInset = 0.5f;
  return Region{page.texture, (entry.rect.x + kInset) * inverseWidth,
                (entry.rect.y + kInset) * inverseHeight,
                (entry.rect.x + entry.rect.width - kInset) * inverseWidth,
                (entry.rect.y + entry.rect.height - kInset) * inverseHeight};
}

SpriteStore::Region SpriteStore::white() const {
  if (whitePage_ < 0) NewPage(kPageSize, kPageSize, true);  // the first shared page holds it
  // The middle of the white square, so that filtering never reaches its transparent border.
  constexpr float kInverse = 1.0f / static_cast<float>(kPageSize);
  const float u = (white_.x + white_.width * 0.5f) * kInverse;
  const float v = (white_.y + white_.height * 0.5f) * kInverse;
  return Region{pages_[whitePage_].texture, u, v, u, v};
}

bool SpriteStore::IsWhite(TextureId texture, float u, float v) const {
  if (whitePage_ < 0) return false;
  const Region area = white();
  return texture == area.texture && u == area.u0 && v == area.v0;
}

bool SpriteStore::IsOpaque(TextureId texture, const PixelRect& area) const {
  return std::any_of(opaqueAreas_.begin(), opaqueAreas_.end(), [&](const OpaqueArea& opaque) {
    const PixelRect& r = opaque.rect;
    return opaque.texture == texture && area.x >= r.x && area.y >= r.y &&
           area.x + area.width <= r.x + r.width && area.y + area.height <= r.y + r.height;
  });
}

}  // namespace engine
