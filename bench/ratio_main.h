#pragma once

// A benchmark main that runs every registered benchmark, then prints the ratio of a subject
// benchmark to its floor measured in the same run:
//   "ratio <subject> / <floor> = R (cpu time: C)"
// R compares wall time (what a player waits for, file syncs included); C compares CPU time,
// which a busy machine disturbs less.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define GATEHOLD_BENCH_CALLGRIND 1
#endif

namespace bench {

// Instruction counts, which a busy machine does not disturb: run one benchmark under
// `valgrind --tool=callgrind --collect-atstart=no` (bench/instructions.sh does) and only the
// timed loops are collected, each inside a Measured scope; at exit the program prints the
// iterations they ran, so instructions per iteration = collected / iterations.
class Measured {
 public:
  explicit Measured(benchmark::State& state) : state_(&state) {
#ifdef GATEHOLD_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
  }
  ~Measured() {
#ifdef GATEHOLD_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
    Iterations() += static_cast<std::uint64_t>(state_->iterations());
  }
  Measured(const Measured&) = delete;
  Measured& operator=(const Measured&) = delete;

  static std::uint64_t& Iterations() {
    static std::uint64_t iterations = 0;
    return iterations;
  }

 private:
  benchmark::State* state_;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        times_[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      }
    }
  }
  // Prints each pair's ratio; false when a pair did not run.
  bool PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    bool all = true;
    for (const auto& [subject, floor] : pairs) {
      const auto s = times_.find(subject);
      const auto f = times_.find(floor);
      if (s == times_.end() || f == times_.end() || f->second.wall <= 0.0 || f->second.cpu <= 0.0) {
        all = false;
        continue;
      }
      std::printf("ratio %s / %s = %.2f (cpu time: %.2f)\n", subject.c_str(), floor.c_str(),
                  s->second.wall / f->second.wall, s->second.cpu / f->second.cpu);
    }
    return all;
  }

 private:
  struct Times {
    double wall = 0.0;
    double cpu = 0.0;
  };
  std::map<std::string, Times> times_;
};

inline int RunWithRatios(int argc, char** argv,
                         const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatios(pairs);
#ifdef GATEHOLD_BENCH_CALLGRIND
  if (RUNNING_ON_VALGRIND) {
    std::printf("measured iterations %llu\n",
                static_cast<unsigned long long>(Measured::Iterations()));
  }
#endif
  return 0;
}

}  // namespace bench
