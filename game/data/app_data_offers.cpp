// Offer schedule, store purchases with the buyer class, and the sink/source check.
//
// Offer periods are measured in whole ticks: a period of `Duration` hours runs from its start
// up to (not including) its end, then cools down for `CoolDown` hours, and a new one starts
// only after that. Ending a period "now" (after an offer purchase) therefore never leaves the
// bought pack on offer in the same tick, also with a cool-down of 0.
#include <cmath>

#include "game/data/app_data.h"
#include "game/services/analytics_manager.h"
#include "game/services/shop_manager.h"
#include "platform/clock/clock.h"
#include "platform/clock/ticks.h"

namespace game {

namespace {

// Offers start once the home tutorial's second block is done.
constexpr int kOfferTutorialLevel = 2;
// At this offer level a Small or Medium stage shows its second pack beside the next stage's
// first pack.
constexpr int kPairedOfferLevel = 2;
// The starter stage gives way to the converter pack a day after its period ends.
constexpr std::int64_t kStarterToConverterTicks = platform::kTicksPerDay;
// Seven days between two start-ups bring the return offer.
constexpr std::int64_t kReturnAbsenceTicks = 7 * platform::kTicksPerDay;
// Product positions from which a purchase makes a Dolphin and a Whale.
constexpr int kDolphinPosition = 2;
constexpr int kWhalePosition = 4;
// The sink/source check reads the upgrade lines of the first three levels of every tower.
constexpr int kSinkSourceTowerLevels = 3;
constexpr TowerType kSinkSourceTowers[] = {TowerType::Cannon, TowerType::Archer, TowerType::Freez,
                                           TowerType::Bowling};

std::int64_t TicksFromHours(float hours) {
  return std::llround(static_cast<double>(hours) * static_cast<double>(platform::kTicksPerHour));
}

OfferPackType NextType(OfferPackType type) {
  return static_cast<OfferPackType>(static_cast<std::uint8_t>(type) + 1);
}

template <class View>
void AddPrices(const std::vector<View>& views, double& gold, double& gem) {
  for (const View& view : views) {
    if (view.price <= 0) continue;
    (view.typeCurrency == TypeCurrency::Gem ? gem : gold) += view.price;
  }
}

}  // namespace

const MarketConfig* AppData::ActiveMarket() const {
  const ShopManager* shop = SingletonBase<ShopManager>::Instance(world());
  return shop == nullptr ? nullptr : shop->ActiveMarket();
}

std::vector<OfferPackData> AppData::PacksOfType(OfferPackType type) const {
  std::vector<OfferPackData> packs;
  const MarketConfig* market = ActiveMarket();
  if (market == nullptr) return packs;
  for (const OfferPackData& pack : market->OfferPacks) {
    if (pack.OfferPackType == type) packs.push_back(pack);
  }
  return packs;
}

OfferPackType AppData::GetOfferPackType() const {
  if (userData_.activeReturnOfferPack) return OfferPackType::Return;
  switch (userData_.BuyerType) {
    case BuyerType::Fish:
      return OfferPackType::Small;
    case BuyerType::Dolphin:
      return OfferPackType::Medium;
    case BuyerType::Whale:
      return OfferPackType::Big;
    case BuyerType::None:
      break;
  }
  return userData_.offerPackLevel != 0 ? OfferPackType::Converter : OfferPackType::Starter;
}

std::vector<OfferPackData> AppData::GetOfferPack() {
  if (userData_.levelTutorial < kOfferTutorialLevel) return {};
  const OfferPackType type = GetOfferPackType();
  std::vector<OfferPackData> packs = PacksOfType(type);
  if (userData_.offerPackLevel == kPairedOfferLevel &&
      (type == OfferPackType::Small || type == OfferPackType::Medium)) {
    std::vector<OfferPackData> pair;
    if (packs.size() >= 2) pair.push_back(packs[1]);
    for (const OfferPackData& next : PacksOfType(NextType(type))) {
      if (next.NumberOfCollection != 1) continue;
      pair.push_back(next);
      break;
    }
    packs = std::move(pair);
  }
  // A market without a pack of this type has nothing to offer (and nothing to time).
  if (packs.empty()) return {};

  const std::int64_t now = clock_.UtcNowTicks();
  if (type == OfferPackType::Starter && userData_.startOfferPackTime == 0) {
    userData_.startOfferPackTime = now;
    SetCancelOfferPackPopup(false);
  }
  const std::int64_t elapsed = now - userData_.startOfferPackTime;
  const std::int64_t duration = TicksFromHours(packs[0].Duration);
  if (elapsed < duration) return packs;

  switch (type) {
    case OfferPackType::Return:
      // The class-matched stage resumes; this change reaches the file with the next write.
      userData_.activeReturnOfferPack = false;
      userData_.startOfferPackTime = now;
      return GetOfferPack();
    case OfferPackType::Starter:
      if (elapsed < duration + kStarterToConverterTicks) return {};
      userData_.offerPackLevel = 1;
      userData_.startOfferPackTime = now;
      SetCancelOfferPackPopup(false);
      return GetOfferPack();
    default:
      if (elapsed <= duration + TicksFromHours(packs[0].CoolDown)) return {};
      userData_.startOfferPackTime = now;
      Save();
      return packs;
  }
}

void AppData::SetCancelOfferPackPopup(bool cancel) {
  userData_.isCancelOfferPackPopup = cancel;
  Save();
}

void AppData::SetAndCheckReturnOfferPack() {
  const std::int64_t now = clock_.UtcNowTicks();
  if (userData_.lastSessionTime != 0) {
    if (now - userData_.lastSessionTime >= kReturnAbsenceTicks) {
      userData_.startOfferPackTime = now;
      userData_.activeReturnOfferPack = true;
    }
  } else {
    userData_.activeReturnOfferPack = false;
  }
  userData_.lastSessionTime = now;
  Save();
}

void AppData::SetActiveCoolDownOfferPack() {
  const std::vector<OfferPackData> packs = PacksOfType(GetOfferPackType());
  if (packs.empty()) return;
  userData_.startOfferPackTime = clock_.UtcNowTicks() - TicksFromHours(packs[0].Duration);
  Save();
}

void AppData::AddTime(float hours) {
  userData_.startOfferPackTime -= TicksFromHours(hours);
  Save();
}

void AppData::SubmitPurchase(std::string_view currency, const ProductData& product) {
  AnalyticsManager::Purchase(currency, product.shopType, product.productId,
                             AnalyticsManager::PurchaseAmount(currency, product.price),
                             static_cast<int>(userData_.starLevels.size()));
  const BuyerType buyer = GetBuyerType(product);
  if (userData_.BuyerType == BuyerType::None) userData_.isCancelOfferPackPopup = false;
  // The class is never lowered: a smaller purchase leaves the record as it was.
  if (buyer < userData_.BuyerType) return;
  userData_.offerPackLevel = 1;
  userData_.BuyerType = buyer;
  Save();
}

void AppData::SubmitPurchase(std::string_view currency, const OfferPackData& offerPackData) {
  AnalyticsManager::Purchase(
      currency, ShopType::OfferPack, offerPackData.productId,
      AnalyticsManager::PurchaseAmount(currency, offerPackData.DiscountPrice),
      static_cast<int>(userData_.starLevels.size()));
  const BuyerType buyer =
      GetBuyerTypeByOfferPack(offerPackData.OfferPackType, offerPackData.NumberOfCollection);
  if (userData_.BuyerType == BuyerType::None) userData_.isCancelOfferPackPopup = false;
  // The period that ends is the one of the class before this purchase at the new offer level.
  SetActiveCoolDownOfferPack();
  if (buyer >= userData_.BuyerType) userData_.BuyerType = buyer;
  // Written also when the class stays: the offer level has changed.
  Save();
}

BuyerType AppData::GetBuyerType(const ProductData& product) const {
  int position = 0;
  if (product.shopType == ShopType::Golds || product.shopType == ShopType::Gems) {
    position = -1;
    if (const MarketConfig* market = ActiveMarket()) {
      const auto& list =
          product.shopType == ShopType::Golds ? market->goldProducts : market->gemProducts;
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].productId == product.productId) {
          position = static_cast<int>(i);
          break;
        }
      }
    }
  }
  if (position >= kWhalePosition) return BuyerType::Whale;
  if (position >= kDolphinPosition) return BuyerType::Dolphin;
  return BuyerType::Fish;
}

