#include "engine/physics/physics2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/prefetch.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_grid.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {

namespace {

b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

const b2Transform& Identity() {
  static const b2Transform identity = [] {
    b2Transform t;
    t.SetIdentity();
    return t;
  }();
  return identity;
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Box2D gives polygons a skin of b2_polygonRadius for its solver; queries want the exact
// outline, so the skin is taken off (m_radius = 0) wherever a polygon is made here.
bool MakePolygon(const detail::WorldShape& shape, b2PolygonShape& out) {
  // b2PolygonShape::Set silently turns a degenerate outline into a 2 x 2 box: refuse those.
  float area = 0.0f;
  for (int i = 0; i < shape.count; ++i) {
    const Vec2 a = shape.points[i];
    const Vec2 b = shape.points[(i + 1) % shape.count];
    if ((b - a).Length() <= b2_linearSlop) return false;
    area += Cross(a, b);
  }
  if (std::abs(area) * 0.5f <= b2_linearSlop * b2_linearSlop) return false;
  b2Vec2 points[detail::WorldShape::kMaxPoints];
  for (int i = 0; i < shape.count; ++i)
    points[i] = ToB2(shape.points[i]);
  out.Set(points, shape.count);
  out.m_radius = 0.0f;
  return true;
}

}  // namespace

struct Physics2D::Impl {
  struct Entry {
    // The fields a query or a read reads come first, so a candidate costs one cache line.
    Collider2D* collider = nullptr;
    const GameObject* object = nullptr;  // the collider's, kept to save a hop per candidate
    int proxy = b2_nullNode;
    bool usable = false;
    bool circle = true;
    // Transform::LatestStamp() at the last read: the shape holds while the transform's chain
    // has no later change.
    std::uint64_t readAt = 0;
    b2AABB box{};                   // the tight box at the last read
    b2AABB fat{};                   // the tree's box for the proxy, kept here to spare a node read
    b2Vec2 lastCentre{0.0f, 0.0f};  // of the tight box at the last read
    b2CircleShape circleShape;
    b2PolygonShape polygonShape;

    const b2Shape& shape() const {
      return circle ? static_cast<const b2Shape&>(circleShape) : polygonShape;
    }
  };

  // Collects the proxies a tree query or ray cast visits.
  struct Collector {
    std::vector<int>* out;
    bool QueryCallback(int proxy) {
      out->push_back(proxy);
      return true;
    }
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
      out->push_back(proxy);
      return input.maxFraction;
    }
  };

  // What a circle query reads of each collider, beside the entries and in the same slots: a
  // candidate costs a few words and no walk to its shapes.
  struct Hot {
    enum class Kind : std::uint8_t { Unusable, Circle, Polygon };
    b2Vec2 centre{0.0f, 0.0f};  // circles only
    float radius = 0.0f;
    Kind kind = Kind::Unusable;
    std::uint64_t creation = 0;
    const GameObject* object = nullptr;
    Collider2D* collider = nullptr;
  };
  struct Hit {
    std::uint64_t creation;
    Collider2D* collider;
  };

  b2DynamicTree tree;
  std::vector<Entry> entries;  // by collider slot
  std::vector<Hot> hot;        // by collider slot
  std::vector<int> slotOfProxy;
  std::vector<int> candidates;
  std::vector<Hit> hits;
  // Circle queries read a grid of the tight boxes once enough of them come between two moves
  // to pay for building it (one counting sort of every collider, about what a few walks of
  // the tree cost): then a query reads a few cells of compact boxes instead of walking the
  // tree's scattered nodes. Any move, new or removed collider drops it.
  static constexpr int kCircleQueriesBeforeGrid = 8;
  BoxGrid grid;
  bool gridBuilt = false;
  int circleQueriesSinceMove = 0;
  std::uint64_t syncedFrame = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t syncedFixedStep = std::numeric_limits<std::uint64_t>::max();

  // How far ahead of a moving shape the tree's box reaches, in moves like its last one, and at
  // most how far in world units (a teleport stretches it no further). Reads come at the first
  // query of a step, so a move between two reads may span many steps: a tight cap would have
  // movers re-inserted at nearly every read.
  static constexpr float kLeadMoves = 32.0f;
  static constexpr float kMaxLead = 8.0f;

