#pragma once

#include <array>

// The battle tutorial's step numbers. The step records (assets/config/tutorials.json) are
// written for exactly these numbers: changing one means rewriting the records around it.
namespace game::tutorial {

inline constexpr int kStepGate = 0;                 // camera on the gate, left arrow at it
inline constexpr int kStepRange = 3;                // camera locked, left arrow at the range
inline constexpr int kStepStartWaveRightHand = 5;   // the marker gets the bottom-right hand
inline constexpr int kStepBirdsComing = 12;         // left when a new enemy path is announced
inline constexpr int kStepDinamit = 17;             // the first deck ability, top hand and arrow
inline constexpr int kStepDinamitAgain = 19;        // top arrow at the first deck ability
inline constexpr int kStepFinishLevel1 = 20;        // last step of level "0"
inline constexpr int kStepFinishFreezGun = 27;      // last step of level "5"'s lesson
inline constexpr int kStepBowlingToRightHand = 29;  // map objects get the bottom-right hand
inline constexpr int kStepFinishBowling = 32;       // last step of level "6"'s lesson
inline constexpr int kStepLevel11 = 33;             // first step of level "11"'s lesson
inline constexpr int kStepLevel11Again = 34;        // its first step after the third try
inline constexpr int kStepFinishLevel11 = 35;       // last step of level "11"'s lesson
inline constexpr int kBattleStepCount = 36;

// Steps whose target becomes the first next-wave marker.
inline constexpr std::array<int, 3> kStartWaves{5, 27, 32};
// Steps whose bubble is capped at the small width.
inline constexpr std::array<int, 6> kSmallSizeOfTextPanel{10, 11, 13, 21, 22, 24};
// Steps left when the battle's coins reach kArcherCoins, and the one left at kCannonCoins.
inline constexpr std::array<int, 2> kGetCoinArcher{5, 25};
inline constexpr int kGetCoinCannon = 9;
inline constexpr int kArcherCoins = 100;
inline constexpr int kCannonCoins = 200;
// The wave change that leads to the dynamite step waits this long (game time).
inline constexpr double kDinamitWaitSeconds = 4.0;
// Before the first step (real time).
inline constexpr double kFirstStepWaitSeconds = 1.0;
// The range arrow stands this far left of the range circle (screen pixels).
inline constexpr float kRangeArrowOffset = 50.0f;

// The home tutorial's steps, by block (see TutorialUIManager).
inline constexpr int kHomeStepCount = 27;

}  // namespace game::tutorial
