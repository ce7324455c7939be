/*
 * Builds small chains of transforms and checks that change stamps tell a reader when a transform
 * or anything above it has changed, and that points and vectors convert correctly between local
 * and world space. A reader keeps the value of LatestStamp and later compares it with
 * chainChangeStamp; a higher chain stamp means a change since then. Each test or table case starts
 * from a new Chain, whose constructor sets the pose they count on.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

// A chain root > parent > child, a sibling of the parent and another root.
struct Chain {
  // The world comes first because members are initialised in this order, and the references below
  // are made from it and from one another.
  testing::TestWorld world;
  Transform& root = world.CreateObject("root").transform();
  Transform& parent = world.CreateObject("parent", &root.gameObject()).transform();
  Transform& child = world.CreateObject("child", &parent.gameObject()).transform();
  Transform& sibling = world.CreateObject("sibling", &root.gameObject()).transform();
  Transform& other = world.CreateObject("other").transform();

  Chain() {
    root.SetLocalPosition({1, 2, 0});
    parent.SetLocalPosition({3, 0, 0});
    parent.SetLocalRotation(30.0f);
    child.SetLocalPosition({0, 1, 0});
    other.SetLocalPosition({-4, 0, 0});
  }
};

TEST(TransformChangeStamp, EveryChangeOfTheChainIsSeenBelowItAndNotAboveOrBeside) {
  struct Case {
    std::string name;
    bool ownOnly;  // the child's own values: its parents see nothing
    std::function<void(Chain&)> change;
  };
  const std::vector<Case> cases = {
      {"own local position", true,
       [](Chain& c) {
         c.child.SetLocalPosition({0, 2, 0});
       }},
      {"own world position", true,
       [](Chain& c) {
         c.child.SetPosition({5, 5, 0});
       }},
      {"own turn", true, [](Chain& c) { c.child.SetRotation(45.0f); }},
      {"own scale", true,
       [](Chain& c) {
         c.child.SetLocalScale({2, 2, 1});
       }},
      {"own depth only", true,
       [](Chain& c) {
         // Only z differs from the constructor's (0, 1, 0), so a comparison of x and y alone would
         // miss this change.
         c.child.SetLocalPosition({0, 1, -1});
       }},
      {"reparented, world pose kept", true, [](Chain& c) { c.child.SetParent(&c.other); }},
      {"reparented, local pose kept", true, [](Chain& c) { c.child.SetParent(&c.other, false); }},
      {"made a root", true, [](Chain& c) { c.child.SetParent(nullptr); }},
      {"parent moved", false,
       [](Chain& c) {
         c.parent.SetPosition({0, 0, 0});
       }},
      {"parent turned", false, [](Chain& c) { c.parent.SetLocalRotation(31.0f); }},
      {"parent reparented", false, [](Chain& c) { c.parent.SetParent(&c.sibling); }},
      {"root scaled", false,
       [](Chain& c) {
         c.root.SetLocalScale({1, -1, 1});
       }},
      {"root moved", false,
       [](Chain& c) {
         c.root.SetLocalPosition({1, 3, 0});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Chain c;
    const std::uint64_t read = Transform::LatestStamp();
    const std::uint64_t parentBefore = c.parent.chainChangeStamp();
    const std::uint64_t otherBefore = c.other.chainChangeStamp();
    EXPECT_LE(c.child.chainChangeStamp(), read);
    test.change(c);
    EXPECT_GT(c.child.chainChangeStamp(), read);
    // Where the parent or root is the one changed, the parent's own stamp may move too, so it is
    // checked just for the child's own changes.
    if (test.ownOnly) {
      EXPECT_EQ(c.parent.chainChangeStamp(), parentBefore);
    }
    EXPECT_EQ(c.other.chainChangeStamp(), otherBefore);
  }
}

TEST(TransformChangeStamp, WritesThatLeaveTheValuesAsTheyWereTakeNoStamp) {
  Chain c;
  const std::uint64_t before = c.child.chainChangeStamp();
  c.child.SetLocalPosition(c.child.localPosition());
  c.child.SetLocalRotation(c.child.localRotation());
  c.child.SetLocalScale(c.child.localScale());
  c.parent.SetLocalRotation(30.0f);
  c.child.SetParent(&c.parent);  // already its parent
  // The child's chain stamp covers the parent as well, so this one comparison catches a stamp
  // taken by any of the five calls above.
  EXPECT_EQ(c.child.chainChangeStamp(), before);
}

TEST(Transform, TheLocalOriginLandsWhereTheMatrixTakesIt) {
  // The origin skips its own turn and scale; every other point goes through the whole matrix.
  Chain c;
  c.root.SetLocalScale({2, 0.5f, 1});
  c.child.SetLocalRotation(70.0f);
  c.child.SetLocalScale({3, 3, 1});
  const Vec3 origin = c.child.TransformPoint(Vec3{});
  // The tiny offset forces the path through the whole matrix; scaled by at most 3 * 2 it shifts
  // the result by 6e-6, far under the 1e-4 tolerance.
  const Vec3 nearOrigin = c.child.TransformPoint(Vec3{1e-6f, 0, 0});
  EXPECT_NEAR(origin.x, nearOrigin.x, 1e-4f);
  EXPECT_NEAR(origin.y, nearOrigin.y, 1e-4f);
  EXPECT_NEAR(origin.x, c.child.position().x, 1e-5f);
  EXPECT_NEAR(origin.y, c.child.position().y, 1e-5f);
}

TEST(Transform, AVectorTurnedBackLeadsFromThePositionByTheVectorWhereverTheChainStands) {
  Chain c;
  c.root.SetLocalScale({2, 0.5f, 4});
  c.child.SetLocalRotation(70.0f);
  const Vec3 world{0.3f, 0.8f, -1.0f};
  const Vec3 local = c.child.InverseTransformVector(world);
  // TransformPoint adds the position, so it is taken off again to leave the bare vector. In z the
  // root's scale of 4 turns -1 into -0.25 and back.
  const Vec3 reached = c.child.TransformPoint(local) - c.child.position();
  EXPECT_NEAR(reached.x, world.x, 1e-5f);
  EXPECT_NEAR(reached.y, world.y, 1e-5f);
  EXPECT_NEAR(reached.z, world.z, 1e-5f);
  c.root.SetLocalPosition({-7, 9, 2});
  // Equality is exact, so the chain's position must not enter the calculation even as a rounding
  // error.
  EXPECT_EQ(c.child.InverseTransformVector(world), local);
}

}  // namespace
}  // namespace engine