  // Reads the collider's shape from its transform now; keeps its tree proxy, hot data and the
  // grid's validity in step.
  void Rebuild(std::size_t slot) {
    Entry& entry = entries[slot];
    entry.readAt = Transform::LatestStamp();
    detail::WorldShape shape;
    entry.usable = entry.collider->BuildWorldShape(shape);
    entry.circle = shape.circle;
    if (entry.usable && !shape.circle) entry.usable = MakePolygon(shape, entry.polygonShape);
    b2AABB box;
    box.lowerBound = box.upperBound = b2Vec2(0.0f, 0.0f);
    if (entry.usable && shape.circle) {
      entry.circleShape.m_p = ToB2(shape.centre);
      entry.circleShape.m_radius = shape.radius;
      // What b2CircleShape::ComputeAABB gives at the identity, without its virtual call.
      const b2Vec2 r(shape.radius, shape.radius);
      box.lowerBound = entry.circleShape.m_p - r;
      box.upperBound = entry.circleShape.m_p + r;
    } else if (entry.usable) {
      entry.polygonShape.ComputeAABB(&box, Identity(), 0);
    }
    if (entry.proxy == b2_nullNode) {
      entry.proxy = tree.CreateProxy(box, nullptr);
      entry.fat = tree.GetFatAABB(entry.proxy);
      if (static_cast<std::size_t>(entry.proxy) >= slotOfProxy.size()) {
        slotOfProxy.resize(static_cast<std::size_t>(entry.proxy) + 1, -1);
      }
    } else if (!entry.fat.Contains(box)) {
      // Most reads find the shape still inside the tree's box: nothing to do in the tree then.
      // Otherwise the box is re-made stretched the way the shape is going, so that a steady
      // mover is re-inserted only every so many moves.
      b2Vec2 lead = kLeadMoves * (box.GetCenter() - entry.lastCentre);
      const float length = lead.Length();
      if (length > kMaxLead) lead *= kMaxLead / length;
      tree.MoveProxy(entry.proxy, box, (1.0f / b2_aabbMultiplier) * lead);
      entry.fat = tree.GetFatAABB(entry.proxy);
    }
    entry.lastCentre = box.GetCenter();
    if (box.lowerBound != entry.box.lowerBound || box.upperBound != entry.box.upperBound) {
      Moved();
    }
    entry.box = box;
    Hot& h = hot[slot];
    h.kind = !entry.usable ? Hot::Kind::Unusable
                           : (entry.circle ? Hot::Kind::Circle : Hot::Kind::Polygon);
    h.centre = entry.circleShape.m_p;
    h.radius = entry.circleShape.m_radius;
  }

  void Moved() {
    gridBuilt = false;
    circleQueriesSinceMove = 0;
  }

  void BuildGrid() {
    grid.Clear();
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
      const Entry& entry = entries[slot];
      if (!entry.usable) continue;
      grid.Add(static_cast<std::uint32_t>(slot),
               {FromB2(entry.box.lowerBound), FromB2(entry.box.upperBound)});
    }
    grid.Build();
    gridBuilt = true;
  }

  // Live and in the mask: read only for shapes the query already hit.
  static bool Wanted(const Hot& h, LayerMask mask) {
    return !h.object->destroying() && (LayerBit(h.object->layer()) & mask) != 0;
  }

  // Hits in creation order, into results.
  void TakeHits(std::vector<Collider2D*>& results) {
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.creation < b.creation; });
    for (const Hit& hit : hits)
      results.push_back(hit.collider);
    hits.clear();
  }

  // Live, in the mask, not being destroyed.
  const Entry* Candidate(int proxy, LayerMask mask) const {
    const int slot = slotOfProxy[static_cast<std::size_t>(proxy)];
    if (slot < 0) return nullptr;
    const Entry& entry = entries[static_cast<std::size_t>(slot)];
    if (!entry.usable) return nullptr;
    const GameObject& object = *entry.object;
    if (object.destroying() || (LayerBit(object.layer()) & mask) == 0) return nullptr;
    return &entry;
  }

  // Calls visit(slot) for each collider whose tree box meets `box`, as the tree finds it.
  template <class Visit>
  void ForEachInTree(const b2AABB& box, const Visit& visit) {
    struct Callback {
      const Impl* impl;
      const Visit* visit;
      bool QueryCallback(int proxy) {
        const int slot = impl->slotOfProxy[static_cast<std::size_t>(proxy)];
        if (slot >= 0) (*visit)(static_cast<std::size_t>(slot));
        return true;
      }
    };
    Callback callback{this, &visit};
    tree.Query(&callback, box);
  }

  void Query(const b2AABB& box) {
    candidates.clear();
    Collector collector{&candidates};
    tree.Query(&collector, box);
  }
};

