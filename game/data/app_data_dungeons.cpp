// The stored notification ids and the dungeon progress records.
#include <algorithm>

#include "game/data/app_data.h"

namespace game {

void AppData::SaveReturnNotificationId(std::vector<std::int32_t> ids) {
  userData_.returnNotificationId = std::move(ids);
  Save();
}

void AppData::SaveReturnOfferPackNotificationId(std::int32_t id) {
  userData_.returnOfferPackNotificationId = id;
  Save();
}

// The first call loads the records into saveDungeonData_; later calls return that same object, so
// a change made by SaveDungeon shows through the reference.
const SaveDungeonData& AppData::saveDungeonData() {
  if (!saveDungeonData_) saveDungeonData_ = saves_.LoadDungeonData();
  return *saveDungeonData_;
}

// Returns a copy, so an edit to it is stored only by passing it to SaveDungeon.
std::optional<SaveDungeonLevel> AppData::GetSaveDungeon(std::string_view nameDungeon) {
  const auto& records = saveDungeonData().SaveDungeonsData;
  const auto it = std::find_if(records.begin(), records.end(), [&](const SaveDungeonLevel& r) {
    return r.NameDungeon == nameDungeon;
  });
  if (it == records.end()) return std::nullopt;
  return *it;
}

void AppData::SaveDungeon(const SaveDungeonLevel& dungeonLevel) {
  // Called only to fill saveDungeonData_, which is dereferenced next and may still be empty.
  saveDungeonData();
  auto& records = saveDungeonData_->SaveDungeonsData;
  const auto it = std::find_if(records.begin(), records.end(), [&](const SaveDungeonLevel& r) {
    return r.NameDungeon == dungeonLevel.NameDungeon;
  });
  // A known name has its whole record overwritten in place, so saving a dungeon again adds no
  // second entry.
  if (it == records.end()) {
    records.push_back(dungeonLevel);
  } else {
    *it = dungeonLevel;
  }
  saves_.SaveDungeoData(*saveDungeonData_);
}

}  // namespace game
