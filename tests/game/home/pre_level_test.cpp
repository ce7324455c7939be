/*
 * Checks the decisions behind the pre-level popup in two layers: first as plain functions fed with
 * small tables, then through the real popups of a booted home. PreLevelBoot saves a shaped player,
 * enters the home and opens the popup, and tests then tap buttons and compare the saved player,
 * the live data and the active scene. ContinueBoot goes one step further by writing a checkpoint
 * and pressing play, which leads to the continue prompt. The order matters throughout: the player
 * is saved before the home is entered, and the checkpoint is written before play is pressed.
 */
#include "game/home/pre_level/popup_confirm_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/data/save/save_system.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/popup_confirm_save_level.h"
#include "game/home/pre_level/popup_suggest_upgrade.h"
#include "game/home/pre_level/pre_level_rules.h"
#include "game/home/pre_level/weapon_item.h"
#include "game/home/upgrade/upgrade_tower_tab.h"
#include "game/scenes/game_scene.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;
using enum AbilityType;

// The home of a player shaped by `edit`, with the pre-level popup of `level` open.
struct PreLevelBoot {
  // The save has to come before EnterHome, because the home is built from the stored player. The
  // popup is then shown for the level, and a little real time passes before the test body touches
  // it.
  explicit PreLevelBoot(const std::string& level, bool dungeon = false,
                        const std::function<void(UserData&)>& edit = {}) {
    UserData player = boot.NewPlayer();
    player.levelTutorial = 6;
    player.finishTutorial = true;
    player.takenAbilities = {Dinamit};
    player.selectAbilities = {Dinamit};
    // Runs after the defaults above, so a test can override any of them. An empty std::function is
    // skipped, since calling one throws.
    if (edit) edit(player);
    boot.SavePlayer(player);
    // Gives the battle scene a single plain object, so a scene load has somewhere to land without
    // building a real battle. InBattle then needs only the scene's name.
    boot.world.scenes().Register(kGameScene, [](engine::World& w) { w.CreateObject("battle"); });
    boot.EnterHome();
    home = MainUI::Instance(boot.world);
    popup = home->popupConfirmLevel.get();
    home->ShowPopupConfirmLevel(level, dungeon);
    boot.world.AdvanceRealTime(0.3);
  }
  // Keeps the order in which the popup lists its cards, so a comparison with the result checks the
  // order as well as the contents.
  std::vector<AbilityType> Cards() const {
    std::vector<AbilityType> cards;
    for (const auto& card : popup->abilityItems())
      cards.push_back(card->abilityType());
    return cards;
  }
  AbilitySlot& Slot(std::size_t i) const { return *popup->slotAbilities[i]; }
  bool InBattle() { return boot.world.activeSceneName() == kGameScene; }

  HomeBoot boot;
  // Both pointers are borrowed from the world inside `boot`, so they must not be used once that
  // scene's objects are gone.
  MainUI* home = nullptr;
  PopupConfirmLevel* popup = nullptr;
};

TEST(PreLevelRules, TitlesAreFixedEnglish) {
  EXPECT_EQ(PreLevelTitle("12", false), "Start Level 12");
  EXPECT_EQ(PreLevelTitle("13", true), "Start Dungeon 13");
  // Level "0" is the tutorial whatever the dungeon flag says, so its title never carries a number.
  EXPECT_EQ(PreLevelTitle("0", false), "Start Tutorial");
  EXPECT_EQ(PreLevelTitle("0", true), "Start Tutorial");
}

TEST(PreLevelRules, SlotsOpenInOrderAndOnlyTheNextLockedOneCanBeBought) {
  using Face = DeckSlot::Face;
  // Four slots with one bought means two are open, as the first needs no purchase. Fire fills slot
  // 0 and slot 1 stays empty. Slot 2 is locked with price index 1 and can be bought, while slot 3
  // has price index 2 and must wait. A locked slot's price index is thus its position minus one.
  const std::vector<DeckSlot> slots = DeckSlots(4, 1, {Fire});
  EXPECT_EQ(slots, (std::vector<DeckSlot>{{Face::Ability, Fire, -1, false},
                                          {Face::Empty, None, -1, false},
                                          {Face::Locked, None, 1, true},
                                          {Face::Locked, None, 2, false}}));
}

