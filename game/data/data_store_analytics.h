#pragma once

namespace game {

// The analytics events the data store sends. The analytics manager implements it; until one
// is attached to the data store, no event is sent.
class DataStoreAnalytics {
 public:
  virtual ~DataStoreAnalytics() = default;

  // Potions bought with gems; `currentLevel` is the number of levels won.
  virtual void ExchangePotion(int countPotion, int currentLevel) = 0;
};

}  // namespace game
