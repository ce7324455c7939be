#pragma once

#include <utility>

namespace platform {

// Tells which failure of a run of failures to log: the first, then nothing until an attempt
// succeeds. A full or read-only disk is then one log line, not one per event.
class FailureRun {
 public:
  // Records a failure; true when it starts a run (log it).
  bool Failed() { return !std::exchange(failing_, true); }
  void Succeeded() { failing_ = false; }

 private:
  bool failing_ = false;
};

}  // namespace platform
