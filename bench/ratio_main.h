#pragma once

// A benchmark main that runs every registered benchmark, then prints the ratio of a subject
// benchmark to its floor measured in the same run:
//   "ratio <subject> / <floor> = R (cpu time: C)"
// R compares wall time (what a player waits for, file syncs included); C compares CPU time,
// which a busy machine disturbs less.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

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
  return 0;
}

}  // namespace bench
