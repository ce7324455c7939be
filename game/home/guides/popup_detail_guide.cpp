/*
 * Shows one guide topic as pages of two hint cards. SetData picks the topic and Show loads that
 * topic's pages, returns to the first and calls UpdateData, which redraws everything from guides_
 * and indexGuide_. The next and back handlers only move the index within range and redraw. A
 * missing page or hint leads to blank cards, so nothing from the previous page stays visible.
 */
#include "game/home/guides/popup_detail_guide.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/data/config/enum_names.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

// A text bound to `key`, or a blank card's empty text.
void Bind(const engine::Ref<engine::LocalizedLabel>& ref, const std::string* key) {
  engine::LocalizedLabel* text = ref.get();
  if (text == nullptr) return;
  // The key is set first and the label emptied afterwards, so whatever the empty key puts there
  // does not stay on a blank card.
  text->SetKey(key != nullptr ? *key : std::string());
  if (key != nullptr) return;
  if (auto* label = text->gameObject().GetComponent<engine::Label>()) label->SetText("");
}

void ShowPicture(engine::World& world, const engine::Ref<engine::UiImage>& ref,
                 const HintItem* hint) {
  engine::UiImage* image = ref.get();
  if (image == nullptr) return;
  // Hiding the image for a missing hint keeps the previous page's picture from showing.
  image->gameObject().SetActive(hint != nullptr);
  if (hint != nullptr) SetSprite(world, *image, hint->Image);
}

void SetInteractable(const engine::Ref<engine::Button>& ref, bool interactable) {
  if (engine::Button* button = ref.get()) button->SetInteractable(interactable);
}

}  // namespace

void PopupDetailGuide::InitView() {
  // Has to run before the first Show; a position read during a slide would become the new resting
  // place.
  if (engine::RectTransform* panel = popup.get()) mainPosition = panel->anchoredPosition();
  BindClick(closeButton, *this, &PopupDetailGuide::Hide);
  BindClick(nextButton, *this, &PopupDetailGuide::OnNextClick);
  BindClick(backButton, *this, &PopupDetailGuide::OnBackClick);
}

void PopupDetailGuide::SetData(GuideType type) {
  // The topic must be stored before Show, which looks the pages up by it.
  guideType_ = type;
  Show();
}

void PopupDetailGuide::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Real);
  indexGuide_ = 0;
  const AppData* data = AppData::Instance(world());
  // guides_ is the popup's own list, replaced at every opening. Without AppData it is empty, which
  // leaves both buttons disabled and the cards blank.
  guides_ = data != nullptr ? data->GetGuideByType(guideType_) : std::vector<HintLoadingData>{};
  UpdateData();
}

void PopupDetailGuide::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupDetailGuide::UpdateData() {
  const int pages = static_cast<int>(guides_.size());
  // With three pages, index 0 enables only next, index 1 enables both, and index 2 enables only
  // back, since 2 + 1 is not below 3.
  SetInteractable(backButton, indexGuide_ > 0 && pages > 0);
  SetInteractable(nextButton, indexGuide_ + 1 < pages);
  const HintLoadingData* page = nullptr;
  if (indexGuide_ >= 0 && indexGuide_ < pages) {
    page = &guides_[static_cast<std::size_t>(indexGuide_)];
  } else {
    // An empty topic ends here too. The log counts pages from one, so index 0 is reported as page
    // 1, and the method goes on with no page in order to blank the cards.
    engine::Log::Error("guides: the {} topic has no page {}", EnumName(guideType_),
                       indexGuide_ + 1);
  }
  // Returns null for a missing page or a page with too few hints, so a page with one hint leaves
  // the second card blank. Hints beyond the second are not shown. The pointers lead into guides_
  // and are used only within this call.
  const auto hint = [page](std::size_t i) -> const HintItem* {
    return page != nullptr && i < page->HintItems.size() ? &page->HintItems[i] : nullptr;
  };
  const HintItem* first = hint(0);
  const HintItem* second = hint(1);
  Bind(title1, first != nullptr ? &first->Title : nullptr);
  Bind(title2, second != nullptr ? &second->Title : nullptr);
  Bind(description1, first != nullptr ? &first->Description : nullptr);
  Bind(description2, second != nullptr ? &second->Description : nullptr);
  ShowPicture(world(), image1, first);
  ShowPicture(world(), image2, second);
}

void PopupDetailGuide::OnNextClick() {
  // Repeats the condition that enables the button, so a direct call cannot run past the last page
  // either.
  if (indexGuide_ + 1 >= static_cast<int>(guides_.size())) return;
  ++indexGuide_;
  UpdateData();
}

void PopupDetailGuide::OnBackClick() {
  if (indexGuide_ <= 0) return;
  --indexGuide_;
  UpdateData();
}

}  // namespace game
