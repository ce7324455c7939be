#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider2D;
class World;

// Shape queries against the world's colliders (no dynamics), on Box2D's collision module.
// Every query takes a layer mask and skips disabled colliders, inactive objects and objects
// being destroyed. Results are in a fixed order: overlaps by collider creation, casts by
// distance then creation. Result pointers are valid for the rest of the frame only; the
// `...All` queries fill a caller's vector (cleared first) so hot loops can reuse it.
//
// Colliders follow their transforms: the first query after a new frame or fixed step reads
// again every collider whose transform, or a parent's, changed (SyncTransforms does it at once;
// the transforms' change stamps tell, so still colliders cost a glance). Moves made after that,
// within the same frame or step, show at the next one.
//
// At the start of a frame it also turns a pointer press into OnMouseDown calls (add it after
// the Input system so it sees this frame's press).
class Physics2D : public System {
 public:
  explicit Physics2D(World& world);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The first collider (by creation) containing the point, or null.
  Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
  int OverlapPointAll(Vec2 point, LayerMask mask, std::vector<Collider2D*>& results);
  // Colliders that touch or overlap the circle.
  Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask = kAllLayers);
  int OverlapCircleAll(Vec2 centre, float radius, LayerMask mask,
                       std::vector<Collider2D*>& results);
  // A box of `size` centred on `centre`, turned `angle` degrees.
  Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angle, LayerMask mask = kAllLayers);
  int OverlapBoxAll(Vec2 centre, Vec2 size, float angle, LayerMask mask,
                    std::vector<Collider2D*>& results);
  // The nearest hit of a ray from origin along direction (normalised here) within distance.
  // A ray that starts inside a shape hits it at distance 0; a zero direction is a point test.
  RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                     LayerMask mask = kAllLayers);
  // Every shape a circle meets as it moves from origin along direction over distance, nearest
  // first; shapes it overlaps at the start come first at distance 0.
  int CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                    std::vector<RaycastHit>& results);
  // The 3D sphere test of effects that think in 3D, answered in the z = 0 plane where the
  // colliders live: the sphere's cross-section there.
  int OverlapSphere(Vec3 centre, float radius, LayerMask mask, std::vector<Collider2D*>& results);

  // Reads every collider whose transform or a parent's changed since its last read, now.
  void SyncTransforms();
  std::size_t colliderCount() const;

  // Layers whose colliders take presses (default: all).
  LayerMask pressMask() const { return pressMask_; }
  void SetPressMask(LayerMask mask) { pressMask_ = mask; }

  static constexpr float kUnlimited = 1e6f;

  void BeginFrame(World& world) override;

 private:
  friend class Collider2D;
  struct Impl;

  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Refresh(Collider2D& collider);
  void EnsureSynced();
  void DispatchPress(World& world);

  World* world_;
  std::unique_ptr<Impl> impl_;
  LayerMask pressMask_ = kAllLayers;
  std::vector<Collider2D*> pressHits_;
};

}  // namespace engine