BuyerType AppData::GetBuyerTypeByOfferPack(OfferPackType type, int numberOfCollection) {
  // A second-collection pack leads to the stage above at its first level; a first-collection
  // Small or Medium pack keeps the stage at level 2 (its paired offer).
  BuyerType buyer = BuyerType::Fish;
  int level = 1;
  switch (type) {
    case OfferPackType::Small:
      buyer = numberOfCollection == 2 ? BuyerType::Dolphin : BuyerType::Fish;
      level = numberOfCollection == 2 ? 1 : 2;
      break;
    case OfferPackType::Medium:
      buyer = numberOfCollection == 2 ? BuyerType::Whale : BuyerType::Dolphin;
      level = numberOfCollection == 2 ? 1 : 2;
      break;
    case OfferPackType::Big:
      buyer = BuyerType::Whale;
      break;
    case OfferPackType::Starter:
    case OfferPackType::Converter:
    case OfferPackType::Return:
      break;
  }
  userData_.offerPackLevel = level;
  return buyer;
}

bool AppData::CheckSinkSource() {
  const std::int64_t gold = coin();
  const std::int64_t gems = gem();
  if (!totalNeedSummed()) {
    double needGold = 0.0;
    double needGem = 0.0;
    for (TowerType tower : kSinkSourceTowers) {
      for (int level = 0; level < kSinkSourceTowerLevels; ++level) {
        AddPrices(UpgradeTowerDatas(tower, level), needGold, needGem);
      }
    }
    // A kind taken twice is summed twice, as the list holds it.
    for (AbilityType ability : userData_.takenAbilities) {
      AddPrices(UpgradeAbilitiesDatas(ability), needGold, needGem);
    }
    SetTotalNeed(needGold, needGem);
  }
  return totalNeedGold() > static_cast<double>(gold) || totalNeedGem() > static_cast<double>(gems);
}

}  // namespace game
