#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_types.h"

namespace engine {

class Camera;
class SpriteStore;

namespace detail {
class RenderDevice;
struct Vertex;
}  // namespace detail

// One corner of submitted geometry: a position in the submitting drawable's space (world
// units, or overlay pixels with the origin bottom-left), texture coordinates in 0..1 of the
// texture (v down, as images are stored) and a colour that multiplies the texture.
struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// The geometry of one frame. Drawables add textured quads and triangle meshes while the render
// system visits them; at the end the items are put in draw order (overlay after world, then
// sorting layer, order, creation order, then submission order) and runs that share a texture
// go to the device as one batch. Buffers are kept between frames, so a steady scene allocates
// nothing.
class DrawList {
 public:
  DrawList();
  ~DrawList();
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  // The sprite store, to resolve sprites into atlas regions while submitting.
  SpriteStore& sprites() const { return *sprites_; }
  // The camera world items are seen through for this frame (null: nothing in the world shows).
  const Camera* camera() const { return camera_; }
  // The output's size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // A quad of four corners, given counter-clockwise from bottom-left (any convex quad draws).
  void AddQuad(TextureId texture, const std::array<DrawVertex, 4>& corners);
  // Triangles: three indices into `vertices` each.
  void AddMesh(TextureId texture, std::span<const DrawVertex> vertices,
               std::span<const int> indices);

  // --- driven by the render system ---
  void BeginFrame(SpriteStore& sprites, const Camera* camera, int width, int height);
  void BeginItem(SortKey key, RenderSpace space);
  // Sorts and draws everything added since BeginFrame; returns the number of batches.
  int Flush(detail::RenderDevice& device);
  std::size_t itemCount() const { return commands_.size(); }

 private:
  struct Command {
    SortKey key;
    RenderSpace space = RenderSpace::World;
    std::uint32_t submission = 0;
    TextureId texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // Screen pixel (origin top-left, as the device draws) of a position in the current space.
  Vec2 ToDevice(Vec2 position) const;
  bool OffScreen(const detail::Vertex* vertices, std::size_t count) const;
  // Four corners (a quad's) of one colour forming a rectangle, the texture along its edges.
  bool IsRect(const detail::Vertex* v) const;
  // A quad of plain colour: untextured, or sampling only the atlas's white point.
  bool IsSolid(TextureId texture, const detail::Vertex* v) const;
  static bool IsUpright(const detail::Vertex* v);
  // Whether the command is made only of quads that software output can blit or fill.
  bool CopiesAsRects(const Command& command) const;
  void CopyRects(detail::RenderDevice& device, const Command& command) const;
  void CopyRect(detail::RenderDevice& device, TextureId texture, const detail::Vertex* v) const;
  void DrawBatch(detail::RenderDevice& device, TextureId texture);
  void PushVertex(const DrawVertex& vertex);

  SpriteStore* sprites_ = nullptr;
  const Camera* camera_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  Vec2 cameraCentre_;
  float pixelsPerUnit_ = 1.0f;
  SortKey key_;
  RenderSpace space_ = RenderSpace::World;

  std::vector<detail::Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Command> commands_;
  std::vector<std::uint32_t> order_;
  std::vector<detail::Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

}  // namespace engine
