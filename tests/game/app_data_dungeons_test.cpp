/*
 * Checks that notification ids and dungeon records reach the disk. Dungeon records live in a save
 * of their own, so those tests read it back through a separate SaveSystem on the same storage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/app_data.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;
using testing::CheckOperation;

TEST(AppData, NotificationIdsAreStored) {
  CheckOperation({"return ids",
                  {},
                  [](AppData& d) {
                    d.SaveReturnNotificationId({4, 5, 6});
                  },
                  [](UserData& u) {
                    u.returnNotificationId = {4, 5, 6};
                  },
                  1,
                  0});
  CheckOperation({"offer id",
                  {},
                  [](AppData& d) { d.SaveReturnOfferPackNotificationId(-1); },
                  [](UserData& u) { u.returnOfferPackNotificationId = -1; },
                  1,
                  0});
}

TEST(AppData, SaveDungeonAppendsANewDungeonAndReplacesAKnownOneInPlace) {
  AppDataFixture f;
  SaveDungeonData stored;
  stored.SaveDungeonsData = {{"13", 5, 4}, {"14", 1, 2}};
  // Written after the fixture built the store, so the next check also shows that the store does
  // not settle on its dungeon data before this point.
  SaveSystem(f.storage).SaveDungeoData(stored);

  EXPECT_EQ(f.data->saveDungeonData(), stored);
  // "13" is already first in the list and must keep that place, while "15" goes to the end.
  SaveDungeonLevel better{"13", 9, 12};
  f.data->SaveDungeon(better);
  SaveDungeonLevel fresh{"15", 0, 1};
  f.data->SaveDungeon(fresh);

  const SaveDungeonData expected{{better, {"14", 1, 2}, fresh}};
  EXPECT_EQ(f.data->saveDungeonData(), expected);
  EXPECT_EQ(SaveSystem(f.storage).LoadDungeonData(), expected);
}

TEST(AppData, SaveDungeonWithoutAFileStartsTheRecord) {
  AppDataFixture f;
  f.data->SaveDungeon({"13", 2, 3});
  EXPECT_EQ(SaveSystem(f.storage).LoadDungeonData().SaveDungeonsData,
            (std::vector<SaveDungeonLevel>{{"13", 2, 3}}));
}

}  // namespace
}  // namespace game