TEST(PreLevelRules, TheMiniDeckAppendsAndOnAFullDeckReplacesSlotZero) {
  // `after` is empty when the rule refuses and yields no deck at all, which differs from yielding
  // an empty deck.
  struct Case {
    std::vector<AbilityType> deck;
    int bought;
    std::optional<std::vector<AbilityType>> after;
  };
  // The open slots are the bought ones plus one. With one bought, {Dinamit} has room and Fire is
  // appended. With none bought the same deck is full, so its first ability goes. {Dinamit,
  // SlowZone} with one bought becomes {SlowZone, Fire}: the rest shift up and the new ability
  // lands at the end, not in slot 0. In the last row the deck already holds five, the limit passed
  // to the call, and six purchases do not stretch it.
  const std::vector<Case> cases = {
      {{}, 0, std::vector<AbilityType>{Fire}},
      {{Dinamit}, 1, std::vector<AbilityType>{Dinamit, Fire}},
      {{Dinamit}, 0, std::vector<AbilityType>{Fire}},
      {{Dinamit, SlowZone}, 1, std::vector<AbilityType>{SlowZone, Fire}},
      {{Dinamit, SlowZone, Ballon, portal, Ballon}, 6, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EquipInMiniDeck(c.deck, Fire, c.bought, 5), c.after) << c.deck.size();
  }
  // Only the first match is removed, so a deck that holds an ability twice keeps the second copy.
  EXPECT_EQ(UnEquip({Dinamit, Fire, Dinamit}, Dinamit), (std::vector<AbilityType>{Fire, Dinamit}));
}

