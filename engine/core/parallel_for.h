#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls work(i) once for every i below count, spread over up to `threads` threads counting the
// caller's (0: one per hardware thread), and returns when every call has returned. Calls run
// in no set order and must neither depend on each other nor throw. A single item, or a single
// thread, runs on the caller's thread alone.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work,
                 unsigned threads = 0);

}  // namespace engine
