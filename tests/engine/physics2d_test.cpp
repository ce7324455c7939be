#include "engine/physics/physics2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shapes, by layer:
//   A: circle at (0, 0), radius 1, layer 0
//   B: box at (4, 0), 2 x 0.5 turned 90 degrees (so x 3.75..4.25, y -1..1), layer 1
//   C: triangle (-5, -1) (-3, -1) (-4, 1), layer 2
//   D: circle at (0, 0), radius 3, disabled, layer 0
//   E: circle at (0, 0), radius 0.5, layer 3, made after the others
class Physics2DTest : public ::testing::Test {
 protected:
  Physics2DTest() : physics(world.AddSystem(std::make_unique<Physics2D>(world))) {
    a = &Circle("A", {0, 0}, 1.0f, 0);
    GameObject& boxObject = world.CreateObject("B");
    boxObject.SetLayer(1);
    boxObject.transform().SetPosition(Vec3{4, 0, 0});
    boxObject.transform().SetRotation(90.0f);
    auto& box = boxObject.AddComponent<BoxCollider2D>();
    box.SetSize({2.0f, 0.5f});
    b = &box;
    GameObject& triangle = world.CreateObject("C");
    triangle.SetLayer(2);
    triangle.transform().SetPosition(Vec3{-4, 0, 0});
    auto& polygon = triangle.AddComponent<PolygonCollider2D>();
    polygon.SetPoints({{-1, -1}, {1, -1}, {0, 1}});
    c = &polygon;
    d = &Circle("D", {0, 0}, 3.0f, 0);
    d->SetEnabled(false);
    e = &Circle("E", {0, 0}, 0.5f, 3);
  }

  CircleCollider2D& Circle(const char* name, Vec2 at, float radius, int layer) {
    GameObject& object = world.CreateObject(name);
    object.SetLayer(layer);
    object.transform().SetPosition(at);
    CircleCollider2D& circle = object.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    return circle;
  }

  testing::TestWorld world;
  Physics2D& physics;
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  Collider2D* c = nullptr;
  Collider2D* d = nullptr;
  Collider2D* e = nullptr;
  std::vector<Collider2D*> found;
  std::vector<RaycastHit> hits;
};

