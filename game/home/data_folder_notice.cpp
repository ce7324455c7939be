/*
 * Sets the banner once at the start from the data store's writable flag; without a data store the
 * banner is hidden, and without a banner nothing happens.
 */
#include "game/home/data_folder_notice.h"

#include "game/data/app_data.h"

namespace game {

bool DataFolderNotice::shown() const {
  const engine::GameObject* object = banner.get();
  return object != nullptr && object->activeSelf();
}

void DataFolderNotice::Start() {
  engine::GameObject* object = banner.get();
  if (object == nullptr) return;
  const AppData* data = AppData::Instance(world());
  object->SetActive(data != nullptr && !data->dataFolderWritable());
}

}  // namespace game
