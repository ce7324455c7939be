/*
 * Checks the guide popups by driving them with taps and real time, then reading page index, button
 * states, string keys and displayed text. Most tests boot the whole home, open a topic through the
 * home or its menu, and let the slide finish before tapping; the empire gift popup is built alone
 * in a bare world. Some cases edit a copy of the shipped configuration before booting, because the
 * popups read what the boot was given. Another checks the shipped hint sets directly, without a
 * world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/home/guides/popup_detail_guide.h"
#include "game/home/guides/popup_guide.h"
#include "game/home/guides/popup_guide_empire_gift.h"
#include "game/home/main_ui.h"
#include "game/scenes/guides_layout.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

// One Normal-mode page holding two hints, whose string keys derive from the given stems: "hint_0"
// gives "hint_0_title" and "hint_0_desc".
HintLoadingData Page(GuideType type, const std::string& a, const std::string& b) {
  return {
      ModeType::Normal, type, {{a + "_title", a + "_desc", ""}, {b + "_title", b + "_desc", ""}}};
}

// Tests call Enter() first: until then `home` and `pages` are null. Both point into the world
// owned by `boot`, and each test gets a fresh one.
class GuidesTest : public ::testing::Test {
 protected:
  void Enter() {
    UserData player = boot.NewPlayer();
    player.levelTutorial = 6;
    player.finishTutorial = true;
    // Saved before entering, since the boot writes its own default player only when no save file
    // exists.
    boot.SavePlayer(player);
    boot.EnterHome();
    home = MainUI::Instance(boot.world);
    ASSERT_NE(home, nullptr);
    pages = home->popupDetailGuide.get();
    ASSERT_NE(pages, nullptr);
  }
  // Reads the text on screen, after the string lookup; the label's key() gives only the table key.
  std::string Text(const engine::Ref<engine::LocalizedLabel>& label) {
    return label->gameObject().GetComponent<engine::Label>()->text();
  }
  bool Next() { return pages->nextButton->interactable(); }
  bool Back() { return pages->backButton->interactable(); }

  HomeBoot boot;
  MainUI* home = nullptr;
  PopupDetailGuide* pages = nullptr;
};

TEST(Guides, TurnPagesWithinATopic) {
  struct Step {
    // An empty press checks the state as the topic opens, before any tap.
    const char* press;  // "", "next" or "back"
    int page;
    bool back;
    bool next;
  };
  struct Case {
    int pages;
    std::vector<Step> steps;
  };
  // Paging stops at the ends instead of wrapping: with three pages, a further "next" on page 2
  // stays on page 2.
  const Case cases[] = {
      {1, {{"", 0, false, false}, {"next", 0, false, false}}},
      {2, {{"", 0, false, true}, {"next", 1, true, false}, {"back", 0, false, true}}},
      {3,
       {{"", 0, false, true},
        {"next", 1, true, true},
        {"next", 2, true, false},
        {"next", 2, true, false},
        {"back", 1, true, true}}},
  };
  for (const Case& c : cases) {
    GameConfig config = testing::ShippedConfig();
    config.guides.Guides.clear();
    for (int i = 0; i < c.pages; ++i) {
      config.guides.Guides.push_back(Page(GuideType::Tower, "hint_" + std::to_string(2 * i),
                                          "hint_" + std::to_string(2 * i + 1)));
    }
    // A page of another topic, which must not be counted: the size check below expects the Tower
    // pages alone.
    config.guides.Guides.push_back(Page(GuideType::Tips, "hint_zones", "hint_upgrade"));
    HomeBoot boot(config);
    boot.EnterHome();
    PopupDetailGuide& pages = *MainUI::Instance(boot.world)->popupDetailGuide;
    MainUI::Instance(boot.world)->ShowPopupDetailGuide(GuideType::Tower);
    boot.world.AdvanceRealTime(PopupDetailGuide::kSlideSeconds + 0.05);
    ASSERT_EQ(pages.guides().size(), static_cast<std::size_t>(c.pages));
    for (const Step& step : c.steps) {
      // Wrapped in std::string because == on two C strings would compare addresses, not
      // characters.
      if (std::string(step.press) == "next") boot.Tap(pages.nextButton->gameObject());
      if (std::string(step.press) == "back") boot.Tap(pages.backButton->gameObject());
      EXPECT_EQ(pages.indexGuide(), step.page) << c.pages << " pages, " << step.press;
      EXPECT_EQ(pages.backButton->interactable(), step.back) << c.pages << " pages";
      EXPECT_EQ(pages.nextButton->interactable(), step.next) << c.pages << " pages";
      // Each page uses two consecutive hint numbers, so page 2 starts with "hint_4_title".
      const std::string key = "hint_" + std::to_string(2 * step.page) + "_title";
      EXPECT_EQ(pages.title1->key(), key);
    }
  }
}

TEST_F(GuidesTest, TheMenusTopicsOpenTheirPagesAtPageZero) {
  Enter();
  home->ShowPopupGuide();
  PopupGuide& menu = *home->popupGuide;
  EXPECT_TRUE(menu.shown());
  boot.world.AdvanceRealTime(PopupGuide::kSlideSeconds);
  boot.Tap(menu.towerGuideButton->gameObject());
  boot.world.AdvanceRealTime(PopupDetailGuide::kSlideSeconds + 0.05);
  EXPECT_EQ(pages->guideType(), GuideType::Tower);
  EXPECT_EQ(pages->title1->key(), "hint_archer_title");
  EXPECT_EQ(Text(pages->title2), "Cannon Tower");
  boot.Tap(pages->nextButton->gameObject());
  EXPECT_EQ(pages->indexGuide(), 1);
  boot.Tap(pages->closeButton->gameObject());
  boot.world.AdvanceRealTime(PopupDetailGuide::kSlideSeconds + 0.05);
  // The page object turns inactive once the closing slide has run, hence the wait above.
  EXPECT_FALSE(pages->gameObject().activeSelf());
  EXPECT_TRUE(menu.gameObject().activeSelf()) << "the menu waits beneath";
  boot.Tap(menu.tipsGuideButton->gameObject());
  EXPECT_EQ(pages->guideType(), GuideType::Tips);
  // Tower was left on page 1, so this shows that opening a topic starts again at page 0.
  EXPECT_EQ(pages->indexGuide(), 0);
  EXPECT_EQ(pages->title1->key(), "hint_zones_title");
  // Tips of both modes: the dungeon's pages follow.
  EXPECT_EQ(pages->guides().size(), 4u);
}

TEST_F(GuidesTest, ALanguageChangeRewritesTheOpenPage) {
  Enter();
  home->ShowPopupDetailGuide(GuideType::Tower);
  ASSERT_EQ(Text(pages->title1), "Archer Tower");
  boot.data().ChangeLocale("de");
  // Without this check, the next one would also pass if the language had not changed at all, as
  // both sides would still be English.
  EXPECT_NE(Text(pages->title1), "Archer Tower");
  EXPECT_EQ(Text(pages->title1), boot.strings->Lookup("hint_archer_title"));
}

TEST(Guides, ATopicWithoutPagesOpensBlankWithBothButtonsOff) {
  GameConfig config = testing::ShippedConfig();
  // Removes the topic from this test's own configuration copy, so opening Skills finds no pages.
  std::erase_if(config.guides.Guides,
                [](const HintLoadingData& set) { return set.GuideType == GuideType::Skills; });
  HomeBoot boot(config);
  boot.EnterHome();
  PopupDetailGuide& pages = *MainUI::Instance(boot.world)->popupDetailGuide;
  MainUI::Instance(boot.world)->ShowPopupDetailGuide(GuideType::Skills);
  EXPECT_FALSE(pages.nextButton->interactable());
  EXPECT_FALSE(pages.backButton->interactable());
  EXPECT_EQ(pages.title1->gameObject().GetComponent<engine::Label>()->text(), "");
  EXPECT_FALSE(pages.image2->gameObject().activeSelf());
  EXPECT_TRUE(boot.Logged("the Skills topic has no page 1"));
}

// The loading screen draws a set of the battle's mode and shows its first two hints.
TEST(Guides, EveryLoadingSetOfEachModeHoldsTwoHints) {
  const GameConfig config = testing::ShippedConfig();
  for (ModeType mode : {ModeType::Normal, ModeType::Dungeon}) {
    int sets = 0;
    for (const HintLoadingData& set : config.guides.Guides) {
      if (set.ModeType != mode) continue;
      ++sets;
      EXPECT_EQ(set.HintItems.size(), 2u) << set.HintItems[0].Title;
    }
    // Keeps the loop from passing without having checked a single set of this mode.
    EXPECT_GT(sets, 0);
  }
  EXPECT_EQ(config.guides.HintSaveLoad.HintItems.size(), 2u);
}

TEST(PopupGuideEmpireGift, KeepsItsFirstRestingPlace) {
  engine::testing::TestWorld world;
  world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
  PopupGuideEmpireGift& guide = BuildPopupGuideEmpireGift(world);
  world.StepFrames(1);
  engine::RectTransform& panel = *guide.popup;
  // Moved off its built position so that the first InitView() has a distinct resting place to
  // record.
  panel.SetAnchoredPosition({40.0f, 30.0f});
  guide.InitView();
  guide.Show();
  // Halfway through the slide the panel is away from its resting place; recording the position
  // again now would make every later opening end in the wrong spot.
  world.AdvanceRealTime(PopupGuideEmpireGift::kSlideSeconds * 0.5);
  // The gift view starts it again at every opening, here mid-slide.
  guide.InitView();
  EXPECT_EQ(guide.mainPosition(), (engine::Vec2{40.0f, 30.0f}));
  world.AdvanceRealTime(PopupGuideEmpireGift::kSlideSeconds);
  EXPECT_EQ(panel.anchoredPosition(), (engine::Vec2{40.0f, 30.0f}));
  guide.Hide();
  world.AdvanceRealTime(PopupGuideEmpireGift::kSlideSeconds + 0.05);
  EXPECT_FALSE(guide.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
