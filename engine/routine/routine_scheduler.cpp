/*
 * Runs coroutines by having each wait recorded in the coroutine's promise and tested in
 * ResumeReady. Register takes ownership of a handle, Resume runs it to its next suspension, and
 * End destroys it and settles what happens to a waiting parent. An ended entry leaves byId_ at
 * once but stays in entries_ with an empty handle until Compact, so indices and references hold
 * while routines start and end one another. An exception from a routine is parked in
 * pendingError_, and Start or ResumeReady throws it on.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() {
  return Routine(RoutineCoroutine::from_promise(*this));
}

void WaitAwaiter::await_suspend(RoutineCoroutine handle) noexcept {
  RoutinePromise& promise = handle.promise();
  const Time& time = promise.scheduler->time();
  promise.wait = std::move(wait);
  // Durations become points in time here: WaitSeconds(2) at game time 5 stores 7. A frame wait
  // begun in frame 10 stores 10 and is over from frame 11. A condition needs no preparation and is
  // first tested by Ready, so one that already holds still suspends the routine.
  switch (promise.wait.kind) {
    case WaitKind::Frame:
      promise.wait.afterFrame = time.frameCount();
      break;
    case WaitKind::GameSeconds:
      promise.wait.until += time.time();
      break;
    case WaitKind::RealSeconds:
      promise.wait.until += time.unscaledTime();
      break;
    default:
      break;
  }
}

}  // namespace detail

bool Routine::Awaiter::await_suspend(detail::RoutineCoroutine parent) {
  RoutineScheduler& scheduler = *parent.promise().scheduler;
  RoutineScheduler::Entry* parentEntry = scheduler.Find(parent.promise().id);
  const std::uint64_t childId =
      scheduler.Register(std::exchange(child, {}), parentEntry->owner, parentEntry->policy);
  RoutineScheduler::Entry* childEntry = scheduler.Find(childId);
  // Entries are held by pointer, so parentEntry is still valid after Register has grown the
  // vector.
  childEntry->parent = parentEntry->id;
  detail::Wait wait;
  wait.kind = detail::WaitKind::Child;
  wait.child = childId;
  parent.promise().wait = std::move(wait);
  // The parent is still marked running, so End will not resume it if the child finishes in this
  // call; returning false below does that instead.
  scheduler.Resume(*childEntry);
  // A child that ended without waiting lets the parent go on at once.
  if (!scheduler.IsRunning(childId)) {
    parent.promise().wait = {};
    return false;
  }
  return true;
}

bool RoutineHandle::running() const {
  return scheduler_ != nullptr && scheduler_->IsRunning(id_);
}

// Destroys the coroutines directly, not through End, which could resume a parent during teardown.
RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    if (entry->handle) entry->handle.destroy();
  }
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

std::uint64_t RoutineScheduler::Register(detail::RoutineCoroutine handle, Ref<Object> owner,
                                         Policy policy) {
  auto entry = std::make_unique<Entry>();
  // Ids start at 1, which leaves 0 to mean no parent.
  entry->id = ++nextId_;
  entry->handle = handle;
  entry->ownerKey = owner.get();
  entry->owner = std::move(owner);
  entry->policy = policy;
  handle.promise().scheduler = this;
  handle.promise().id = entry->id;
  byId_.emplace(entry->id, entry.get());
  entries_.push_back(std::move(entry));
  return nextId_;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Ref<Object> owner, Policy policy) {
  detail::RoutineCoroutine handle = routine.Release();
  // A routine refused here is destroyed without having run, and the returned handle reads as not
  // running.
  if (!handle || !owner) {
    if (handle) handle.destroy();
    return {};
  }
  const std::uint64_t id = Register(handle, std::move(owner), policy);
  Resume(*Find(id));
  // An exception thrown before the first wait reaches the caller of Start.
  if (pendingError_) std::rethrow_exception(std::exchange(pendingError_, {}));
  return {this, id};
}

// The running flag covers the time inside the coroutine: a stop from within only sets ended, and
// the last line here completes it after the coroutine suspends.
void RoutineScheduler::Resume(Entry& entry) {
  entry.running = true;
  entry.handle.promise().wait = {};
  entry.handle.resume();
  entry.running = false;
  // Copied out first, since End destroys the promise that holds it.
  if (auto error = entry.handle.promise().error) {
    pendingError_ = error;
    End(entry, false);
    return;
  }
  if (entry.ended || entry.handle.done()) End(entry, false);
}

void RoutineScheduler::End(Entry& entry, bool cancelled) {
  if (entry.running) {  // stopped from inside itself: finish once it suspends
    entry.ended = true;
    return;
  }
  // Ending an entry twice does nothing the second time.
  if (!entry.handle) return;
  entry.handle.destroy();
  entry.handle = {};
  entry.ended = true;
  byId_.erase(entry.id);
  // A cancellation climbs the chain: if A awaits B and B awaits C, a cancelled wait in C ends all
  // three. After any other end the parent resumes right here, without waiting for the next pass.
  if (Entry* parent = entry.parent != 0 ? Find(entry.parent) : nullptr) {
    if (cancelled) {
      End(*parent, true);
    } else if (!parent->running && parent->owner) {
      Resume(*parent);
    }
  }
}

// Counts as an ordinary end, so a parent waiting for this routine goes on. An unknown id is
// ignored.
void RoutineScheduler::Stop(std::uint64_t id) {
  if (Entry* entry = Find(id)) End(*entry, false);
}

void RoutineScheduler::StopOwnedBy(const Object& owner, bool tasksToo) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.ownerKey != &owner || !entry.handle) continue;
    if (entry.policy == Policy::Task && !tasksToo) continue;
    // A stopped routine's parent is stopped with it here (same owner), so none resumes.
    entry.parent = 0;
    End(entry, false);
  }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  const Entry* entry = Find(id);
  // A routine that stopped itself reads as not running even before it suspends.
  return entry != nullptr && !entry->ended;
}

bool RoutineScheduler::Ready(Entry& entry) const {
  const detail::Wait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    // Resume clears the wait, so a routine that suspended without recording one goes on in the
    // next pass.
    case detail::WaitKind::None:
      return true;
    case detail::WaitKind::Frame:
      return time_->frameCount() > wait.afterFrame;
    case detail::WaitKind::GameSeconds:
      return time_->time() >= wait.until;
    case detail::WaitKind::RealSeconds:
      return time_->unscaledTime() >= wait.until;
    case detail::WaitKind::Condition:
      return wait.condition();
    case detail::WaitKind::Child:
      return false;  // resumed by the child's end
  }
  return false;
}

void RoutineScheduler::ResumeReady() {
  // Taken once, so routines appended during the loop are left for the next pass.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.handle || entry.running) continue;
    if (!entry.owner) {
      End(entry, false);
      continue;
    }
    // Tested before Ready, so a cancelled wait ends the routine even if its time has also come.
    if (entry.handle.promise().wait.token.stop_requested()) {
      End(entry, true);
      continue;
    }
    if (Ready(entry)) Resume(entry);
    // The first exception ends the pass; routines not reached keep their waits for the next one.
    if (pendingError_) break;
  }
  // Done before the rethrow, so ended entries are removed either way.
  Compact();
  if (pendingError_) std::rethrow_exception(std::exchange(pendingError_, {}));
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

}  // namespace engine
