#pragma once

namespace game::testing {

// The English texts that the game's design fixes as they stand in every language. Every other
// caption of a scene comes from the "Localization" table. Each row is a pattern that must match
// a label's whole text and where the design uses it; in a pattern "#" stands for a number
// (digits with "," and "."), "*" for any text, every other character for itself. Add a row only
// for a text the design itself keeps in English; a new screen's own captions go into the table.
struct FixedCaption {
  const char* pattern;
  const char* where;
};

inline constexpr FixedCaption kFixedEnglishCaptions[] = {
    {"Start Tutorial", "pre-level popup, the title for level \"0\""},
    {"Start Level *", "pre-level popup, the title"},
    {"Start Dungeon *", "pre-level popup, the title of a dungeon"},
    {"Max Upgrade", "upgrade screens, a fully bought line"},
    {"MAX", "dungeon blacksmith, an upgrade with no steps left"},
    {"FREE", "dungeon lobby, a run that costs no ticket"},
    {"# Gold", "shop, the amount of a gold pack"},
    {"# Gem", "shop, the amount of a gem pack"},
    {"You Cannot Equip Item.Because You Have Not Free Slots.", "deck tab, no free slot"},
    {"Insufficient inventory!", "deck tab, a slot too dear"},
    {"#X", "battle HUD, the game speed"},
    {"X #", "shop and potion offers, an amount"},
    {"#h #m", "offer packs, the time left of the offer (\"{0:D2}h {1:D2}m\")"},
    {"X#", "dungeon blacksmith, the production multiplier"},
    {"+X#", "dungeon blacksmith, the multiplier's next step"},
    {"# /s", "dungeon blacksmith, the production speed"},
    {"+# /s", "dungeon blacksmith, the speed's next step"},
    {"#/s", "deck tab, the seconds per energy unit"},
};

}  // namespace game::testing