TEST(PreLevelRules, TheTutorialLevelMakesSureTheDeckHoldsTheDynamite) {
  // The first field of `fix` tells whether the dynamite must be granted, and the second holds the
  // deck to store, or nothing when the deck can stay as it is.
  struct Case {
    std::vector<AbilityType> taken;
    std::vector<AbilityType> deck;
    DinamitFix fix;
  };
  // Ownership and deck are decided apart. A player who owns the dynamite but left it out gets a
  // new deck and no grant. For {Fire, SlowZone} the dynamite overwrites slot 0 in place and gives
  // {Dinamit, SlowZone}, unlike the mini deck, which would shift SlowZone up. The last row finds
  // it in slot 1, which is good enough, so nothing changes.
  const std::vector<Case> cases = {
      {{}, {}, {true, std::vector<AbilityType>{Dinamit}}},
      {{Fire}, {Fire}, {true, std::vector<AbilityType>{Dinamit}}},
      {{Dinamit}, {}, {false, std::vector<AbilityType>{Dinamit}}},
      {{Dinamit, Fire}, {Fire, SlowZone}, {false, std::vector<AbilityType>{Dinamit, SlowZone}}},
      {{Dinamit, Fire}, {Fire, Dinamit}, {false, std::nullopt}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideDinamit(c.taken, c.deck), c.fix);
}

TEST(PreLevelRules, ATowerLagsWhenANextStepBeforeTheLastIsRequiredByTheLevel) {
  TowerData tower;
  tower.towerType = TowerType::Archer;
  UpgradeTowerData line;
  line.typeUpgrade = TypeUpgrade::Damage;
  // The three steps differ only in their last value, the level from which each is required.
  for (int required : {2, 4, 6})
    line.upgradeTowerDatas.push_back({100, TypeCurrency::Gold, 5, required});
  tower.TowerUpgradeData = TowerUpgradeData{{UpgradeTowerLevel{0, {line}}}};
  struct Case {
    int bought;
    int level;
    bool lags;
  };
  // With nothing bought the next step is required from level 2, so level 1 passes and level 2
  // lags. With one bought the next is required from level 4, so 3 passes and 4 lags. With two
  // bought only the last step is left, and that one never counts, not even at level 12.
  for (const Case& c : {Case{0, 1, false}, Case{0, 2, true}, Case{1, 3, false}, Case{1, 4, true},
                        Case{2, 12, false}, Case{0, 0, false}}) {
    const std::vector<UpgradeData> records = {
        UpgradeData(TowerType::Archer, TypeUpgrade::Damage, 0, c.bought, 0.0f)};
    EXPECT_EQ(TowerLagsForLevel(tower, 0, c.level, records), c.lags)
        << c.bought << " bought, level " << c.level;
  }
  // A tower level without upgrade lines has no next step, so nothing can lag, however high the
  // level.
  EXPECT_FALSE(TowerLagsForLevel(tower, 1, 12, {})) << "no upgrade data at that tower level";
}

// A streak of 4 looks the same as 3, so the look is capped. The middle count stops at 2 already,
// one short of the two counts beside it.
TEST(PreLevelRules, TheGiftsLightUpWithTheStreakUpToThree) {
  EXPECT_EQ(GiftLookForStreak(0), (GiftLook{false, 0, 0, 0}));
  EXPECT_EQ(GiftLookForStreak(1), (GiftLook{true, 1, 1, 1}));
  EXPECT_EQ(GiftLookForStreak(2), (GiftLook{true, 2, 2, 2}));
  EXPECT_EQ(GiftLookForStreak(3), (GiftLook{true, 3, 2, 3}));
  EXPECT_EQ(GiftLookForStreak(4), (GiftLook{true, 3, 2, 3}));
}

// One bought slot opens slots 0 and 1 and leaves slot 2 as the next to buy. A win count of 2 gives
// the gift look of a two-win streak.
TEST(PopupConfirmLevel, FillsTowersSlotsCardsAndGiftsForTheLevel) {
  PreLevelBoot p("5", false, [](UserData& player) {
    player.takenAbilities = {Dinamit, Fire, SlowZone};
    player.selectAbilities = {Dinamit};
    player.numberOfBuyAbilitySlot = 1;
    player.countWin = 2;
  });
  EXPECT_EQ(p.popup->titleText->text(), "Start Level 5");
  std::vector<TowerType> towers;
  // Reads the towers in child order, which is the order on screen. Each child must carry a
  // WeaponItem, because the component is used without a check.
  for (engine::Transform* child : p.popup->parentWeapons->transform().children()) {
    towers.push_back(child->gameObject().GetComponent<WeaponItem>()->towerType());
  }
  EXPECT_EQ(towers,
            (std::vector<TowerType>{TowerType::Archer, TowerType::Cannon, TowerType::Freez}));
  EXPECT_FALSE(p.Slot(0).IsEmpty());
  EXPECT_EQ(p.Slot(0).abilityType(), Dinamit);
  EXPECT_TRUE(p.Slot(1).IsEmpty());
  EXPECT_FALSE(p.Slot(1).isLock());
  ASSERT_TRUE(p.Slot(2).isLock());
  // Slot 2 is the second one with a price, hence index 1.
  EXPECT_EQ(p.Slot(2).priceValue(), p.boot.config.abilities.slotPrices[1]);
  // The owned abilities outside the deck, in the configuration's order.
  EXPECT_EQ(p.Cards(), (std::vector<AbilityType>{SlowZone, Fire}));
  // Level 5 asks for the slow zone and fire.
  for (const auto& card : p.popup->abilityItems())
    EXPECT_TRUE(card->glowing());
  const EmpireGiftView& gifts = *p.popup->empireGiftView;
  EXPECT_TRUE(gifts.gameObject().activeSelf());
  // Two wins light two circles, the second gift and the line leading to it, while the third gift
  // stays off.
  EXPECT_EQ(gifts.yellowCircles(), 2);
  EXPECT_TRUE(gifts.gift2->activeSelf());
  EXPECT_FALSE(gifts.gift3->activeSelf());
  EXPECT_EQ(gifts.line2->color(), EmpireGiftView::kYellow);
}

TEST(PopupConfirmLevel, ADungeonShowsNoGiftsAndTheTutorialItsTitle) {
  PreLevelBoot dungeon("13", true);
  EXPECT_EQ(dungeon.popup->titleText->text(), "Start Dungeon 13");
  // The whole gift view is switched off for a dungeon, rather than being shown with a streak of
  // zero.
  EXPECT_FALSE(dungeon.popup->empireGiftView->gameObject().activeSelf());
  PreLevelBoot tutorial("0");
  EXPECT_EQ(tutorial.popup->titleText->text(), "Start Tutorial");
  EXPECT_FALSE(tutorial.popup->needToUpgradeTower());
}

// No slot is bought here, so the deck holds a single ability. The cards are fetched again after
// each tap because every deck edit changes the list.
TEST(PopupConfirmLevel, DeckEditsAreSavedAndAFullMiniDeckReplacesSlotZero) {
  PreLevelBoot p("3", false, [](UserData& player) {
    player.takenAbilities = {Dinamit, Fire, SlowZone};
    player.selectAbilities = {Dinamit};
  });
  ASSERT_EQ(p.Cards(), (std::vector<AbilityType>{SlowZone, Fire}));
  // One open slot, full: the card's ability takes slot 0's place.
  p.boot.Tap(p.popup->abilityItems()[1]->GetButton()->gameObject());
  EXPECT_EQ(p.boot.SavedPlayer().selectAbilities, (std::vector<AbilityType>{Fire}));
  // The replaced dynamite returns as a card at the front and not at the end, since the list
  // follows the configuration's order.
  EXPECT_EQ(p.Cards(), (std::vector<AbilityType>{Dinamit, SlowZone}));
  // A tap on the filled slot takes the ability out.
  p.boot.Tap(p.Slot(0).abilitySlotButton->gameObject());
  EXPECT_TRUE(p.boot.SavedPlayer().selectAbilities.empty());
  EXPECT_TRUE(p.Slot(0).IsEmpty());
  EXPECT_EQ(p.Cards(), (std::vector<AbilityType>{Dinamit, SlowZone, Fire}));
}

TEST(PopupConfirmLevel, OnlyTheNextLockedSlotCanBeBoughtAtItsOwnPrice) {
  PreLevelBoot p("3", false, [](UserData& player) { player.CoinCollect += 100000; });
  // Taken after the boot and compared as a difference, so the test does not depend on how much
  // gold a new player starts with.
  const std::int64_t gold = p.boot.data().coin();
  p.boot.Tap(p.Slot(3).abilitySlotButton->gameObject());
  EXPECT_EQ(p.boot.SavedPlayer().numberOfBuyAbilitySlot, 0) << "a later slot ignores the tap";
  p.boot.Tap(p.Slot(1).abilitySlotButton->gameObject());
  EXPECT_EQ(p.boot.SavedPlayer().numberOfBuyAbilitySlot, 1);
  // The balance is down by the first price alone, which also shows that the earlier tap on slot 3
  // cost nothing.
  EXPECT_EQ(p.boot.data().coin(), gold - p.boot.config.abilities.slotPrices[0].price);
  EXPECT_FALSE(p.Slot(1).isLock());
  EXPECT_TRUE(p.Slot(2).isLock());
}

// Uses the player without extra gold, who cannot afford slot 1. The refusal shows in three places:
// the purchase count stays at zero, the shop opens on gold, and the price has the short colour.
TEST(PopupConfirmLevel, AShortBalanceOpensTheMiniShopAndChargesNothing) {
  PreLevelBoot p("3");
  p.boot.Tap(p.Slot(1).abilitySlotButton->gameObject());
  EXPECT_EQ(p.boot.SavedPlayer().numberOfBuyAbilitySlot, 0);
  const PopupMiniShop& mini = *MainUI::Instance(p.boot.world)->popupMiniShop;
  EXPECT_TRUE(mini.shown());
  EXPECT_EQ(mini.typeCurrency(), TypeCurrency::Gold);
  EXPECT_EQ(p.Slot(1).priceText->color(), AbilitySlot::kShortColor);
}

TEST(PopupConfirmLevel, TheTutorialLevelGrantsAndEquipsTheDynamiteBeforeItStarts) {
  PreLevelBoot p("0", false, [](UserData& player) {
    player.takenAbilities = {Fire};
    player.selectAbilities = {Fire};
  });
  p.boot.Tap(p.popup->playButton->gameObject());
  const UserData saved = p.boot.SavedPlayer();
  // The grant is appended to the owned abilities, while in the one-slot deck the dynamite pushes
  // Fire out.
  EXPECT_EQ(saved.takenAbilities, (std::vector<AbilityType>{Fire, Dinamit}));
  EXPECT_EQ(saved.selectAbilities, (std::vector<AbilityType>{Dinamit}));
  // No extra frame is stepped here: the tap itself runs the world far enough for the scene load,
  // which a direct call to a handler does not.
  EXPECT_TRUE(p.InBattle());
  EXPECT_EQ(p.boot.data().currentNameLevel(), "0");
}

// The first press on play is diverted to the suggestion and no battle starts. The suggestion has a
// play button of its own, which starts the same level without any upgrade being bought.
TEST(PopupConfirmLevel, ALaggingTowerOffersTheUpgradeInstead) {
  PreLevelBoot p("12");
  ASSERT_TRUE(p.popup->needToUpgradeTower()) << "a new player's towers lag behind level 12";
  p.boot.Tap(p.popup->playButton->gameObject());
  EXPECT_FALSE(p.InBattle());
  PopupSuggestUpgrade& suggestion = *p.home->popupSuggestUprade;
  EXPECT_TRUE(suggestion.shown());
  p.boot.world.AdvanceRealTime(0.4);
  p.boot.Tap(suggestion.playButton->gameObject());
  EXPECT_TRUE(p.InBattle());
  EXPECT_EQ(p.boot.data().currentNameLevel(), "12");
}

TEST(PopupConfirmLevel, ATowerEntryOpensTheUpgradeScreenAndLeavesTheMapOpen) {
  PreLevelBoot p("5");
  // Loads a season so that the level map is up behind the popup, then shows the popup again on
  // top. Without the map the later check on `levelUI` would have nothing to prove.
  p.home->LoadSeason(1);
  p.boot.world.AdvanceRealTime(0.1);
  p.home->ShowPopupConfirmLevel("5", false);
  p.boot.world.AdvanceRealTime(0.3);
  // Child 2 is the freeze tower, as the list runs Archer, Cannon, Freez.
  engine::Transform& freeze = p.popup->parentWeapons->transform().GetChild(2);
  p.boot.Tap(freeze.gameObject());
  EXPECT_FALSE(p.popup->shown());
  EXPECT_TRUE(p.home->levelUI->shown());
  p.boot.world.AdvanceRealTime(0.3);
  UpgradeScreen& screen = *p.home->levelUI->GetUpgradeScreen();
  EXPECT_TRUE(screen.shown());
  // The tap has to carry the tower along, so the screen opens on the one that was tapped and not
  // on a default.
  EXPECT_EQ(screen.GetUpgradeTowerTab()->towerType(), TowerType::Freez);
}

// Which way the play button leads, by the level chosen and the checkpoint on file.
TEST(MainUI, StartLevelGameOffersOnlyAUsableCheckpointOfThatVeryNormalLevel) {
  // `Other` is a sound checkpoint of a different level, and `Damaged` one of the right level with
  // a wave that the level does not have.
  enum class Saved { Same, Other, None, Damaged };
  struct Case {
    bool dungeon;
    Saved saved;
    bool prompt;
  };
  // Of the eight combinations just one prompts: a normal level with its own usable checkpoint. A
  // dungeon goes straight to battle even when a checkpoint carries its name.
  for (const Case& c : {Case{false, Saved::Same, true}, Case{false, Saved::Other, false},
                        Case{false, Saved::None, false}, Case{false, Saved::Damaged, false},
                        Case{true, Saved::Same, false}, Case{true, Saved::Other, false},
                        Case{true, Saved::None, false}, Case{true, Saved::Damaged, false}}) {
    const std::string level = c.dungeon ? "13" : "3";
    PreLevelBoot p(level, c.dungeon);
    if (c.saved != Saved::None) {
      SaveGameData saved;
      saved.levelName = c.saved == Saved::Other ? "2" : level;
      saved.waveIndex = c.saved == Saved::Damaged ? 99 : 1;
      saved.health = 10;
      // Written after the home was entered, so the checkpoint must be read at the press and not
      // remembered from the start.
      SaveSystem(p.boot.storage).SetSaveGameData(saved);
    }
    // Called directly, so the popup's play button and its tower check stay out of the picture. The
    // frame stepped afterwards lets a requested scene load take effect.
    p.home->StartLevelGame(level, c.dungeon);
    p.boot.world.StepFrames(1);
    const std::string name = (c.dungeon ? "dungeon " : "level ") + std::to_string(int(c.saved));
    // The battle and the prompt exclude each other, so the battle must not have started when the
    // prompt is up.
    EXPECT_EQ(p.InBattle(), !c.prompt) << name;
    if (c.prompt) {
      EXPECT_TRUE(p.home->popupConfirmSaveLevel->shown()) << name;
    }
    // The dungeon flag is set in both outcomes, even while the prompt is still waiting for an
    // answer.
    EXPECT_EQ(p.boot.data().isDungeon(), c.dungeon) << name;
  }
}

// Level 1, whose towers never lag, with a checkpoint of its second wave, after a press on play.
struct ContinueBoot : PreLevelBoot {
  // The base constructor boots the home and opens the popup before this body runs. Only then is
  // the checkpoint stored, and the tap comes last because the press decides whether the prompt
  // appears. The level name must match the popup's level, or play would go straight to battle.
  explicit ContinueBoot(int gems)
      : PreLevelBoot("1", false, [gems](UserData& player) { player.GemCollect += gems; }) {
    SaveGameData saved;
    saved.levelName = "1";
    saved.waveIndex = 1;
    saved.health = 10;
    SaveSystem(boot.storage).SetSaveGameData(saved);
    boot.Tap(popup->playButton->gameObject());
    prompt = home->popupConfirmSaveLevel.get();
    boot.world.AdvanceRealTime(0.3);
  }
  PopupConfirmSaveLevel* prompt = nullptr;
};

// With no gems the price of 1 cannot be met. The button is disabled, so even a tap that lands on
// it starts nothing.
TEST(PopupConfirmSaveLevel, ShortOfGemsThePriceIsRedAndContinueIsOff) {
  ContinueBoot c(0);
  ASSERT_TRUE(c.prompt->shown());
  EXPECT_EQ(c.prompt->loadGemPriceText->text(), "1");
  EXPECT_EQ(c.prompt->loadGemPriceText->color(), PopupConfirmSaveLevel::kShortColor);
  EXPECT_FALSE(c.prompt->loadGame->interactable());
  c.boot.Tap(c.prompt->loadGame->gameObject());
  EXPECT_FALSE(c.InBattle());
}

TEST(PopupConfirmSaveLevel, ContinuePressedTwiceChargesOnceAndKeepsTheCheckpoint) {
  ContinueBoot c(5);
  EXPECT_EQ(c.prompt->loadGemPriceText->color(), engine::Color::White());
  // Both presses come before a frame is stepped, while the scene load is still waiting. The first
  // one must disable the buttons and block the second: 5 gems become 4, not 3.
  c.prompt->OnLoadGameClick();
  c.prompt->OnLoadGameClick();
  EXPECT_FALSE(c.prompt->loadGame->interactable());
  EXPECT_FALSE(c.prompt->resetGame->interactable());
  c.boot.world.StepFrames(1);
  EXPECT_TRUE(c.InBattle());
  EXPECT_EQ(c.boot.data().gem(), 4);
  const UserData saved = c.boot.SavedPlayer();
  EXPECT_EQ(saved.GemCollect - saved.GemConsume, 4);
  // Continuing leaves the checkpoint in storage. Only starting afresh deletes it.
  EXPECT_TRUE(SaveSystem(c.boot.storage).loadGameData().has_value());
}

TEST(PopupConfirmSaveLevel, ABalanceThatFellAfterTheShowIsCaughtAtThePress) {
  ContinueBoot c(1);
  ASSERT_TRUE(c.prompt->loadGame->interactable());
  // Takes the last gem away while the prompt still shows an enabled button. The press therefore
  // has to check the balance again: it opens the mini shop on gems, and the balance stays at 0
  // instead of going below it.
  c.boot.data().AddGem(-1);
  c.prompt->OnLoadGameClick();
  c.boot.world.StepFrames(1);
  EXPECT_FALSE(c.InBattle());
  EXPECT_EQ(c.boot.data().gem(), 0);
  const PopupMiniShop& mini = *MainUI::Instance(c.boot.world)->popupMiniShop;
  EXPECT_TRUE(mini.shown());
  EXPECT_EQ(mini.typeCurrency(), TypeCurrency::Gem);
}

// The opposite of continuing: the same prompt with the same 5 gems, but the checkpoint goes and
// the balance stays.
TEST(PopupConfirmSaveLevel, StartingAfreshDeletesTheCheckpointAndChargesNothing) {
  ContinueBoot c(5);
  c.boot.Tap(c.prompt->resetGame->gameObject());
  EXPECT_TRUE(c.InBattle());
  EXPECT_EQ(c.boot.data().gem(), 5);
  EXPECT_FALSE(SaveSystem(c.boot.storage).loadGameData().has_value());
}

}  // namespace
}  // namespace game
