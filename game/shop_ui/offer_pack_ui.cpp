/*
 * Shows the available offer packs, or a coming-soon panel when there is nothing to show, and
 * forwards daily-reward calls to DailyRewardView. RefreshOfferPackData reads the offers into
 * offerPackDatas_ and fills the items; CheckOfferPack runs it and then settles which panel is
 * visible. InitView prepares the items and refreshes once, and each enable checks again.
 */
#include "game/shop_ui/offer_pack_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/home/daily/daily_reward_view.h"
#include "game/shop_ui/offer_pack_item.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
  if (engine::GameObject* object = ref.get()) object->SetActive(active);
}

// Takes references to components and switches the object that owns them; a GameObject reference
// picks the overload above.
template <class Item>
void SetActive(const engine::Ref<Item>& ref, bool active) {
  if (Item* item = ref.get()) item->gameObject().SetActive(active);
}

}  // namespace

void OfferPackUI::InitView() {
  if (DailyRewardView* daily = dailyRewardView.get()) daily->InitView();
  if (OfferPackItem* single = offerPackSingle.get()) {
    single->gameObject().SetActive(false);
    single->InitView();
  }
  for (const engine::Ref<OfferPackItem>& ref : offerPackes) {
    if (OfferPackItem* item = ref.get()) {
      item->InitView();
      item->gameObject().SetActive(false);
    }
  }
  // The refresh returns early when there are no offers and leaves both panels as they are, so the
  // empty state is set first.
  SetActive(offerPackComingSoon, true);
  SetActive(parentOfferPack, false);
  RefreshOfferPackData();
}

void OfferPackUI::RefreshOfferPackData() {
  // Hides all items first, so none stays from a longer list: going from three offers to one leaves
  // only the single item visible.
  SetActive(offerPackSingle, false);
  for (const engine::Ref<OfferPackItem>& item : offerPackes)
    SetActive(item, false);
  AppData* data = AppData::Instance(world());
  offerPackDatas_ = data != nullptr ? data->GetOfferPack() : std::vector<OfferPackData>{};
  if (offerPackDatas_.empty()) return;
  SetActive(offerPackComingSoon, false);
  SetActive(parentOfferPack, true);
  if (offerPackDatas_.size() == 1) {
    if (OfferPackItem* single = offerPackSingle.get()) {
      single->SetData(offerPackDatas_[0]);
      single->gameObject().SetActive(true);
    }
    return;
  }
  // More offers than items: those that fit.
  for (std::size_t i = 0; i < offerPackDatas_.size() && i < offerPackes.size(); ++i) {
    if (OfferPackItem* item = offerPackes[i].get()) {
      // Filled before it is activated, so the countdown started on enable already reads this
      // pack's duration.
      item->SetData(offerPackDatas_[i]);
      item->gameObject().SetActive(true);
    }
  }
}

void OfferPackUI::CheckOfferPack() {
  // Has to come first: the test below reads the list it fills, and it may open the offer panel
  // itself, which the last two calls close again when CanShowOfferPack is false.
  RefreshOfferPackData();
  const AppData* data = AppData::Instance(world());
  const bool show = data != nullptr && data->CanShowOfferPack() && !offerPackDatas_.empty();
  SetActive(parentOfferPack, show);
  SetActive(offerPackComingSoon, !show);
}

void OfferPackUI::OnEnable() {
  CheckOfferPack();
}

void OfferPackUI::ShowDailyReward() {
  SetActive(dailyRewardView, true);
}

engine::Button* OfferPackUI::GetDailyItemButton(int index) {
  const DailyRewardView* daily = dailyRewardView.get();
  return daily != nullptr ? daily->GetButton(index) : nullptr;
}

// A missing daily view counts as nothing to claim.
bool OfferPackUI::CanCliamDailyItem(int index) {
  const DailyRewardView* daily = dailyRewardView.get();
  return daily != nullptr && daily->CanClaim(index);
}

}  // namespace game