TEST_F(Physics2DTest, PointQueries) {
  EXPECT_EQ(physics.OverlapPointAll({0, 0}, kAllLayers, found), 2);
  EXPECT_THAT(found, ElementsAre(a, e));  // creation order; D is disabled
  EXPECT_EQ(physics.OverlapPoint({0, 0}), a);
  EXPECT_EQ(physics.OverlapPoint({0, 0}, LayerBit(3)), e);
  EXPECT_EQ(physics.OverlapPoint({0, 0}, LayerBit(1) | LayerBit(2)), nullptr);
  // The box is turned: (4, 0.8) is inside it, (4.8, 0) would be inside it unturned.
  EXPECT_EQ(physics.OverlapPoint({4, 0.8f}), b);
  EXPECT_EQ(physics.OverlapPoint({4.8f, 0}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({-4, 0.9f}), c);
  EXPECT_EQ(physics.OverlapPoint({-4.6f, 0.5f}), nullptr);  // beside the triangle's slope
  EXPECT_EQ(physics.OverlapPoint({0, 2.5f}), nullptr);      // only the disabled D reaches here
}

TEST_F(Physics2DTest, CircleAndSphereOverlaps) {
  physics.OverlapCircleAll({2.3f, 0}, 1.5f, kAllLayers, found);
  EXPECT_THAT(found, ElementsAre(a, b));
  physics.OverlapCircleAll({2.3f, 0}, 1.5f, ~LayerBit(0), found);
  EXPECT_THAT(found, ElementsAre(b));
  physics.OverlapCircleAll({0, 0}, 10.0f, kAllLayers, found);
  EXPECT_THAT(found, ElementsAre(a, b, c, e));
  EXPECT_EQ(physics.OverlapCircle({0, 5}, 1.0f), nullptr);

  // A sphere meets the plane of the colliders in a circle of sqrt(r^2 - z^2).
  physics.OverlapSphere({0, 1.6f, 0.6f}, 1.0f, kAllLayers, found);  // radius 0.8 there
  EXPECT_THAT(found, ElementsAre(a));
  physics.OverlapSphere({0, 1.6f, 0.9f}, 1.0f, kAllLayers, found);  // radius 0.44
  EXPECT_THAT(found, IsEmpty());
  physics.OverlapSphere({0, 0, 2.0f}, 1.0f, kAllLayers, found);  // misses the plane
  EXPECT_THAT(found, IsEmpty());
}

TEST_F(Physics2DTest, BoxOverlapsTurnedAndNot) {
  // A small upright box above the turned box's middle: only the turned box reaches up there.
  physics.OverlapBoxAll({4, 1.2f}, {0.2f, 0.6f}, 0.0f, kAllLayers, found);
  EXPECT_THAT(found, ElementsAre(b));
  // A long thin box turned to lie along the x axis from -3 to 7.
  physics.OverlapBoxAll({2, 0}, {0.2f, 10.0f}, 90.0f, kAllLayers, found);
  EXPECT_THAT(found, ElementsAre(a, b, e));
  EXPECT_EQ(physics.OverlapBox({2, 0}, {0.2f, 10.0f}, 90.0f), a);
  EXPECT_EQ(physics.OverlapBox({2, 0}, {0.2f, 10.0f}, 90.0f, LayerBit(1) | LayerBit(3)), b);
  EXPECT_EQ(physics.OverlapBox({2, 0}, {0.2f, 10.0f}, 0.0f), nullptr);  // upright at x = 2
}

TEST_F(Physics2DTest, RayCasts) {
  RaycastHit hit = physics.Raycast({-10, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, c);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);  // the triangle's slope crosses y = 0 at x = -4.5
  EXPECT_NEAR(hit.point.x, -4.5f, 1e-3f);
  EXPECT_LT(hit.normal.x, 0.0f);

  hit = physics.Raycast({-10, 0}, {1, 0}, Physics2D::kUnlimited, ~LayerBit(2));
  EXPECT_EQ(hit.collider, a);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

  EXPECT_FALSE(physics.Raycast({-10, 0}, {1, 0}, 5.0f));  // stops short
  EXPECT_FALSE(physics.Raycast({-10, 0}, {0, 1}));

  hit = physics.Raycast({0, 0}, {1, 0});  // starts inside A and E
  EXPECT_EQ(hit.collider, a);
  EXPECT_EQ(hit.distance, 0.0f);

  hit = physics.Raycast({4, 0.8f}, {0, 0});  // a zero direction is a point test
  EXPECT_EQ(hit.collider, b);
}

TEST_F(Physics2DTest, CircleCastsReturnEveryHitByDistanceWithStartingOverlapsFirst) {
  physics.CircleCastAll({-10, 0}, 0.5f, {1, 0}, 20.0f, kAllLayers, hits);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider, c);
  EXPECT_EQ(hits[1].collider, a);
  EXPECT_EQ(hits[2].collider, e);
  EXPECT_EQ(hits[3].collider, b);
  EXPECT_NEAR(hits[1].distance, 8.5f, 0.02f);
  EXPECT_NEAR(hits[2].distance, 9.0f, 0.02f);
  EXPECT_NEAR(hits[3].distance, 13.25f, 0.02f);
  EXPECT_NEAR(hits[3].point.x, 3.75f, 0.02f);
  EXPECT_NEAR(hits[3].normal.x, -1.0f, 1e-3f);
  for (std::size_t i = 1; i < hits.size(); ++i)
    EXPECT_LE(hits[i - 1].distance, hits[i].distance);

  // Starting inside A, moving right at y = 0.9: A at distance 0, then the box.
  physics.CircleCastAll({0, 0.9f}, 0.3f, {1, 0}, 10.0f, kAllLayers, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, a);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[1].collider, b);
  EXPECT_NEAR(hits[1].distance, 3.45f, 0.02f);

  physics.CircleCastAll({-10, 0}, 0.5f, {1, 0}, 20.0f, LayerBit(1), hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, b);
}

TEST_F(Physics2DTest, CollidersFollowTheirObjectsEnabledFlagAndDestruction) {
  EXPECT_EQ(physics.OverlapPoint({0, 0}), a);  // the frame's first query reads the transforms
  a->gameObject().transform().SetPosition(Vec3{0, 5, 0});
  EXPECT_EQ(physics.OverlapPoint({0, 4.5f}), nullptr);  // so a move after it shows later
  physics.SyncTransforms();
  EXPECT_EQ(physics.OverlapPoint({0, 4.5f}), a);
  a->gameObject().transform().SetPosition(Vec3{0, -5, 0});
  world.StepFrames(1);  // a new frame reads the transforms again
  EXPECT_EQ(physics.OverlapPoint({0, -4.5f}), a);

  a->gameObject().transform().SetLocalScale({2, 0.5f, 1});  // the larger scale wins
  physics.SyncTransforms();
  EXPECT_EQ(physics.OverlapPoint({0, -3.1f}), a);

  d->SetEnabled(true);
  EXPECT_EQ(physics.OverlapPoint({0, 2.5f}), d);
  d->gameObject().SetActive(false);
  EXPECT_EQ(physics.OverlapPoint({0, 2.5f}), nullptr);
  world.Destroy(e->gameObject());  // gone from queries at once, though destroyed at frame end
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  world.StepFrames(1);
  EXPECT_EQ(physics.colliderCount(), 3u);
}

