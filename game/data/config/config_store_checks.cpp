/*
 * Checks the loaded store and mission records against rules that reading the JSON cannot enforce,
 * and reports each breach at its place in the file. Markets are checked one at a time, with one
 * set of product ids passed through both product lists and the offer packs. Missions are checked
 * by kind, because the kind decides which record is looked up and what range the target value may
 * take. These checks look up levels, towers, abilities and enemies, so the whole configuration
 * must be loaded first. Where a later rule depends on an earlier one, the earlier result guards
 * it.
 */
#include <algorithm>
#include <set>
#include <string>

#include "game/data/config/config_checker.h"
#include "game/data/config/enum_names.h"

namespace game::detail {
namespace {

// The mini shop shows entries 0, 1 and 3 of each list.
constexpr std::size_t kMinimumProducts = 4;

// The set of ids belongs to the caller and is added to here, so an id already used in another list
// of the same market is caught as well.
void CheckProducts(ConfigChecker& c, const std::vector<ProductData>& products, ShopType type,
                   const Where& at, std::set<std::string>& ids) {
  // The highest entry shown has index 3, so three products would be one too few.
  c.Check(products.size() >= kMinimumProducts, at,
          fmt::format("needs at least {} products (the mini shop shows entries 0, 1 and 3)",
                      kMinimumProducts));
  for (std::size_t i = 0; i < products.size(); ++i) {
    const ProductData& product = products[i];
    const Where productAt = at / i;
    c.Check(product.shopType == type, productAt / "shopType",
            fmt::format("products of this list have shopType {}", EnumName(type)));
    // insert gives false in its second part when the id is already there. The empty test comes
    // first, so blank ids are refused without entering the set.
    c.Check(!product.productId.empty() && ids.insert(product.productId).second,
            productAt / "productId", "needs a product id unique in its store");
    c.Positive(product.price, productAt / "price");
    c.Check(product.amount > 0, productAt / "amount", "a product credits something");
  }
}

// Runs after both product lists have filled the set, so a pack that reuses a product's id is
// reported at the pack.
void CheckOfferPacks(ConfigChecker& c, const MarketConfig& market, const Where& at,
                     std::set<std::string>& ids) {
  const auto& packs = market.OfferPacks;
  for (std::size_t i = 0; i < packs.size(); ++i) {
    const OfferPackData& pack = packs[i];
    const Where packAt = at / i;
    c.Check(!pack.productId.empty() && ids.insert(pack.productId).second, packAt / "productId",
            "needs a product id unique in its store");
    c.Check(pack.NumberOfCollection == 1 || pack.NumberOfCollection == 2,
            packAt / "NumberOfCollection", "is 1 or 2");
    c.Positive(pack.Duration, packAt / "Duration");
    c.NotNegative(pack.CoolDown, packAt / "CoolDown");
    c.Positive(pack.DiscountPrice, packAt / "DiscountPrice");
    c.PercentBelow100(pack.DiscountPercent, packAt / "DiscountPercent");
    c.Check(pack.AmountGold > 0 || pack.AmountGem > 0, packAt, "a pack credits gold or gems");
  }
  // The schedule reads the first pack of every type a player can reach, the second of Small
  // and Medium (their level-2 offer), and a first-collection pack of the type after those.
  for (OfferPackType type : EnumValues<OfferPackType>()) {
    const auto count = std::count_if(packs.begin(), packs.end(), [type](const OfferPackData& p) {
      return p.OfferPackType == type;
    });
    // One Small pack is reported as needing 2, while one Big pack is enough for the count. A type
    // with no pack at all fails either way.
    const bool twoNeeded = type == OfferPackType::Small || type == OfferPackType::Medium;
    c.Check(count >= (twoNeeded ? 2 : 1), at,
            fmt::format("needs at least {} offer pack(s) of type {}", twoNeeded ? 2 : 1,
                        EnumName(type)));
    // The count alone does not ensure this: two Medium packs that both have NumberOfCollection 2
    // satisfy the count and still fail here.
    if (type == OfferPackType::Medium || type == OfferPackType::Big) {
      c.Check(
          std::any_of(packs.begin(), packs.end(),
                      [type](const OfferPackData& p) {
                        return p.OfferPackType == type && p.NumberOfCollection == 1;
                      }),
          at,
          fmt::format("needs an offer pack of type {} with NumberOfCollection 1", EnumName(type)));
    }
  }
}

}  // namespace

void CheckMarkets(ConfigChecker& c) {
  const auto& markets = c.config().markets.markets;
  const Where root{"markets.json", "/markets"};
  std::set<std::string> marketIds;
  for (std::size_t i = 0; i < markets.size(); ++i) {
    const MarketConfig& market = markets[i];
    const Where at = root / i;
    c.Check(!market.marketId.empty() && marketIds.insert(market.marketId).second, at / "marketId",
            "needs a store id unique among the markets");
    // Made anew for each market, so two markets may sell the same product id, but one market may
    // not use it twice.
    std::set<std::string> productIds;
    CheckProducts(c, market.goldProducts, ShopType::Golds, at / "goldProducts", productIds);
    CheckProducts(c, market.gemProducts, ShopType::Gems, at / "gemProducts", productIds);
    CheckOfferPacks(c, market, at / "OfferPacks", productIds);
  }
  // Has to follow the loop, which fills the set. The error is placed on the whole list because
  // there is no single entry to blame.
  c.Check(marketIds.count("myket") == 1, root, "needs the market \"myket\" (the active store)");
}

void CheckMissions(ConfigChecker& c) {
  const GameConfig& config = c.config();
  const auto& chests = config.missions.Missions;
  const Where root{"missions.json", "/Missions"};
  c.NotEmpty(chests.empty(), root, "mission chest");
  for (std::size_t i = 0; i < chests.size(); ++i) {
    const MissionCollectionItem& chest = chests[i];
    const Where at = root / i;
    // With both rewards known to be non-negative, the sum is positive only if at least one of them
    // is: 50 gold and 0 gems pass, 0 and 0 do not.
    c.Check(chest.GoldReward >= 0 && chest.GemReward >= 0 && chest.GoldReward + chest.GemReward > 0,
            at, "a chest gives gold or gems and takes none");
    c.NotEmpty(chest.MissionItems.empty(), at / "MissionItems", "mission");
    for (std::size_t m = 0; m < chest.MissionItems.size(); ++m) {
      const MissionItem& mission = chest.MissionItems[m];
      const Where missionAt = at / "MissionItems" / m;
      const Where target = missionAt / "TargetValue";
      // What this number means depends on the mission's kind: a level number, a kill count, a step
      // index or a slot count. Each case below sets its own range.
      const int value = mission.TargetValue;
      switch (mission.MissionType) {
        case MissionType::CompleteLevel:
          // Level numbers start at 1, so with 20 levels 1 to 20 pass and 0 and 21 fail. The size
          // is cast to int to keep the comparison signed.
          c.Check(value >= 1 && value <= static_cast<int>(config.levels.Levels.size()), target,
                  "names a level number from 1 to the last level");
          break;
        case MissionType::KillEnemy:
          // The record is looked up only when a kind is named, so a mission without one gets a
          // single error instead of two.
          if (c.Check(mission.Enemy != EnemyType::None, missionAt / "Enemy",
                      "must name an enemy kind")) {
            c.Check(FindEnemy(config, mission.Enemy) != nullptr, missionAt / "Enemy",
                    fmt::format("no enemy record of kind {}", EnumName(mission.Enemy)));
          }
          c.Check(value >= 1, target, "counts at least one kill");
          break;
        case MissionType::UseTower: {
          const TowerData* tower = FindTower(config, mission.Tower);
          // Guards the use of the tower below: with no record there are no levels to compare with,
          // and the pointer would be null.
          if (c.Check(tower != nullptr && mission.Tower != TowerType::None, missionAt / "Tower",
                      "must name a tower kind that has a record")) {
            c.Check(value >= 1 && value <= static_cast<int>(tower->levels.size()), target,
                    fmt::format("names a tower level number from 1 to {}", tower->levels.size()));
          }
          break;
        }
        case MissionType::UpgradeTower:
          c.Fail(missionAt / "MissionType",
                 "UpgradeTower missions are never counted, so their chest could never be claimed");
          break;
        case MissionType::UpgradeAbility: {
          const AbilityData* ability = FindAbility(config, mission.Ability);
          // Leaves the case here when the ability has no record, since the lines below read
          // through the pointer.
          if (!c.Check(ability != nullptr && mission.Ability != AbilityType::None,
                       missionAt / "Ability", "must name an ability kind that has a record")) {
            break;
          }
          // Stays null both when the ability has no upgrades and when no line matches, so one
          // check covers the two. If several lines match, the last one is used.
          const AbilityUpgradeData* line = nullptr;
          if (ability->abilityUpgrade) {
            for (const AbilityUpgradeData& candidate :
                 ability->abilityUpgrade->AbilityUpgradeDatas) {
              if (candidate.abilityTypeUpgrade == mission.AbilityUpgrade) line = &candidate;
            }
          }
          if (c.Check(line != nullptr, missionAt / "AbilityUpgrade",
                      "the ability has no upgrade line of this value")) {
            // Counted from 0, unlike the level numbers above: a line with 3 steps accepts 0, 1 and
            // 2.
            c.Check(value >= 0 && value < static_cast<int>(line->upgradeAbilitiesLevel.size()),
                    target,
                    fmt::format("names a step index from 0 to {}",
                                line->upgradeAbilitiesLevel.size() - 1));
          }
          break;
        }
        case MissionType::FreeSlotAbility:
          // Counts purchases, so the list of prices sets the limit: with 4 prices, 1 to 4 pass. If
          // the list is empty, no value passes.
          c.Check(value >= 1 && value <= static_cast<int>(config.abilities.slotPrices.size()),
                  target,
                  fmt::format("names a bought slot count from 1 to {}",
                              config.abilities.slotPrices.size()));
          break;
      }
    }
  }
}

}  // namespace game::detail
