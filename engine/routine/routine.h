#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <stop_token>
#include <utility>

namespace engine {

class RoutineScheduler;
class Routine;

// A cancellation token is the standard stop token: a task's waits end the task once it is
// requested. Sources are std::stop_source.
using CancellationToken = std::stop_token;
using CancellationSource = std::stop_source;

namespace detail {

enum class WaitKind : std::uint8_t { None, Frame, GameSeconds, RealSeconds, Condition, Child };

struct Wait {
  WaitKind kind = WaitKind::None;
  double until = 0.0;               // game or unscaled time, by kind
  std::uint64_t afterFrame = 0;     // frame waits resume once the frame count passes this
  std::function<bool()> condition;  // resumes once it returns true
  std::uint64_t child = 0;          // resumes once this routine has ended
  CancellationToken token;          // a requested stop ends the routine at this wait
};

struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

struct RoutinePromise {
  RoutineScheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  Wait wait;
  std::exception_ptr error;

  struct InitialSuspend {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  Routine get_return_object();
  InitialSuspend initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Every wait suspends by recording what it waits for in the promise; the scheduler checks it
// once per frame after the per-frame calls.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoroutine handle) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace detail

// A resumable function (C++20 coroutine) stepped by the world. Declare it as returning Routine
// and hand the result to Component::StartRoutine (stops on deactivation) or World::StartTask
// (stops only with its owner or a cancelled wait). A Routine that is never started does not run.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine from another routine starts it under the same owner and waits for it.
  struct Awaiter {
    detail::RoutineCoroutine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return {std::exchange(handle_, {})}; }

  detail::RoutineCoroutine Release() { return std::exchange(handle_, {}); }

 private:
  friend struct detail::RoutinePromise;
  explicit Routine(detail::RoutineCoroutine handle) : handle_(handle) {}
  detail::RoutineCoroutine handle_;
};

// Names a started routine; reads as not running once it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(RoutineScheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}
  bool running() const;
  std::uint64_t id() const { return id_; }

 private:
  RoutineScheduler* scheduler_ = nullptr;
  std::uint64_t id_ = 0;
};

namespace detail {
inline WaitAwaiter MakeWait(WaitKind kind, double seconds, std::function<bool()> condition,
                            CancellationToken token) {
  Wait wait;
  wait.kind = kind;
  wait.until = seconds;
  wait.condition = std::move(condition);
  wait.token = std::move(token);
  return WaitAwaiter{std::move(wait)};
}
}  // namespace detail

// The waits. Game seconds stop while the time scale is 0; real seconds do not. A wait given a
// token whose stop has been requested ends the routine there instead of resuming it.
inline detail::WaitAwaiter NextFrame(CancellationToken token = {}) {
  return detail::MakeWait(detail::WaitKind::Frame, 0.0, nullptr, std::move(token));
}
inline detail::WaitAwaiter WaitSeconds(double gameSeconds, CancellationToken token = {}) {
  return detail::MakeWait(detail::WaitKind::GameSeconds, gameSeconds, nullptr, std::move(token));
}
inline detail::WaitAwaiter WaitRealSeconds(double realSeconds, CancellationToken token = {}) {
  return detail::MakeWait(detail::WaitKind::RealSeconds, realSeconds, nullptr, std::move(token));
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition,
                                     CancellationToken token = {}) {
  return detail::MakeWait(detail::WaitKind::Condition, 0.0, std::move(condition), std::move(token));
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition,
                                     CancellationToken token = {}) {
  return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token));
}

}  // namespace engine
