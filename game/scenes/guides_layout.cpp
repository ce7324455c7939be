/*
 * Builds three guide popups: a menu of topics, a detail view with two hint cards, and a single
 * page about the win streak. Each builder creates a screen, adds the popup's component to that
 * screen's object, stores the panel and controls in the component's fields, hides the screen and
 * returns the component. No press handlers are attached here, so what the buttons do is up to the
 * components. Topic and Card make the repeated pieces of the first two popups.
 */
#include "game/scenes/guides_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/home/guides/popup_detail_guide.h"
#include "game/home/guides/popup_guide.h"
#include "game/home/guides/popup_guide_empire_gift.h"
#include "game/scenes/home_popup_parts.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kInk;
using palette::kTitle;

// With centres at -360, 0 and 360, a width of 300 leaves gaps of 60 between topics, and the outer
// edges at ±510 stay inside the 1200 wide panel.
constexpr engine::Vec2 kTopicSize{300, 380};
// Two cards centred at ±360 have their inner edges at ±30, which leaves a gap of 60 between them.
constexpr engine::Vec2 kCardSize{660, 560};

// `name` does double duty: it is the object's name and the end of the sprite's path, so "tower"
// loads "guides/topic_tower". Renaming a topic means renaming its sprite too.
engine::Button& Topic(engine::World& world, RectTransform& panel, const std::string& name,
                      const std::string& key, const std::string& caption, float x) {
  engine::Button& button =
      ArtButton(world, panel, name, "guides/topic_" + name, kButton, {x, -30}, kTopicSize);
  engine::LocalizedLabel& title =
      Localized(world, RectTransform::Of(button.gameObject()), "Caption", key, caption, 40,
                {0, -135}, {260, 70}, kInk);
  // Translations differ in length; the caption may shrink from 40 down to 24 to stay within its
  // 260 by 70 box.
  title.gameObject().GetComponent<engine::Label>()->SetAutoSize(true, 24, 40);
  return button;
}

// One hint card: picture, title and description.
void Card(engine::World& world, RectTransform& panel, float x, engine::Ref<engine::UiImage>& image,
          engine::Ref<engine::LocalizedLabel>& title,
          engine::Ref<engine::LocalizedLabel>& description) {
  // The sign of `x` numbers the card: -360 gives "Card1" and 360 gives "Card2". Two cards on the
  // same side would share a name.
  RectTransform& card =
      Place(world, "Card" + std::to_string(x > 0 ? 2 : 1), panel, {x, -20}, kCardSize);
  Art(world, card, "ui/hint_card", kParchment, false, ArtFit::Stretch);
  // The three references are the popup's own fields, so these assignments wire image1, title1 and
  // the rest directly and the caller has nothing left to store.
  image = &Icon(world, card, "Image", "", {0, 120}, {230, 230});
  title = &Localized(world, card, "Title", "", "", 48, {0, -40}, {600, 70}, kInk);
  title->gameObject().GetComponent<engine::Label>()->SetBold(true);
  description = &Localized(world, card, "Description", "", "", 34, {0, -170}, {590, 190}, kInk);
  auto* text = description->gameObject().GetComponent<engine::Label>();
  // Wrapping comes with auto sizing: a long hint first runs over several lines, and the text may
  // shrink from 34 to 22 to fit the 190 high box.
  text->SetWrap(true);
  text->SetAutoSize(true, 22, 34);
}

}  // namespace

PopupGuide& BuildPopupGuide(engine::World& world) {
  RectTransform& screen = Screen(world, "GuideCanvas", "PopupGuide");
  auto& guide = screen.gameObject().AddComponent<PopupGuide>();
  RectTransform& panel = PopupPanel(world, screen, "home/panel_guide", {0, 0}, {1200, 720});
  guide.popup = &panel;
  // Read back from the placed panel instead of repeating {0, 0}, so moving the panel in the line
  // above keeps the recorded position right.
  guide.mainPosition = panel.anchoredPosition();
  Localized(world, panel, "Title", "TITLE_GUIDE", "Guide", 72, {0, 280}, {800, 100}, kTitle);
  guide.closeButton = &CloseButton(world, panel, {550, 310});
  guide.towerGuideButton = &Topic(world, panel, "tower", "TITLE_GUIDE_TOWER", "Towers", -360);
  guide.SkillGuideButton = &Topic(world, panel, "skills", "TITLE_GUIDE_SKILLS", "Skills", 0);
  guide.tipsGuideButton = &Topic(world, panel, "tips", "TITLE_GUIDE_TIPS", "Tips", 360);
  // Hidden once everything is wired. The returned component therefore sits on an inactive object,
  // which must be activated before the popup can be seen.
  screen.gameObject().SetActive(false);
  return guide;
}

// The width is tightly used: the cards' outer edges lie at ±690, the 110 wide arrows cover 705 to
// 815 on each side, and the panel ends at ±820. Widening a card or an arrow needs a wider panel.
PopupDetailGuide& BuildPopupDetailGuide(engine::World& world) {
  RectTransform& screen = Screen(world, "DetailGuideCanvas", "PopupDetailGuide");
  auto& guide = screen.gameObject().AddComponent<PopupDetailGuide>();
  RectTransform& panel = PopupPanel(world, screen, "home/panel_detail_guide", {0, 0}, {1640, 900});
  guide.popup = &panel;
  guide.mainPosition = panel.anchoredPosition();
  guide.closeButton = &CloseButton(world, panel, {770, 400});
  Card(world, panel, -360, guide.image1, guide.title1, guide.description1);
  Card(world, panel, 360, guide.image2, guide.title2, guide.description2);
  guide.backButton =
      &ArtButton(world, panel, "Back", "guides/arrow_back", kButton, {-760, -20}, {110, 130});
  guide.nextButton =
      &ArtButton(world, panel, "Next", "guides/arrow_next", kButton, {760, -20}, {110, 130});
  screen.gameObject().SetActive(false);
  return guide;
}

// Unlike the two popups above, this one records no main position, only its panel and close button.
PopupGuideEmpireGift& BuildPopupGuideEmpireGift(engine::World& world) {
  RectTransform& screen = Screen(world, "EmpireGiftGuideCanvas", "PopupGuideEmpireGift");
  auto& guide = screen.gameObject().AddComponent<PopupGuideEmpireGift>();
  RectTransform& panel = PopupPanel(world, screen, "home/panel_win_streak", {0, 0}, {1300, 820});
  guide.popup = &panel;
  guide.closeButton = &CloseButton(world, panel, {610, 370});
  Localized(world, panel, "Title", "TITLE_GUIDE_EMPIRE_GIFT", "Win streak", 68, {0, 330},
            {900, 100}, kTitle);
  Icon(world, panel, "Picture", "guides/win_streak", {0, 110}, {1000, 320});
  engine::LocalizedLabel& text =
      Localized(world, panel, "Description", "DESCRIPTION_GUIDE_EMPIRE_GIFT", "", 38, {0, -200},
                {1100, 300}, engine::Color::White());
  auto* label = text.gameObject().GetComponent<engine::Label>();
  label->SetWrap(true);
  label->SetAutoSize(true, 24, 38);
  screen.gameObject().SetActive(false);
  return guide;
}

}  // namespace game
