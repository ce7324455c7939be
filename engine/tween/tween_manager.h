#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {

class Random;
class Transform;

namespace detail {
struct TweenData;
}

// Runs a world's tweens once per frame, in creation order, so that when two tweens drive the
// same property the later one's write stands. A tween with a target ends, without completing,
// once the target is destroyed; tweens run on inactive objects. Transform tweens target the
// transform's game object.
class TweenManager {
 public:
  explicit TweenManager(Random& random);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // Drives any value: the start value is read when the tween starts (after its delay).
  template <class T>
  Tween To(Ref<Object> target, std::function<T()> getter, std::function<void(T)> setter, T end,
           float duration) {
    auto from = std::make_shared<T>();
    return Add(
        target, duration, [from, getter = std::move(getter)] { *from = getter(); },
        [from, setter = std::move(setter), end](float t) { setter(Lerp(*from, end, t)); });
  }
  // A value from `from` to `to` handed to setter, with no target (DOVirtual-style).
  Tween Float(float from, float to, float duration, std::function<void(float)> setter);
  Tween DelayedCall(float delay, std::function<void()> callback);

  Tween Move(Transform& transform, Vec3 to, float duration);
  Tween LocalMove(Transform& transform, Vec3 to, float duration);
  Tween Scale(Transform& transform, Vec3 to, float duration);
  Tween LocalRotate(Transform& transform, float degrees, float duration);
  // Random offsets within strength that fade out; the position returns to where it began.
  Tween ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10);
  // The same offsets handed to `apply`, then a zero offset at the end: a shake of whatever the
  // caller moves by them (a camera's view), leaving the value it is added to alone.
  Tween Shake(Ref<Object> target, float duration, Vec3 strength, std::function<void(Vec3)> apply,
              int vibrato = 10);
  // A spring-like swing towards punch and back, ending where it began.
  Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
  Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

  Sequence CreateSequence();

  // Ends every running tween of the target (optionally completing each); returns how many.
  int Kill(const Object& target, bool complete = false);
  void KillAll();

  // Advances every tween by its clock's delta of this frame.
  void Update(float scaledDelta, float unscaledDelta);
  std::size_t count() const { return byId_.size(); }

 private:
  friend class Tween;
  friend class Sequence;

  Tween Add(Ref<Object> target, float duration, std::function<void()> onStart,
            std::function<void(float)> apply);
  Tween Punch(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity,
              bool scale);
  Tween Shake(Ref<Object> target, float duration, Vec3 strength, int vibrato,
              std::function<void()> onStart, std::function<void(Vec3)> apply);
  detail::TweenData* Find(std::uint64_t id) const;
  // Drops the tween from its target's list (it ended, or a sequence took it).
  void Unindex(detail::TweenData& tween);
  // Takes a running top-level tween out of the update list to be driven by a sequence.
  std::unique_ptr<detail::TweenData> Adopt(std::uint64_t id);
  void Finish(detail::TweenData& tween, bool complete);
  void Forget(detail::TweenData& tween);

  Random* random_;
  std::uint64_t nextId_ = 0;
  std::vector<std::unique_ptr<detail::TweenData>> tweens_;
  std::unordered_map<std::uint64_t, detail::TweenData*> byId_;
  // The running top-level tweens of each target, in creation order, so that Kill(target) does
  // not walk every tween. Keyed by the target's address when the tween was made; entries are
  // checked against the tween's live handle.
  std::unordered_map<const Object*, std::vector<detail::TweenData*>> byTarget_;
};

}  // namespace engine
