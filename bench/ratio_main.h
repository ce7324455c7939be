#pragma once

// A benchmark main that runs every registered benchmark, then prints the ratio of a subject
// benchmark to its floor measured in the same run:  "ratio <subject> / <floor> = R".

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
        realTime_[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
  }
  // Prints each pair's ratio; false when a pair did not run.
  bool PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    bool all = true;
    for (const auto& [subject, floor] : pairs) {
      const auto s = realTime_.find(subject);
      const auto f = realTime_.find(floor);
      if (s == realTime_.end() || f == realTime_.end() || f->second <= 0.0) {
        all = false;
        continue;
      }
      std::printf("ratio %s / %s = %.2f\n", subject.c_str(), floor.c_str(), s->second / f->second);
    }
    return all;
  }

 private:
  std::map<std::string, double> realTime_;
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
