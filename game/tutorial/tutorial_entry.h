#pragma once

#include <cstdint>
#include <string_view>

namespace game::tutorial {

// Which of the battle tutorial's entry points a battle starts, if any.
enum class BattleEntry : std::uint8_t { None, Init, InitLevel11, InitWithoutLock };

// Tutorial progress values (the player's `levelTutorial`) the lessons read and write.
inline constexpr int kProgressFreezLesson = 3;
inline constexpr int kProgressAfterFreez = 4;
inline constexpr int kProgressBowlingLesson = 5;
inline constexpr int kProgressFinished = 6;
inline constexpr int kProgressLevel11Last = 10;
inline constexpr int kProgressAfterLevel11 = 11;

// The first rule that matches, in order: level "0"; level "11" up to progress 10; while the
// tutorial is unfinished, level "5" at progress 3 or level "6" at progress 5.
BattleEntry ChooseBattleEntry(std::string_view level, int progress, bool finished);

// Level "11"'s first step: 33, or 34 once the player has come more than twice without the
// dynamite in the deck (`triesWithout` counts this entry when it lacks it).
int Level11FirstStep(bool hasDinamit, int triesWithout);

// The lesson step that progress 3 or 5 starts at; -1 for any other progress.
int LessonFirstStep(int progress);

}  // namespace game::tutorial
