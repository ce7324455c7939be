/*
 * Creates tweens, plays them and drops them when they end. The manager owns each top-level tween
 * in tweens_, while byId_ and byTarget_ hold plain pointers into it, for handles and for killing
 * by object. A handle stores only an id and looks its tween up on each call. Adding a tween to a
 * sequence moves its ownership there, and the sequence then drives it from its own time. Ending a
 * tween only marks it; the sweep at the end of Update removes it from both indexes and frees it.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {

// State of one tween or one sequence. A plain tween works through `apply`, which receives eased
// progress; a sequence works through `items` and leaves `apply` empty.
struct TweenData {
  // Holds either a tween or a callback, with `at` in seconds from the start of the sequence's
  // round. `done` keeps it from running again in that round.
  struct Item {
    double at = 0.0;
    std::unique_ptr<TweenData> tween;
    std::function<void()> callback;
    bool done = false;
  };

  std::uint64_t id = 0;
  Ref<Object> target;
  bool hasTarget = false;
  const Object* indexedTarget = nullptr;  // its key in the manager's by-target index
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  std::function<void()> onStart;
  std::function<void(float)> apply;
  std::function<void()> onComplete;

  bool isSequence = false;
  std::vector<Item> items;
  double lastItemStart = 0.0;

  // Includes the delay, and advances only for tweens in the manager's list; a child's time comes
  // from its sequence.
  double elapsed = 0.0;
  bool started = false;
  bool ended = false;

  bool endless() const { return loops < 0; }
  // Length over all loops without the delay; infinite when loops is negative, so comparisons with
  // it never report an end.
  double Total() const {
    return endless() ? std::numeric_limits<double>::infinity()
                     : static_cast<double>(duration) * std::max(loops, 1);
  }
  // Runs onStart once in the tween's life. A child replayed by a looping sequence therefore keeps
  // the start value it read in the first round.
  void Begin() {
    if (started) return;
    started = true;
    if (onStart) onStart();
  }
  // Shows the state `t` seconds after the start (delay excluded).
  void ApplyAt(double t) {
    if (isSequence) {
      ApplySequence(t);
      return;
    }
    if (!apply) return;
    // A tween without length goes straight to its end value, which also keeps the division below
    // away from zero.
    if (duration <= 0.0f) {
      apply(Evaluate(ease, 1.0f));
      return;
    }
    const double total = Total();
    // With duration 2 and t = 5, loop is 2 and local is 1, which is halfway through the third
    // round.
    double loop = std::floor(t / duration);
    double local = t - loop * duration;
    // At the exact end, floor would name a round that does not exist, at local 0, and show the
    // start again. The last round at full length is used instead; for a Yoyo with two loops that
    // is round 1 played backwards, so it ends at its start value.
    if (t >= total) {
      loop = std::max(loops, 1) - 1;
      local = duration;
    }
    float progress = static_cast<float>(local / duration);
    // Odd rounds run backwards. Progress is reversed before easing, so the way back retraces the
    // same curve.
    if (loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) {
      progress = 1.0f - progress;
    }
    apply(Evaluate(ease, progress));
  }
  void ApplySequence(double t) {
    const double loopLength = duration;
    // Rounds matter only when there is a length to divide by and more than one of them; otherwise
    // t is passed on as it is.
    if (loopLength > 0.0 && loops != 1) {
      const double loop = std::floor(t / loopLength);
      if (t < Total() && loop > completedLoops) {
        // A new round of a looping sequence: finish the last one, then replay its items.
        ApplyItems(loopLength);
        for (Item& item : items)
          item.done = false;
        completedLoops = loop;
      }
      // The end maps to the full round, not to 0, so the last items still reach their final state.
      t = t >= Total() ? loopLength : t - loop * loopLength;
    }
    ApplyItems(t);
  }
  // Brings the items up to round time t, in the order they were added rather than by start time.
  // Where two children write the same property, the one added later wins.
  void ApplyItems(double t) {
    for (Item& item : items) {
      if (item.done || t < item.at) continue;
      if (item.callback) {
        // Marked before the call, so a callback that completes its own sequence does not run a
        // second time.
        item.done = true;
        item.callback();
        continue;
      }
      TweenData& child = *item.tween;
      if (child.hasTarget && !child.target) {  // its object is gone: never touch it again
        item.done = true;
        continue;
      }
      // A child placed at 1 s with a delay of 0.5 s begins at t = 1.5.
      const double local = t - item.at - child.delay;
      if (local < 0.0) continue;
      child.Begin();
      const double total = child.Total();
      // Clamped, so a child that a long frame has run past still gets its exact end state before
      // it is marked done.
      child.ApplyAt(std::min(local, total));
      if (local >= total) {
        item.done = true;
        if (child.onComplete) child.onComplete();
      }
    }
  }
  // Index of the round being played; a higher one triggers the replay in ApplySequence.
  double completedLoops = 0.0;
};

}  // namespace detail

using detail::TweenData;

// --- Tween handle ---------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->ease = ease;
  return *this;
}

// Set this before adding the tween to a sequence: Place reads the delay at that moment, and a
// later change does not lengthen the sequence.
Tween& Tween::SetDelay(float seconds) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) {
    t->loops = loops == 0 ? 1 : loops;
    t->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) manager_->Finish(*t, complete);
}

// An ended tween can still be found until the next sweep, so being found is not enough.
bool Tween::active() const {
  const TweenData* t = manager_ ? manager_->Find(id_) : nullptr;
  return t != nullptr && !t->ended;
}

// --- Sequence -------------------------------------------------------------------------------

namespace {

// Adds the tween and extends the sequence to cover it: a 1 s tween with a 0.5 s delay placed at 2
// s moves the end to 3.5 s. Null, from an Adopt that found nothing to take, changes nothing.
void Place(TweenData& sequence, double at, std::unique_ptr<TweenData> tween) {
  if (!tween) return;
  const double end = at + tween->delay + tween->Total();
  sequence.items.push_back({at, std::move(tween), nullptr});
  sequence.lastItemStart = at;
  sequence.duration = static_cast<float>(std::max<double>(sequence.duration, end));
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
  if (auto* s = manager_ ? manager_->Find(id_) : nullptr) {
    Place(*s, s->duration, manager_->Adopt(tween.id()));
  }
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (auto* s = manager_ ? manager_->Find(id_) : nullptr) {
    Place(*s, s->lastItemStart, manager_->Adopt(tween.id()));
  }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  if (auto* s = manager_ ? manager_->Find(id_) : nullptr) {
    Place(*s, atSeconds, manager_->Adopt(tween.id()));
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = manager_ ? manager_->Find(id_) : nullptr) {
    // The interval counts as the last item, so a following Join starts together with the gap, not
    // after it.
    s->lastItemStart = s->duration;
    s->duration += std::max(seconds, 0.0f);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = manager_ ? manager_->Find(id_) : nullptr) {
    s->items.push_back({s->duration, nullptr, std::move(callback)});
    s->lastItemStart = s->duration;
  }
  return *this;
}

// Unlike Insert, leaves lastItemStart alone, so a following Join still lines up with the item
// before.
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* s = manager_ ? manager_->Find(id_) : nullptr) {
    s->items.push_back({atSeconds, nullptr, std::move(callback)});
    s->duration = std::max(s->duration, atSeconds);
  }
  return *this;
}

// --- Manager --------------------------------------------------------------------------------

TweenManager::TweenManager(Random& random) : random_(&random) {}
TweenManager::~TweenManager() = default;

Tween TweenManager::Add(Ref<Object> target, float duration, std::function<void()> onStart,
                        std::function<void(float)> apply) {
  auto tween = std::make_unique<TweenData>();
  tween->id = ++nextId_;
  // Remembered separately, because once the object is gone an empty reference would look like a
  // tween that never had a target.
  tween->hasTarget = static_cast<bool>(target);
  tween->target = target;
  tween->duration = std::max(duration, 0.0f);
  tween->onStart = std::move(onStart);
  tween->apply = std::move(apply);
  byId_.emplace(tween->id, tween.get());
  if (const Object* key = target.get()) {
    tween->indexedTarget = key;
    byTarget_[key].push_back(tween.get());
  }
  tweens_.push_back(std::move(tween));
  return {this, nextId_};
}

Tween TweenManager::Float(float from, float to, float duration, std::function<void(float)> setter) {
  return Add({}, duration, nullptr,
             [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

// An empty tween of zero length: the delay does the waiting and completion makes the call.
Tween TweenManager::DelayedCall(float delay, std::function<void()> callback) {
  Tween tween = Add({}, 0.0f, nullptr, nullptr);
  tween.SetDelay(delay).OnComplete(std::move(callback));
  return tween;
}

Tween TweenManager::Move(Transform& transform, Vec3 to, float duration) {
  return To<Vec3>(
      &transform.gameObject(), [&transform] { return transform.position(); },
      [&transform](Vec3 v) { transform.SetPosition(v); }, to, duration);
}

Tween TweenManager::LocalMove(Transform& transform, Vec3 to, float duration) {
  return To<Vec3>(
      &transform.gameObject(), [&transform] { return transform.localPosition(); },
      [&transform](Vec3 v) { transform.SetLocalPosition(v); }, to, duration);
}

Tween TweenManager::Scale(Transform& transform, Vec3 to, float duration) {
  return To<Vec3>(
      &transform.gameObject(), [&transform] { return transform.localScale(); },
      [&transform](Vec3 v) { transform.SetLocalScale(v); }, to, duration);
}

Tween TweenManager::LocalRotate(Transform& transform, float degrees, float duration) {
  return To<float>(
      &transform.gameObject(), [&transform] { return transform.localRotation(); },
      [&transform](float v) { transform.SetLocalRotation(v); }, degrees, duration);
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, Vec3 strength,
                                  int vibrato) {
  // Shared by both lambdas: the start one fills it when the tween begins, so after a delay the
  // shake is centred on the position of that moment.
  auto origin = std::make_shared<Vec3>();
  return Shake(
      &transform.gameObject(), duration, strength, vibrato,
      [origin, &transform] { *origin = transform.localPosition(); },
      [origin, &transform](Vec3 offset) { transform.SetLocalPosition(*origin + offset); });
}

Tween TweenManager::Shake(Ref<Object> target, float duration, Vec3 strength,
                          std::function<void(Vec3)> apply, int vibrato) {
  return Shake(
      target, duration, strength, vibrato, [] {}, std::move(apply));
}

Tween TweenManager::Shake(Ref<Object> target, float duration, Vec3 strength, int vibrato,
                          std::function<void()> onStart, std::function<void(Vec3)> apply) {
  struct State {
    Vec3 offset;
    int step = -1;
  };
  auto state = std::make_shared<State>();
  // vibrato is steps per second here: 10 over 0.5 s gives 5 steps, with fades of 1, 0.8, 0.6, 0.4
  // and 0.2.
  const int steps = std::max(1, static_cast<int>(std::round(vibrato * duration)));
  Random* random = random_;
  Tween tween =
      Add(target, duration, std::move(onStart),
          [state, steps, strength, random, apply = std::move(apply)](float t) {
            // A new random offset at each of the vibrato steps, shrinking towards the end.
            const int step = std::min(steps, static_cast<int>(t * static_cast<float>(steps)));
            // The offset is held between steps, so the number of random draws does not grow with
            // the frame rate.
            if (step != state->step) {
              state->step = step;
              const float fade = 1.0f - static_cast<float>(step) / static_cast<float>(steps);
              state->offset = {random->Range(-1.0f, 1.0f) * strength.x * fade,
                               random->Range(-1.0f, 1.0f) * strength.y * fade,
                               random->Range(-1.0f, 1.0f) * strength.z * fade};
            }
            apply(t >= 1.0f ? Vec3{} : state->offset);
          });
  tween.SetEase(Ease::Linear);
  return tween;
}

// Shared body of the two punches. The origin is read at the start, and vibrato counts half-swings
// over the whole duration, not per second as in Shake.
Tween TweenManager::Punch(Transform& transform, Vec3 punch, float duration, int vibrato,
                          float elasticity, bool scale) {
  auto origin = std::make_shared<Vec3>();
  Tween tween = Add(
      &transform.gameObject(), duration,
      [origin, &transform, scale] {
        *origin = scale ? transform.localScale() : transform.localPosition();
      },
      [origin, &transform, punch, vibrato, elasticity, scale](float t) {
        // A damped oscillation: vibrato half-swings that decay to rest at the end; elasticity
        // scales the swings back past the start.
        constexpr float kPi = 3.14159265358979323846f;
        float swing = std::sin(t * static_cast<float>(std::max(vibrato, 1)) * kPi);
        // With vibrato 3 and elasticity 0.5, the swing at t = 0.5 is -1, halved here to -0.5 and
        // damped below to -0.25 of the punch.
        if (swing < 0.0f) swing *= std::clamp(elasticity, 0.0f, 1.0f);
        const Vec3 value = t >= 1.0f ? *origin : *origin + punch * (swing * (1.0f - t));
        if (scale) {
          transform.SetLocalScale(value);
        } else {
          transform.SetLocalPosition(value);
        }
      });
  tween.SetEase(Ease::Linear);
  return tween;
}

Tween TweenManager::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                               float elasticity) {
  return Punch(transform, punch, duration, vibrato, elasticity, true);
}

Tween TweenManager::PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                                  float elasticity) {
  return Punch(transform, punch, duration, vibrato, elasticity, false);
}

// A sequence begins as a tween of zero length without a target; its duration grows as items are
// placed.
Sequence TweenManager::CreateSequence() {
  Tween tween = Add({}, 0.0f, nullptr, nullptr);
  Find(tween.id())->isSequence = true;
  Find(tween.id())->ease = Ease::Linear;
  return {this, tween.id()};
}

TweenData* TweenManager::Find(std::uint64_t id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

// Takes a tween out of the list for a sequence to own, refusing one that has started or ended. The
// emptied slot stays until the sweep, so indices held by a running Update remain valid. The id
// stays registered, so the tween's own handle still finds it, but killing by target no longer
// does.
std::unique_ptr<TweenData> TweenManager::Adopt(std::uint64_t id) {
  // The newest tweens are at the back, and a sequence adopts tweens just made.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) {
    auto& slot = *it;
    if (slot && slot->id == id && !slot->ended && !slot->started) {
      Unindex(*slot);
      return std::move(slot);
    }
  }
  return nullptr;
}

// The stored key is only compared, never dereferenced, so this also works after the object has
// been destroyed.
void TweenManager::Unindex(TweenData& tween) {
  if (tween.indexedTarget == nullptr) return;
  const auto it = byTarget_.find(tween.indexedTarget);
  tween.indexedTarget = nullptr;
  if (it == byTarget_.end()) return;
  std::erase(it->second, &tween);
  if (it->second.empty()) byTarget_.erase(it);
}

// Children keep their ids while a sequence owns them, so they are removed recursively before the
// sequence is freed; otherwise Find would return dangling pointers.
void TweenManager::Forget(TweenData& tween) {
  byId_.erase(tween.id);
  for (auto& item : tween.items) {
    if (item.tween) Forget(*item.tween);
  }
}

void TweenManager::Finish(TweenData& tween, bool complete) {
  if (tween.ended) return;
  // Set first, so a completion callback that kills the same tween returns at once.
  tween.ended = true;
  if (complete && !tween.endless()) {
    // A tween killed during its delay has not read its start value yet, and needs it before
    // jumping to the end.
    tween.Begin();
    tween.ApplyAt(tween.Total());
    if (tween.onComplete) tween.onComplete();
  }
}

int TweenManager::Kill(const Object& target, bool complete) {
  const auto found = byTarget_.find(&target);
  if (found == byTarget_.end()) return 0;
  // Completion callbacks may start tweens (those are not killed here) or hand tweens to a
  // sequence; the list is copied first. Tweens stay allocated until Update drops them.
  const std::vector<TweenData*> running = found->second;
  int killed = 0;
  for (TweenData* tween : running) {
    // Taken by a sequence meanwhile, or the address now belongs to a newer object.
    if (tween->ended || tween->indexedTarget != &target || tween->target.get() != &target) {
      continue;
    }
    Finish(*tween, complete);
    ++killed;
  }
  return killed;
}

// Stops everything where it stands, without end values or completion callbacks.
void TweenManager::KillAll() {
  for (auto& tween : tweens_) {
    if (tween) tween->ended = true;
  }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  // Tweens that start this frame first all read their start values, so that one tween's first
  // write is never taken as another's start.
  const std::size_t count = tweens_.size();
  // The count is fixed up front, so tweens added by callbacks wait for the next Update. Indices
  // are used because such an addition may reallocate the vector, though not the tweens themselves.
  for (std::size_t i = 0; i < count; ++i) {
    TweenData* tween = tweens_[i].get();
    if (tween == nullptr || tween->ended) continue;
    if (tween->hasTarget && !tween->target) {
      tween->ended = true;
      continue;
    }
    tween->elapsed += tween->unscaled ? unscaledDelta : scaledDelta;
    if (tween->elapsed >= tween->delay) tween->Begin();
  }
  for (std::size_t i = 0; i < count; ++i) {
    TweenData* tween = tweens_[i].get();
    // Not started means the delay is still running.
    if (tween == nullptr || tween->ended || !tween->started) continue;
    if (tween->hasTarget && !tween->target) {  // destroyed by an earlier completion callback
      tween->ended = true;
      continue;
    }
    const double t = tween->elapsed - tween->delay;
    const double total = tween->Total();
    if (t >= total) {
      tween->ApplyAt(total);
      // Marked before the callback, so killing this tween from inside it has no effect.
      tween->ended = true;
      if (tween->onComplete) tween->onComplete();
    } else {
      tween->ApplyAt(t);
    }
  }
  std::erase_if(tweens_, [this](const std::unique_ptr<TweenData>& tween) {
    if (!tween) return true;
    if (!tween->ended) return false;
    // Both indexes are cleared while the tween is still alive, since erasing the slot frees it.
    Unindex(*tween);
    Forget(*tween);
    return true;
  });
}

}  // namespace engine
