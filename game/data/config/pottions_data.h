#pragma once

#include <vector>

#include "game/data/config/config_types.h"

namespace game {

// A potion exchange offer: gems paid for potions received.
struct PottionItem {
  int ValuePottion = 0;
  int ExchangeGemPrice = 0;
  SpriteId Icon;

  bool operator==(const PottionItem&) const = default;
};

struct PottionsData {
  std::vector<PottionItem> PottionItems;

  bool operator==(const PottionsData&) const = default;
};

}  // namespace game
