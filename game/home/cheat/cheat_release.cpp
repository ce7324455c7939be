/*
 * Collects presses of two buttons into one tap sequence and applies a completed code to the
 * player's data. Both buttons end in AddInput, which appends the tap and then lets
 * MatchCheatSequence keep or empty the sequence. When ActivateCheat runs, the sequence is
 * therefore already empty.
 */
#include "game/home/cheat/cheat_release.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"

namespace game {

void CheatRelease::InitView() {
  // The listeners hold a Ref and look it up at each press, so a press that finds no component does
  // nothing.
  engine::Ref<CheatRelease> self(this);
  if (engine::Button* left = leftButton.get()) {
    left->onClick().AddListener([self] {
      if (CheatRelease* cheats = self.get()) cheats->OnLeftClicked();
    });
  }
  if (engine::Button* right = rightButton.get()) {
    right->onClick().AddListener([self] {
      if (CheatRelease* cheats = self.get()) cheats->OnRightClicked();
    });
  }
}

void CheatRelease::AddInput(CheatInput input) {
  currentSequence_.push_back(input);
  if (const std::optional<CheatType> type = MatchCheatSequence(cheatCodes, currentSequence_)) {
    ActivateCheat(*type);
  }
}

void CheatRelease::ActivateCheat(CheatType type) {
  AppData* data = AppData::Instance(world());
  // Without a data store the code has no effect, yet its taps are used up and must be entered
  // again.
  if (data == nullptr) return;
  switch (type) {
    case CheatType::UnlockAllLevels:
      engine::Log::Info("cheat: every level completed with three stars");
      data->AllLevelCompleteCheat();
      break;
    case CheatType::AddGold:
      engine::Log::Info("cheat: {} gold", kGoldAmount);
      data->AddCoin(kGoldAmount);
      break;
    case CheatType::AddGem:
      engine::Log::Info("cheat: {} gems", kGemAmount);
      data->AddGem(kGemAmount);
      break;
  }
}

}  // namespace game
