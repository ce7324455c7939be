#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class TweenManager;

enum class LoopType : std::uint8_t { Restart, Yoyo };

// Names a tween of a TweenManager. Setters apply while the tween runs and return the handle
// for chaining; on an ended tween they do nothing.
class Tween {
 public:
  Tween() = default;
  Tween(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}

  Tween& SetEase(Ease ease);
  // Seconds before the tween starts and takes its start value, on the tween's clock.
  Tween& SetDelay(float seconds);
  // loops -1 repeats forever; a Yoyo loop plays backwards every second time.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Unscaled tweens run on real time, so they play while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> callback);

  // Ends the tween; with complete it first jumps to its end and runs its completion callback.
  void Kill(bool complete = false);
  bool active() const;
  std::uint64_t id() const { return id_; }

 protected:
  TweenManager* manager_ = nullptr;
  std::uint64_t id_ = 0;
};

// A timeline of tweens, intervals and callbacks that plays as one tween.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  // Places the tween after everything so far; it stops running on its own.
  Sequence& Append(Tween tween);
  // Places the tween at the start of the last appended item.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
