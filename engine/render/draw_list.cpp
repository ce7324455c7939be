#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_store.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  if (channel <= 0.0f) return 0;
  if (channel >= 1.0f) return 255;
  return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

DrawList::DrawList() = default;
DrawList::~DrawList() = default;

void DrawList::BeginFrame(SpriteStore& sprites, const Camera* camera, int width, int height) {
  sprites_ = &sprites;
  camera_ = camera;
  width_ = width;
  height_ = height;
  if (camera != nullptr) {
    cameraCentre_ = camera->viewCentre();
    pixelsPerUnit_ = static_cast<float>(height) / (2.0f * camera->orthographicSize());
  }
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void DrawList::BeginItem(SortKey key, RenderSpace space) {
  key_ = key;
  space_ = space;
}

Vec2 DrawList::ToDevice(Vec2 position) const {
  if (space_ == RenderSpace::Overlay) return {position.x, static_cast<float>(height_) - position.y};
  const Vec2 offset = (position - cameraCentre_) * pixelsPerUnit_;
  return {width_ * 0.5f + offset.x, height_ * 0.5f - offset.y};
}

void DrawList::PushVertex(const DrawVertex& vertex) {
  const Vec2 at = ToDevice(vertex.position);
  detail::Vertex& out = vertices_.emplace_back();
  out.x = at.x;
  out.y = at.y;
  out.r = ToByte(vertex.color.r);
  out.g = ToByte(vertex.color.g);
  out.b = ToByte(vertex.color.b);
  out.a = ToByte(vertex.color.a);
  out.u = vertex.uv.x;
  out.v = vertex.uv.y;
}

bool DrawList::OffScreen(const detail::Vertex* vertices, std::size_t count) const {
  float minX = vertices[0].x, maxX = vertices[0].x, minY = vertices[0].y, maxY = vertices[0].y;
  for (std::size_t i = 1; i < count; ++i) {
    minX = std::min(minX, vertices[i].x);
    maxX = std::max(maxX, vertices[i].x);
    minY = std::min(minY, vertices[i].y);
    maxY = std::max(maxY, vertices[i].y);
  }
  return maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(width_) ||
         minY > static_cast<float>(height_);
}

namespace {

bool SameColour(const detail::Vertex& a, const detail::Vertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool DrawList::IsRect(const detail::Vertex* v) const {
  if (!SameColour(v[0], v[1]) || !SameColour(v[0], v[2]) || !SameColour(v[0], v[3])) return false;
  // Texture coordinates must run along the edges (u with bottom, v with side) ...
  if (v[0].v != v[1].v || v[3].v != v[2].v || v[0].u != v[3].u || v[1].u != v[2].u) return false;
  // ... and the corners form a rectangle: opposite edges equal, adjacent ones perpendicular.
  const float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y;
  const float bx = v[3].x - v[0].x, by = v[3].y - v[0].y;
  const float cx = v[2].x - v[3].x, cy = v[2].y - v[3].y;
  const float scale = std::abs(ax) + std::abs(ay) + std::abs(bx) + std::abs(by);
  const float tolerance = 1e-3f * scale;
  return std::abs(ax * bx + ay * by) <= tolerance * scale && std::abs(cx - ax) <= tolerance &&
         std::abs(cy - ay) <= tolerance;
}

bool DrawList::IsSolid(TextureId texture, const detail::Vertex* v) const {
  // Plain colour: no texture, or every corner on the atlas's white point.
  return !texture || (v[0].u == v[1].u && v[0].v == v[3].v && sprites_ != nullptr &&
                      sprites_->IsWhite(texture, v[0].u, v[0].v));
}

bool DrawList::IsUpright(const detail::Vertex* v) {
  return v[0].y == v[1].y && v[0].x == v[3].x;
}

bool DrawList::CopiesAsRects(const Command& command) const {
  // Quads as AddQuad and the interface give them: a fan 0 1 2, 0 2 3 from each first corner.
  if (command.vertexCount == 0 || command.vertexCount % 4 != 0 ||
      command.indexCount != command.vertexCount / 4 * 6) {
    return false;
  }
  const detail::Vertex* v = vertices_.data() + command.firstVertex;
  const int* index = indices_.data() + command.firstIndex;
  for (std::uint32_t quad = 0; quad < command.vertexCount / 4; ++quad, v += 4, index += 6) {
    const int base = static_cast<int>(quad * 4);
    for (std::size_t i = 0; i < kQuadIndices.size(); ++i) {
      if (index[i] != base + kQuadIndices[i]) return false;
    }
    if (!IsRect(v)) return false;
    // A plain colour is filled, which takes upright rectangles only.
    if (IsSolid(command.texture, v) && !IsUpright(v)) return false;
  }
  return true;
}

void DrawList::CopyRects(detail::RenderDevice& device, const Command& command) const {
  const detail::Vertex* v = vertices_.data() + command.firstVertex;
  for (std::uint32_t quad = 0; quad < command.vertexCount / 4; ++quad, v += 4) {
    if (IsSolid(command.texture, v)) {
      device.FillRect(std::min(v[0].x, v[2].x), std::min(v[0].y, v[2].y), std::max(v[0].x, v[2].x),
                      std::max(v[0].y, v[2].y), v[0]);
    } else {
      CopyRect(device, command.texture, v);
    }
  }
}

void DrawList::CopyRect(detail::RenderDevice& device, TextureId texture,
                        const detail::Vertex* v) const {
  const PixelRect size = device.TextureSize(texture);
  float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y;        // along the bottom edge
  const float bx = v[3].x - v[0].x, by = v[3].y - v[0].y;  // up the left edge
  bool flipX = v[0].u > v[1].u;
  bool flipY = v[3].v > v[0].v;  // the top's v is normally the smaller
  // Screen y points down, so an unmirrored quad turns clockwise from bottom to left edge.
  if (ax * by - ay * bx > 0.0f) {
    // Mirrored by a negative scale: the same picture as the unmirrored quad flipped.
    ax = -ax;
    ay = -ay;
    flipX = !flipX;
  }
  const float width = std::sqrt(ax * ax + ay * ay);
  const float height = std::sqrt(bx * bx + by * by);
  if (width < 0.5f || height < 0.5f) return;  // less than half a pixel: nothing shows
  const float degrees = std::atan2(ay, ax) / kDegreesToRadians;
  const float minU = std::min(v[0].u, v[1].u) * size.width;
  const float maxU = std::max(v[0].u, v[1].u) * size.width;
  const float minV = std::min(v[0].v, v[3].v) * size.height;
  const float maxV = std::max(v[0].v, v[3].v) * size.height;
  // The atlas regions are inset half a pixel for filtering; a blit takes whole pixels, at
  // least one (a stretched sliver of a sliced image may span less).
  const int x = static_cast<int>(std::floor(minU));
  const int y = static_cast<int>(std::floor(minV));
  const PixelRect source{x, y, std::max(1, static_cast<int>(std::ceil(maxU)) - x),
                         std::max(1, static_cast<int>(std::ceil(maxV)) - y)};
  const float centreX = (v[0].x + v[2].x) * 0.5f;
  const float centreY = (v[0].y + v[2].y) * 0.5f;
  // Opaque pixels at full alpha replace what is below: copied without blending, which is the
  // same picture and, stretched, many times faster.
  const bool opaque = v[0].a == 255 && sprites_ != nullptr && sprites_->IsOpaque(texture, source);
  device.CopyRect(texture, source, centreX, centreY, width, height, degrees, flipX, flipY, v[0],
                  opaque);
}

void DrawList::AddQuad(TextureId texture, const std::array<DrawVertex, 4>& corners) {
  AddMesh(texture, corners, kQuadIndices);
}

void DrawList::AddMesh(TextureId texture, std::span<const DrawVertex> vertices,
                       std::span<const int> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  if (space_ == RenderSpace::World && camera_ == nullptr) return;
  const std::size_t first = vertices_.size();
  for (const DrawVertex& vertex : vertices)
    PushVertex(vertex);
  // Whatever lies wholly outside the screen costs nothing further.
  if (OffScreen(vertices_.data() + first, vertices.size())) {
    vertices_.resize(first);
    return;
  }
  Command command;
  command.key = key_;
  command.space = space_;
  command.submission = static_cast<std::uint32_t>(commands_.size());
  command.texture = texture;
  command.firstVertex = static_cast<std::uint32_t>(first);
  command.vertexCount = static_cast<std::uint32_t>(vertices.size());
  command.firstIndex = static_cast<std::uint32_t>(indices_.size());
  command.indexCount = static_cast<std::uint32_t>(indices.size() - indices.size() % 3);
  for (std::size_t i = 0; i < command.indexCount; ++i) {
    const int index = indices[i];
    // An index outside the mesh would read another item's vertices: drop the whole mesh.
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
      vertices_.resize(first);
      indices_.resize(command.firstIndex);
      return;
    }
    indices_.push_back(index);
  }
  commands_.push_back(command);
}

int DrawList::Flush(detail::RenderDevice& device) {
  order_.resize(commands_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i)
    order_[i] = i;
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const Command& x = commands_[a];
    const Command& y = commands_[b];
    if (x.space != y.space) return x.space < y.space;
    if (x.key != y.key) return x.key < y.key;
    return x.submission < y.submission;
  });

  // Software output blits rectangles (sprites and the quads of sliced images, most of a frame)
  // one by one, fills those of plain colour, and rasterises the rest in batches; a GPU takes
  // every run of one texture as one batch.
  const bool blit = device.software();
  int batches = 0;
  std::size_t at = 0;
  while (at < order_.size()) {
    const TextureId texture = commands_[order_[at]].texture;
    batchVertices_.clear();
    batchIndices_.clear();
    for (; at < order_.size() && commands_[order_[at]].texture == texture; ++at) {
      const Command& command = commands_[order_[at]];
      if (blit && CopiesAsRects(command)) {
        if (!batchIndices_.empty()) DrawBatch(device, texture);
        CopyRects(device, command);
        continue;
      }
      const int base = static_cast<int>(batchVertices_.size());
      batchVertices_.insert(batchVertices_.end(), vertices_.begin() + command.firstVertex,
                            vertices_.begin() + command.firstVertex + command.vertexCount);
      for (std::uint32_t i = 0; i < command.indexCount; ++i) {
        batchIndices_.push_back(base + indices_[command.firstIndex + i]);
      }
    }
    DrawBatch(device, texture);
    ++batches;
  }
  return batches;
}

void DrawList::DrawBatch(detail::RenderDevice& device, TextureId texture) {
  device.DrawTriangles(texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
  batchVertices_.clear();
  batchIndices_.clear();
}

}  // namespace engine