namespace {

void SortByCreation(std::vector<Collider2D*>& colliders) {
  std::sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->creationIndex() < b->creationIndex();
  });
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(&world), impl_(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() {
  for (Impl::Entry& entry : impl_->entries)
    entry.collider->registered_ = false;
}

std::size_t Physics2D::colliderCount() const {
  return impl_->entries.size();
}

void Physics2D::Register(Collider2D& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.slot_ = impl_->entries.size();
  Impl::Entry& entry = impl_->entries.emplace_back();
  entry.collider = &collider;
  entry.object = &collider.gameObject();
  Impl::Hot& hot = impl_->hot.emplace_back();
  hot.collider = entry.collider;
  hot.object = entry.object;
  hot.creation = collider.creationIndex();
  impl_->Rebuild(collider.slot_);
  impl_->slotOfProxy[static_cast<std::size_t>(entry.proxy)] = static_cast<int>(collider.slot_);
  impl_->Moved();
}

void Physics2D::Unregister(Collider2D& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  auto& entries = impl_->entries;
  const std::size_t slot = collider.slot_;
  impl_->slotOfProxy[static_cast<std::size_t>(entries[slot].proxy)] = -1;
  impl_->tree.DestroyProxy(entries[slot].proxy);
  if (slot + 1 != entries.size()) {
    entries[slot] = entries.back();
    impl_->hot[slot] = impl_->hot.back();
    entries[slot].collider->slot_ = slot;
    impl_->slotOfProxy[static_cast<std::size_t>(entries[slot].proxy)] = static_cast<int>(slot);
  }
  entries.pop_back();
  impl_->hot.pop_back();
  impl_->Moved();
}

void Physics2D::Refresh(Collider2D& collider) {
  if (!collider.registered_) return;
  impl_->Rebuild(collider.slot_);
}

void Physics2D::SyncTransforms() {
  // The colliders and their objects lie apart on the heap: fetch a few entries ahead.
  constexpr std::size_t kAhead = 4;
  const std::size_t count = impl_->entries.size();
  for (std::size_t slot = 0; slot < count; ++slot) {
    const Impl::Entry& entry = impl_->entries[slot];
    if (slot + kAhead < count) {
      const Impl::Entry& ahead = impl_->entries[slot + kAhead];
      __builtin_prefetch(ahead.collider);
      PrefetchTransform(*ahead.object);
    }
    // Only shapes whose transform, or a parent's, changed since their last read are read again.
    if (entry.object->transform().chainChangeStamp() > entry.readAt) impl_->Rebuild(slot);
  }
  impl_->syncedFrame = world_->time().frameCount();
  impl_->syncedFixedStep = world_->time().fixedStepCount();
}

void Physics2D::EnsureSynced() {
  const Time& time = world_->time();
  if (time.frameCount() != impl_->syncedFrame || time.fixedStepCount() != impl_->syncedFixedStep) {
    SyncTransforms();
  }
}

int Physics2D::OverlapPointAll(Vec2 point, LayerMask mask, std::vector<Collider2D*>& results) {
  results.clear();
  EnsureSynced();
  b2AABB box;
  box.lowerBound = box.upperBound = ToB2(point);
  impl_->Query(box);
  for (const int proxy : impl_->candidates) {
    const Impl::Entry* entry = impl_->Candidate(proxy, mask);
    if (entry != nullptr && entry->shape().TestPoint(Identity(), ToB2(point))) {
      results.push_back(entry->collider);
    }
  }
  SortByCreation(results);
  return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
  std::vector<Collider2D*>& results = pressHits_;
  OverlapPointAll(point, mask, results);
  return results.empty() ? nullptr : results.front();
}

namespace {

// Exact overlap of a query shape against every candidate; shared by circle and box queries.
template <class Entry, class Impl>
void CollectOverlaps(Impl& impl, const b2Shape& query, LayerMask mask,
                     std::vector<Collider2D*>& results) {
  b2AABB box;
  query.ComputeAABB(&box, Identity(), 0);
  impl.Query(box);
  for (const int proxy : impl.candidates) {
    const Entry* entry = impl.Candidate(proxy, mask);
    if (entry != nullptr && b2TestOverlap(&query, 0, &entry->shape(), 0, Identity(), Identity())) {
      results.push_back(entry->collider);
    }
  }
  SortByCreation(results);
}

}  // namespace

int Physics2D::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask,
                                std::vector<Collider2D*>& results) {
  results.clear();
  EnsureSynced();
  radius = std::max(radius, 0.0f);
  b2CircleShape circle;
  circle.m_p = ToB2(centre);
  circle.m_radius = radius;
  b2AABB box;
  circle.ComputeAABB(&box, Identity(), 0);
  // The exact test runs as the grid or the tree finds each candidate, on the compact per-slot
  // data; the object (layer, destruction) is read only for shapes that overlap.
  Impl& impl = *impl_;
  const auto consider = [&impl, &circle, mask](std::size_t slot) {
    const Impl::Hot& h = impl.hot[slot];
    bool overlaps = false;
    if (h.kind == Impl::Hot::Kind::Circle) {
      // Circle against circle is one distance; Box2D's general test (GJK) costs many times it.
      const float reach = circle.m_radius + h.radius;
      overlaps = b2DistanceSquared(h.centre, circle.m_p) <= reach * reach;
    } else if (h.kind == Impl::Hot::Kind::Polygon) {
      overlaps = b2TestOverlap(&circle, 0, &impl.entries[slot].shape(), 0, Identity(), Identity());
    }
    if (overlaps && Impl::Wanted(h, mask)) impl.hits.push_back({h.creation, h.collider});
  };
  if (!impl.gridBuilt && ++impl.circleQueriesSinceMove >= Impl::kCircleQueriesBeforeGrid) {
    impl.BuildGrid();
  }
  if (impl.gridBuilt) {
    impl.grid.ForEachMeeting({FromB2(box.lowerBound), FromB2(box.upperBound)},
                             [&consider](std::uint32_t slot) { consider(slot); });
  } else {
    impl.ForEachInTree(box, consider);
  }
  impl_->TakeHits(results);
  return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
  OverlapCircleAll(centre, radius, mask, pressHits_);
  return pressHits_.empty() ? nullptr : pressHits_.front();
}