TEST_F(Physics2DTest, AnUnusablePolygonIsRefusedWithAnErrorAndHitsNothing) {
  std::vector<std::string> errors;
  const Log::Sink previous = Log::SetSink([&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  auto* polygon = static_cast<PolygonCollider2D*>(c);
  polygon->SetPoints({{-1, -1}, {1, -1}, {0, -0.5f}, {1, 1}, {-1, 1}});  // concave
  polygon->SetPoints({{0, 0}, {1, 0}});
  Log::SetSink(previous);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors.front(), ::testing::HasSubstr("'C'"));
  physics.OverlapCircleAll({-4, 0}, 2.0f, kAllLayers, found);
  EXPECT_THAT(found, IsEmpty());
  // A shape shrunk to nothing by its scale is skipped, not turned into Box2D's fallback box.
  polygon->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
  c->gameObject().transform().SetLocalScale({0, 0, 1});
  physics.SyncTransforms();
  EXPECT_EQ(physics.OverlapPoint({-4, 0}), nullptr);
}

// Records presses.
class PressProbe : public Component {
 public:
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

// A crowded field where many circle queries come between two moves, as tower shots ask them:
// every answer must be the exact one, whichever index answers it. Circles of many sizes, turned
// boxes (some longer than the grid's cells), four layers, one circle far away, objects being
// destroyed and objects removed at once, then a move.
class Physics2DCrowd : public ::testing::Test {
 protected:
  struct Shape {
    Collider2D* collider;
    GameObject* object;
    bool circle;
    Vec2 centre;
    float radius;  // circles
    Vec2 half;     // boxes
    float degrees;
  };

  Physics2DCrowd() : physics(world.AddSystem(std::make_unique<Physics2D>(world))) {
    Random random(7);
    for (int i = 0; i < 260; ++i) {
      const Vec2 at{random.Range(-10.0f, 10.0f), random.Range(-6.0f, 6.0f)};
      if (i % 8 == 7) {
        const Vec2 half{random.Range(0.1f, i % 16 == 15 ? 3.0f : 0.6f), random.Range(0.1f, 0.5f)};
        AddBox(at, half, random.Range(0.0f, 180.0f), i % 4);
      } else {
        AddCircle(at, random.Range(0.05f, i % 50 == 0 ? 2.5f : 0.6f), i % 4);
      }
    }
    AddCircle({400.0f, -300.0f}, 0.5f, 0);
  }

  void AddCircle(Vec2 at, float radius, int layer) {
    GameObject& object = world.CreateObject("circle");
    object.SetLayer(layer);
    object.transform().SetPosition(at);
    auto& collider = object.AddComponent<CircleCollider2D>();
    collider.SetRadius(radius);
    shapes.push_back({&collider, &object, true, at, radius, {}, 0.0f});
  }
  void AddBox(Vec2 at, Vec2 half, float degrees, int layer) {
    GameObject& object = world.CreateObject("box");
    object.SetLayer(layer);
    object.transform().SetPosition(at);
    object.transform().SetRotation(degrees);
    auto& collider = object.AddComponent<BoxCollider2D>();
    collider.SetSize(half * 2.0f);
    shapes.push_back({&collider, &object, false, at, 0.0f, half, degrees});
  }

  // The exact answer, in creation order.
  std::vector<Collider2D*> Expected(Vec2 centre, float radius, LayerMask mask) const {
    std::vector<Collider2D*> out;
    for (const Shape& shape : shapes) {
      if (shape.object->destroying() || (LayerBit(shape.object->layer()) & mask) == 0) continue;
      float distance = 0.0f;
      if (shape.circle) {
        distance = std::max(Distance(centre, shape.centre) - shape.radius, 0.0f);
      } else {
        // The centre in the box's own axes, clamped onto the box.
        const float radians = -shape.degrees * kDegreesToRadians;
        const Vec2 d = centre - shape.centre;
        const Vec2 local{d.x * std::cos(radians) - d.y * std::sin(radians),
                         d.x * std::sin(radians) + d.y * std::cos(radians)};
        const Vec2 nearest{std::clamp(local.x, -shape.half.x, shape.half.x),
                           std::clamp(local.y, -shape.half.y, shape.half.y)};
        distance = Distance(local, nearest);
      }
      if (distance <= radius) out.push_back(shape.collider);
    }
    return out;
  }

  // Many queries in one step; the answers of those near a shape's edge are left out, where
  // float rounding may go either way.
  void ExpectExactAnswers(std::uint64_t seed) {
    Random random(seed);
    for (int q = 0; q < 60; ++q) {
      const Vec2 centre{random.Range(-11.0f, 11.0f), random.Range(-7.0f, 7.0f)};
      const float radius = q % 10 == 0 ? 0.0f : random.Range(0.0f, 4.0f);
      const LayerMask mask = q % 3 == 0 ? kAllLayers : LayerBit(random.Range(0, 4));
      physics.OverlapCircleAll(centre, radius, mask, found);
      const std::vector<Collider2D*> inside = Expected(centre, radius - 1e-3f, mask);
      const std::vector<Collider2D*> reach = Expected(centre, radius + 1e-3f, mask);
      for (Collider2D* collider : inside) {
        EXPECT_NE(std::find(found.begin(), found.end(), collider), found.end()) << "query " << q;
      }
      for (Collider2D* collider : found) {
        EXPECT_NE(std::find(reach.begin(), reach.end(), collider), reach.end()) << "query " << q;
      }
      EXPECT_TRUE(
          std::is_sorted(found.begin(), found.end(),
                         [](auto* x, auto* y) { return x->creationIndex() < y->creationIndex(); }))
          << "query " << q;
    }
  }

  testing::TestWorld world;
  Physics2D& physics;
  std::vector<Shape> shapes;
  std::vector<Collider2D*> found;
};

TEST_F(Physics2DCrowd, ManyCircleQueriesBetweenMovesAreExact) {
  ExpectExactAnswers(1);
  ExpectExactAnswers(2);  // the same step: the same index keeps answering

  for (std::size_t i = 3; i < shapes.size(); i += 17)
    world.Destroy(*shapes[i].object);  // still listed until the frame ends, but skipped
  ExpectExactAnswers(3);
  // Removed at once: their colliders leave the index now.
  for (std::size_t i : {5u, 6u})
    world.DestroyImmediate(*shapes[i].object);
  shapes.erase(shapes.begin() + 5, shapes.begin() + 7);
  ExpectExactAnswers(4);

  std::erase_if(shapes, [](const Shape& s) { return s.object->destroying(); });
  world.StepFrames(1);
  for (std::size_t i = 0; i < shapes.size(); i += 3) {
    shapes[i].centre += Vec2{0.7f, -0.4f};
    shapes[i].object->transform().SetPosition(shapes[i].centre);
  }
  world.StepFrames(1);  // a new frame: the colliders are read again
  ExpectExactAnswers(5);
}

// A circle that counts how often the physics system reads it.
class CountedCircle : public CircleCollider2D {
 public:
  mutable int reads = 0;
  bool BuildWorldShape(detail::WorldShape& shape) const override {
    ++reads;
    return CircleCollider2D::BuildWorldShape(shape);
  }
};

// Colliders are read again only when their transform or a parent's changed. A collider on a
// child 1 to the right of a parent at (10, 0) under a root at the origin, its circle (radius
// 0.5) 1 further to the right in the child's axes: at (12, 0). A still collider stands apart.
struct Family {
  testing::TestWorld world;
  Physics2D& physics = world.AddSystem(std::make_unique<Physics2D>(world));
  GameObject& root = world.CreateObject("root");
  GameObject& parent = world.CreateObject("parent", &root);
  GameObject& child = world.CreateObject("child", &parent);
  GameObject& other = world.CreateObject("other");
  CountedCircle& moving = child.AddComponent<CountedCircle>();
  CountedCircle& still = world.CreateObject("still").AddComponent<CountedCircle>();

  Family() {
    parent.transform().SetPosition(Vec3{10, 0, 0});
    child.transform().SetLocalPosition({1, 0, 0});
    moving.SetRadius(0.5f);
    moving.SetOffset({1, 0});
    still.SetRadius(0.5f);
    still.transform().SetPosition(Vec3{0, -20, 0});
  }

  // The moving collider is found at `at` and not at `notAt`; the still one where it stands.
  void ExpectAt(Vec2 at, Vec2 notAt) {
    EXPECT_EQ(physics.OverlapPoint(at), &moving) << "at " << at.x << ", " << at.y;
    EXPECT_EQ(physics.OverlapPoint(notAt), nullptr) << "at " << notAt.x << ", " << notAt.y;
    EXPECT_EQ(physics.OverlapPoint({0, -20}), &still);
  }
};

TEST(Physics2DChanges, AColliderIsReadAgainWhenItsChainChangedAndOnlyThen) {
  struct Case {
    const char* name;
    std::function<void(Family&)> change;
    Vec2 now;  // where the circle's centre is after the change
  };
  const std::vector<Case> cases = {
      {"parent moved",
       [](Family& f) {
         f.parent.transform().SetPosition(Vec3{10, 5, 0});
       },
       {12, 5}},
      {"root moved",
       [](Family& f) {
         f.root.transform().SetLocalPosition({0, -5, 0});
       },
       {12, -5}},
      {"parent turned", [](Family& f) { f.parent.transform().SetRotation(90.0f); }, {10, 2}},
      {"own turn", [](Family& f) { f.child.transform().SetLocalRotation(180.0f); }, {10, 0}},
      {"root scaled",
       [](Family& f) {
         f.root.transform().SetLocalScale({2, 2, 1});
       },
       {24, 0}},
      {"own scale",
       [](Family& f) {
         f.child.transform().SetLocalScale({3, 3, 1});
       },
       {14, 0}},
      {"reparented, local pose kept",
       [](Family& f) { f.child.transform().SetParent(&f.other.transform(), false); },
       {2, 0}},
      {"moved while disabled",
       [](Family& f) {
         f.moving.SetEnabled(false);
         f.parent.transform().SetPosition(Vec3{-10, 0, 0});
         f.moving.SetEnabled(true);
       },
       {-8, 0}},
      {"moved while its parent is inactive",
       [](Family& f) {
         f.parent.SetActive(false);
         f.parent.transform().SetPosition(Vec3{0, 8, 0});
         f.world.StepFrames(1);
         f.parent.SetActive(true);
       },
       {2, 8}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Family f;
    f.ExpectAt({12, 0}, test.now);
    const int movingReads = f.moving.reads;
    const int stillReads = f.still.reads;
    f.world.StepFrames(1);  // a new frame with nothing changed reads nothing again
    f.ExpectAt({12, 0}, test.now);
    EXPECT_EQ(f.moving.reads, movingReads);

    test.change(f);
    f.world.StepFrames(1);
    f.ExpectAt(test.now, {12, 0});
    EXPECT_GT(f.moving.reads, movingReads);
    EXPECT_EQ(f.still.reads, stillReads);
  }
}

TEST(Physics2DPress, APressCallsOnMouseDownOnTheTopmostColliderOnly) {
  testing::TestWorld world;
  Input& input = world.AddSystem(std::make_unique<Input>());
  world.AddSystem(std::make_unique<Physics2D>(world));
  GameObject& cameraObject = world.CreateObject("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();

  struct Target {
    PressProbe* probe;
    SpriteRenderer* sprite;
  };
  auto make = [&world](const char* name, int order, bool drawable) {
    GameObject& object = world.CreateObject(name);
    object.AddComponent<CircleCollider2D>().SetRadius(1.0f);
    SpriteRenderer* sprite = drawable ? &object.AddComponent<SpriteRenderer>() : nullptr;
    if (sprite != nullptr) sprite->SetSortingOrder(order);
    return Target{&object.AddComponent<PressProbe>(), sprite};
  };
  const Target plain = make("Plain", 0, false);  // no drawable: below every drawn one
  const Target high = make("High", 5, true);
  const Target low = make("Low", 1, true);  // made later but lower in order

  auto press = [&](Vec2 world_) {
    input.Tap(camera.WorldToScreen(world_));
    world.StepFrames(2);
  };
  press({0.5f, 0});
  EXPECT_EQ(high.probe->presses, 1);
  EXPECT_EQ(low.probe->presses, 0);
  EXPECT_EQ(plain.probe->presses, 0);

  high.sprite->SetSortingOrder(0);
  press({0, 0});
  EXPECT_EQ(low.probe->presses, 1);

  high.probe->gameObject().SetActive(false);
  low.probe->SetEnabled(false);  // its collider still takes the press; the probe is off
  press({0, 0});
  EXPECT_EQ(low.probe->presses, 1);
  EXPECT_EQ(plain.probe->presses, 0);

  low.probe->gameObject().SetActive(false);
  press({0, 0});
  EXPECT_EQ(plain.probe->presses, 1);
  press({5, 0});  // nothing there
  EXPECT_EQ(plain.probe->presses, 1);
}

}  // namespace
}  // namespace engine
