#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/home/cheat/cheat_code.h"

namespace game {

// The hidden cheat input of the home screen: taps on a left and a right area build a
// sequence, and a sequence equal to a configured code runs its effect at once. The codes are
// scene data; a build without codes has no cheats (release builds ship none).
class CheatRelease : public engine::Component {
 public:
  static constexpr int kGoldAmount = 10000;
  static constexpr int kGemAmount = 1000;

  // Scene data.
  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  std::vector<CheatCode> cheatCodes;  // in priority order

  // Binds the two areas (added beside any earlier handlers; the home starts it once).
  void InitView();
  void OnLeftClicked() { AddInput(CheatInput::Left); }
  void OnRightClicked() { AddInput(CheatInput::Right); }
  void AddInput(CheatInput input);
  void ActivateCheat(CheatType type);

  // Taps since the last match or reset.
  const std::vector<CheatInput>& currentSequence() const { return currentSequence_; }

 private:
  std::vector<CheatInput> currentSequence_;
};

}  // namespace game
