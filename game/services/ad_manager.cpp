#include "game/services/ad_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/adivery_ad.h"

namespace game {

void AdManager::Awake() {
  world().KeepAlive(gameObject());
  auto adivery = std::make_unique<AdiveryAd>(*client_);
  adivery->Init();
  rewardAds_.push_back(std::move(adivery));
}

void AdManager::ShowRewardAd(Action onReward) {
  for (const std::unique_ptr<IRewardAd>& ad : rewardAds_) {
    if (ad->IsAdReady()) {
      // The manager lives for the whole run and owns the providers that hold this action.
      ad->ShowAd(std::move(onReward), [this] { OnAdFail(); });
      return;
    }
  }
  engine::Log::Info("No Ad Availavle");
}

void AdManager::OnAdFail() {
  engine::Log::Info("Ad Fail");
}

void AdManager::LoadAds() {
  for (const std::unique_ptr<IRewardAd>& ad : rewardAds_)
    ad->LoadAd();
}

}  // namespace game
