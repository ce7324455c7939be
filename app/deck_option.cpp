/*
 * Makes the abilities named on the command line the player's deck. The names are first resolved
 * against the configured abilities, and one unknown name ends the call before the data store is
 * touched. After that, abilities not yet taken are rewarded, and only then is the deck selected.
 */
#include "app/deck_option.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/data/app_data.h"
#include "game/data/config/enum_names.h"

namespace app {

std::string ApplyDeckOption(game::AppData& data, const std::vector<std::string>& kinds) {
  const std::vector<game::AbilityData>& configured = data.abilities().ablities;
  std::vector<game::AbilityType> deck;
  for (const std::string& name : kinds) {
    const auto kind = game::EnumFromName<game::AbilityType>(name);
    // A name has to be a known enum name and also have a configured ability; the first test guards
    // the dereference in the second.
    const bool known = kind && std::any_of(configured.begin(), configured.end(),
                                           [&](const game::AbilityData& ability) {
                                             return ability.abilityType == *kind;
                                           });
    if (!known) {
      std::vector<std::string> names;
      for (const game::AbilityData& ability : configured)
        names.emplace_back(game::EnumName(ability.abilityType));
      return fmt::format("--deck: no ability kind '{}' (kinds: {})", name, fmt::join(names, ", "));
    }
    // Repeats are dropped and the first order is kept: "Fire,portal,Fire" gives Fire, portal.
    if (std::find(deck.begin(), deck.end(), *kind) == deck.end()) deck.push_back(*kind);
  }
  // RewardAbility does not check for duplicates: only kinds not taken yet are rewarded.
  for (game::AbilityType kind : deck) {
    // Looked up afresh for each kind, since the reward before it may have changed the list.
    const auto& taken = data.userData().takenAbilities;
    if (std::find(taken.begin(), taken.end(), kind) == taken.end()) data.RewardAbility(kind);
  }
  data.SetSelectAbilities(deck);
  return {};
}

}  // namespace app
