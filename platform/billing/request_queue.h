#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The desktop stand-ins' requests to the simulated store. A request is carried out at the
// dispatch after the call that made it, and its answer is delivered at the dispatch after that,
// as a real store answers some time after it was asked; so each step of a purchase (paid,
// consumed, credited) is a state the app can be stopped in.
class RequestQueue {
 public:
  void Add(std::function<void()> request) { requests_.push_back(std::move(request)); }
  // Carries out the requests made before this call; those they make wait for the next one.
  void RunPending() {
    for (const auto& request : std::exchange(requests_, {}))
      request();
  }
  bool empty() const { return requests_.empty(); }

 private:
  std::vector<std::function<void()>> requests_;
};

}  // namespace platform
