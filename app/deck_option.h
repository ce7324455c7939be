#pragma once

#include <string>
#include <vector>

namespace game {
class AppData;
}

namespace app {

// The developer's --deck option, until the home's deck screens exist: the kinds, spelt as in
// the configuration ("Ballon", "Dinamit", "Fire", "portal", "SlowZone"), are taken where not
// yet taken and made the deck, through the data store as any deck edit is (so the player file
// changes). Returns an empty text, or, for a kind the configuration has no ability of, what
// went wrong with the list of kinds; nothing changes then.
std::string ApplyDeckOption(game::AppData& data, const std::vector<std::string>& kinds);

}  // namespace app
