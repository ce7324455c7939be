#pragma once

#include <vector>

#include "game/tutorial/tutorial_data.h"

namespace game {

// The two tutorials' step records, each list indexed by step number.
struct TutorialResources {
  // Level "0" (steps 0 to 20) and the lessons of levels "5", "6" and "11" (21 to 35).
  std::vector<TutorialData> battleSteps;
  // The home blocks (steps 0 to 26).
  std::vector<TutorialData> homeSteps;

  bool operator==(const TutorialResources&) const = default;
};

}  // namespace game
