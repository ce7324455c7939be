#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class Time;

// Owns and steps every started routine and task of a world. Routines stop when their owner
// is deactivated or destroyed (the world tells the scheduler); tasks only with their owner's
// destruction or a cancelled wait.
class RoutineScheduler {
 public:
  enum class Policy : std::uint8_t { Routine, Task };

  explicit RoutineScheduler(const Time& time) : time_(&time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Registers the routine and runs it up to its first wait.
  RoutineHandle Start(Routine routine, Ref<Object> owner, Policy policy);
  void Stop(std::uint64_t id);
  // Stops the owner's routines (and, with tasksToo, its tasks).
  void StopOwnedBy(const Object& owner, bool tasksToo);
  bool IsRunning(std::uint64_t id) const;
  std::size_t count() const { return byId_.size(); }

  // Resumes every routine whose wait is over. Routines started meanwhile wait for the next pass.
  void ResumeReady();

  const Time& time() const { return *time_; }

 private:
  friend struct detail::WaitAwaiter;
  friend struct Routine::Awaiter;

  struct Entry {
    std::uint64_t id = 0;
    detail::RoutineCoroutine handle;
    Ref<Object> owner;
    const Object* ownerKey = nullptr;
    Policy policy = Policy::Routine;
    std::uint64_t parent = 0;  // a routine waiting for this one
    bool running = false;
    bool ended = false;
  };

  Entry* Find(std::uint64_t id) const;
  std::uint64_t Register(detail::RoutineCoroutine handle, Ref<Object> owner, Policy policy);
  // Runs the routine until its next wait; handles its end and any waiting parent.
  void Resume(Entry& entry);
  bool Ready(Entry& entry) const;
  // Ends a routine; a parent waiting for it resumes, or ends too when this was a cancellation.
  void End(Entry& entry, bool cancelled);
  void Compact();

  const Time* time_;
  std::uint64_t nextId_ = 0;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, Entry*> byId_;
  std::exception_ptr pendingError_;
};

}  // namespace engine