int Physics2D::OverlapBoxAll(Vec2 centre, Vec2 size, float angle, LayerMask mask,
                             std::vector<Collider2D*>& results) {
  results.clear();
  EnsureSynced();
  const Vec2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  if (half.x <= 0.0f || half.y <= 0.0f) {
    // A box of no width is its centre line; treat it as the point it collapses to at worst.
    return OverlapPointAll(centre, mask, results);
  }
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, ToB2(centre), angle * kDegreesToRadians);
  box.m_radius = 0.0f;
  CollectOverlaps<Impl::Entry>(*impl_, box, mask, results);
  return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angle, LayerMask mask) {
  OverlapBoxAll(centre, size, angle, mask, pressHits_);
  return pressHits_.empty() ? nullptr : pressHits_.front();
}

int Physics2D::OverlapSphere(Vec3 centre, float radius, LayerMask mask,
                             std::vector<Collider2D*>& results) {
  const float planeSquared = radius * radius - centre.z * centre.z;
  if (radius < 0.0f || planeSquared < 0.0f) {
    results.clear();
    return 0;
  }
  return OverlapCircleAll(centre.xy(), std::sqrt(planeSquared), mask, results);
}

RaycastHit Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  const float length = direction.Length();
  if (length <= 0.0f || distance <= 0.0f) {
    Collider2D* inside = OverlapPoint(origin, mask);
    if (inside == nullptr) return {};
    return RaycastHit{inside, origin, {}, 0.0f, 0.0f};
  }
  EnsureSynced();
  const Vec2 unit = direction / length;
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + unit * distance);
  input.maxFraction = 1.0f;
  impl_->candidates.clear();
  Impl::Collector collector{&impl_->candidates};
  impl_->tree.RayCast(&collector, input);

  RaycastHit best;
  for (const int proxy : impl_->candidates) {
    const Impl::Entry* entry = impl_->Candidate(proxy, mask);
    if (entry == nullptr) continue;
    RaycastHit hit;
    if (entry->shape().TestPoint(Identity(), input.p1)) {
      hit = RaycastHit{entry->collider, origin, -unit, 0.0f, 0.0f};
    } else {
      b2RayCastOutput output;
      if (!entry->shape().RayCast(&output, input, Identity(), 0)) continue;
      hit = RaycastHit{entry->collider, origin + unit * (output.fraction * distance),
                       FromB2(output.normal), output.fraction * distance, output.fraction};
    }
    if (!best || hit.fraction < best.fraction ||
        (hit.fraction == best.fraction &&
         hit.collider->creationIndex() < best.collider->creationIndex())) {
      best = hit;
    }
  }
  return best;
}

int Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                             LayerMask mask, std::vector<RaycastHit>& results) {
  results.clear();
  EnsureSynced();
  radius = std::max(radius, 0.0f);
  const float length = direction.Length();
  const Vec2 unit = length > 0.0f ? direction / length : Vec2{};
  distance = length > 0.0f ? std::max(distance, 0.0f) : 0.0f;
  const Vec2 end = origin + unit * distance;

  b2AABB swept;
  swept.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
  swept.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);
  // Box2D's cast reaches its target within a skin of b2_polygonRadius round polygons: a shape
  // whose tight box is farther than that from the swept box is never hit. The tree's boxes reach
  // well ahead of movers, so this spares many exact tests.
  b2AABB reach = swept;
  reach.lowerBound -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
  reach.upperBound += b2Vec2(b2_polygonRadius, b2_polygonRadius);

  b2CircleShape circle;
  circle.m_p = ToB2(origin);
  circle.m_radius = radius;
  Impl& impl = *impl_;
  // The exact tests run as the tree finds each candidate; the object (layer, destruction) is read
  // only for shapes that are hit.
  const auto consider = [&](std::size_t slot) {
    const Impl::Entry& entry = impl.entries[slot];
    if (!entry.usable || !b2TestOverlap(entry.box, reach)) return;
    RaycastHit hit{entry.collider, origin, -unit, 0.0f, 0.0f};
    if (!b2TestOverlap(&circle, 0, &entry.shape(), 0, Identity(), Identity())) {
      if (distance <= 0.0f) return;
      b2ShapeCastInput input;
      input.proxyA.Set(&entry.shape(), 0);
      input.proxyB.Set(&circle, 0);
      input.transformA = Identity();
      input.transformB = Identity();
      input.translationB = ToB2(unit * distance);
      b2ShapeCastOutput output;
      if (!b2ShapeCast(&output, &input) || output.lambda > 1.0f) return;
      Vec2 normal = FromB2(output.normal);
      if (normal.x * unit.x + normal.y * unit.y > 0.0f) normal = -normal;
      hit = RaycastHit{entry.collider, FromB2(output.point), normal, output.lambda * distance,
                       output.lambda};
    }
    if (Impl::Wanted(impl.hot[slot], mask)) results.push_back(hit);
  };
  impl.ForEachInTree(swept, consider);
  std::sort(results.begin(), results.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationIndex() < b.collider->creationIndex();
  });
  return static_cast<int>(results.size());
}

void Physics2D::BeginFrame(World& world) {
  const Input* input = world.GetSystem<Input>();
  if (input != nullptr && input->pointerDown()) DispatchPress(world);
}

void Physics2D::DispatchPress(World& world) {
  const Camera* camera = Camera::main(world);
  if (camera == nullptr) return;
  const Vec2 point = camera->ScreenToWorld(world.GetSystem<Input>()->pointerPosition());
  OverlapPointAll(point, pressMask_, pressHits_);
  if (pressHits_.empty()) return;
  // The topmost object: drawn last among those with a drawable; without one, below them all,
  // the later made on top.
  Collider2D* top = nullptr;
  const Drawable* topDrawable = nullptr;
  for (Collider2D* hit : pressHits_) {
    const Drawable* drawable = hit->gameObject().GetComponent<Drawable>();
    const bool over = top == nullptr ||
                      (drawable != nullptr &&
                       (topDrawable == nullptr || Drawable::DrawnOver(*drawable, *topDrawable))) ||
                      (drawable == nullptr && topDrawable == nullptr);
    if (over) {
      top = hit;
      topDrawable = drawable;
    }
  }
  // Handlers may destroy or create components: hold handles, check each before calling.
  std::vector<Ref<Component>> targets;
  for (const auto& component : top->gameObject().components())
    targets.emplace_back(component.get());
  for (const Ref<Component>& target : targets) {
    Component* component = target.get();
    if (component != nullptr && component->isActiveAndEnabled()) component->OnMouseDown();
  }
}

}  // namespace engine
