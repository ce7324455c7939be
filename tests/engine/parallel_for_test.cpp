#include "engine/core/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Every item is worked exactly once and all of them are done on return, for any number of items
// and threads; one thread, or one item, stays on the caller's thread.
TEST(ParallelFor, WorksEveryItemOnceAndReturnsWhenAllAreDone) {
  struct Case {
    std::size_t count;
    unsigned threads;
  };
  for (const Case c :
       {Case{0, 0}, Case{1, 0}, Case{7, 3}, Case{1000, 0}, Case{1000, 1}, Case{5, 64}}) {
    std::vector<std::atomic<int>> calls(c.count);
    std::atomic<int> offCaller{0};
    const std::thread::id caller = std::this_thread::get_id();
    ParallelFor(
        c.count,
        [&](std::size_t i) {
          calls[i].fetch_add(1);
          if (std::this_thread::get_id() != caller) offCaller.fetch_add(1);
        },
        c.threads);
    for (std::size_t i = 0; i < c.count; ++i)
      EXPECT_EQ(calls[i].load(), 1) << "item " << i << " of " << c.count;
    if (c.count <= 1 || c.threads == 1) {
      EXPECT_EQ(offCaller.load(), 0) << c.count;
    }
  }
}

}  // namespace
}  // namespace engine
