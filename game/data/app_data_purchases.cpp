// Store purchases credited exactly once, also across a stop of the game at any moment.
//
// A purchase is written as pending before the store is asked to consume it, and its credit,
// the end of its pending entry and its entry among the credited purchases are one write. So
// after a stop the record tells what is left to do: a pending purchase the store still owns is
// consumed and credited as usual; one the store no longer lists was consumed and waits only for
// its credit; a credited one is never credited again.
#include <fmt/format.h>
#include <algorithm>

#include "game/data/app_data.h"

namespace game {

namespace {

std::string CreditedKey(std::string_view market, std::string_view token) {
  return fmt::format("{}:{}", market, token);
}

}  // namespace

bool AppData::AddPendingStorePurchase(std::string_view market, std::string_view token,
                                      std::string_view productId) {
  if (FindPendingStorePurchase(market, token) != nullptr) return true;
  auto& pending = userData_.pendingStorePurchases;
  if (pending.size() >= kMaxPendingStorePurchases) return false;
  pending.push_back({std::string(market), std::string(token), std::string(productId)});
  if (SaveNow()) return true;
  // Not on disk: the store must keep the purchase owned, so nothing is lost if the game stops.
  pending.pop_back();
  return false;
}

const PendingStorePurchase* AppData::FindPendingStorePurchase(std::string_view market,
                                                              std::string_view token) const {
  const auto& pending = userData_.pendingStorePurchases;
  const auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& p) {
    return p.market == market && p.token == token;
  });
  return it == pending.end() ? nullptr : &*it;
}

std::vector<PendingStorePurchase> AppData::PendingStorePurchases(std::string_view market) const {
  std::vector<PendingStorePurchase> found;
  for (const PendingStorePurchase& p : userData_.pendingStorePurchases) {
    if (p.market == market) found.push_back(p);
  }
  return found;
}

bool AppData::IsCreditedStorePurchase(std::string_view market, std::string_view token) const {
  const auto& credited = userData_.creditedStorePurchases;
  return std::find(credited.begin(), credited.end(), CreditedKey(market, token)) != credited.end();
}

void AppData::DropPendingStorePurchase(std::string_view market, std::string_view token) {
  const std::size_t removed = std::erase_if(userData_.pendingStorePurchases, [&](const auto& p) {
    return p.market == market && p.token == token;
  });
  if (removed > 0) SaveNow();
}

void AppData::CreditStorePurchase(const StoreCredit& credit) {
  userData_.CoinCollect = detail::SaturatingAdd(userData_.CoinCollect, credit.gold);
  userData_.GemCollect = detail::SaturatingAdd(userData_.GemCollect, credit.gem);
  if (!credit.token.empty()) {
    std::erase_if(userData_.pendingStorePurchases, [&](const auto& p) {
      return p.market == credit.market && p.token == credit.token;
    });
    // One order may credit several products, each remembering the same key once.
    auto& credited = userData_.creditedStorePurchases;
    if (!IsCreditedStorePurchase(credit.market, credit.token)) {
      credited.push_back(CreditedKey(credit.market, credit.token));
    }
    if (credited.size() > kMaxCreditedStorePurchases) {
      credited.erase(credited.begin(),
                     credited.end() - static_cast<std::ptrdiff_t>(kMaxCreditedStorePurchases));
    }
  }
  SaveNow();  // the store consumes the purchase next
  for (int i = 0; i < credit.changeEvents; ++i)
    RaiseChangeResource();
}

}  // namespace game
