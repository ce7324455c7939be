#pragma once

#include <optional>

#include "game/data/player/user_data.h"

namespace game {

// The page a bottom-menu request shows: none when it asks for the page already shown or for
// a page that does not exist.
std::optional<int> PageForRequest(int requested, int current, int pageCount);

// The page a finished swipe asks for, dx being its horizontal travel in screen pixels: only a
// swipe longer than `threshold` asks, to the right for the page before, to the left for the
// page after (PageForRequest then refuses one past either end, so the pages do not wrap).
std::optional<int> PageForSwipe(float dx, float threshold, int current);

// What the home tutorial's gate decides for a player, and the record changes that come with
// the decision.
struct HomeTutorialGate {
  bool play = false;
  // A new player lacking the dynamite ability is given it, with a deck of just that one.
  bool grantDinamit = false;
  // A lesson made pointless by a tower the player already owns is skipped to this progress.
  std::optional<int> skipToTutorialLevel;

  bool operator==(const HomeTutorialGate&) const = default;
};

// The gate of the home tutorial at the home's start-up. `ownsFreez` and `ownsBowling` tell
// whether the player owns the freezing and the bowling tower at their first level.
HomeTutorialGate DecideHomeTutorial(const UserData& player, bool ownsFreez, bool ownsBowling);

// The resource bar's gold shortcut: the shop's offers tab while the tutorial shows the
// offers (progress 4), the gold tab otherwise.
int GoldShortcutShopTab(int levelTutorial);

}  // namespace game
