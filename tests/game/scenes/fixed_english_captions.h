#pragma once

namespace game::testing {

// The English texts that the game's design fixes as they stand in every language. Every other
// caption of a scene comes from the "Localization" table. Each row is a pattern that must match
// a label's whole text (ECMAScript) and where the design uses it. Add a row only for a text the
// design itself keeps in English; a new screen's own captions go into the table instead.
struct FixedCaption {
  const char* pattern;
  const char* where;
};

inline constexpr FixedCaption kFixedEnglishCaptions[] = {
    {"Start Tutorial", "pre-level popup, the title for level \"0\""},
    {"Start (Level|Dungeon) .+", "pre-level popup, the title"},
    {"Max Upgrade", "upgrade screens, a fully bought line"},
    {"MAX", "dungeon blacksmith, an upgrade with no steps left"},
    {"FREE", "dungeon lobby, a run that costs no ticket"},
    {"[0-9][0-9,]* (Gold|Gem)", "shop, the amount of a gold or gem pack"},
    {"You Cannot Equip Item\\.Because You Have Not Free Slots\\.", "deck tab, no free slot"},
    {"Insufficient inventory!", "deck tab, a slot too dear"},
    {"[0-9.]+X", "battle HUD, the game speed"},
    {"X [0-9,]+", "shop and potion offers, an amount"},
    {"\\+?X[0-9.,]+", "dungeon blacksmith, the production multiplier"},
};

}  // namespace game::testing
