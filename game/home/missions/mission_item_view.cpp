/*
 * Fills one mission row and keeps its texts current. SetData stores the mission, writes the
 * description, then reads the progress and passes it to the bar, the caption and the two marks.
 * WriteDescription works from the stored copy, so the locale handler can run it again later
 * without the caller.
 */
#include "game/home/missions/mission_item_view.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "game/data/app_data.h"
#include "game/home/missions/mission_progress.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void MissionItemView::SetData(const MissionItem& mission) {
  missionData_ = mission;
  isDone_ = false;
  if (engine::UiImage* icon = iconImage.get()) SetSprite(world(), *icon, mission.IconMission);
  WriteDescription();
  // The names inside the description are looked up when it is written, so a new language
  // writes it again; the row's own key would only swap the sentence around the old names.
  if (!localeSubscription_.active()) {
    // Rows are reused for other chests, so SetData can run many times; one subscription serves
    // them all because the handler reads missionData_ afresh.
    if (auto* strings = world().GetSystem<engine::Localization>()) {
      // The handler holds a Ref and checks it, so a call after the row is gone does nothing.
      engine::Ref<MissionItemView> self(this);
      localeSubscription_ = strings->SubscribeLocaleChanged([self](const engine::LocaleInfo&) {
        if (MissionItemView* row = self.get()) row->WriteDescription();
      });
    }
  }

  const AppData* data = AppData::Instance(world());
  // Without player data the defaults stand: 0 of 1, not done.
  const MissionProgress progress =
      data != nullptr ? ProgressOfMission(mission, data->userData()) : MissionProgress{};
  isDone_ = progress.done;
  if (engine::Slider* bar = slider.get()) {
    bar->SetRange(0.0f, static_cast<float>(progress.maximum));
    bar->SetValueWithoutNotify(static_cast<float>(progress.value));
  }
  if (engine::LocalizedLabel* caption = sliderText.get()) {
    std::vector<engine::FormatArg> args;
    // Fills args, so it must run before they are moved into the label.
    const std::string_view key = ProgressCaption(progress, args);
    caption->SetArguments(std::move(args));
    caption->SetKey(std::string(key));
    caption->Refresh();
  }
  if (engine::GameObject* done = doneGameObject.get()) done->SetActive(isDone_);
  if (engine::GameObject* key = keyGameObject.get()) key->SetActive(!isDone_);
}

void MissionItemView::WriteDescription() {
  engine::LocalizedLabel* description = descriptionText.get();
  const AppData* data = AppData::Instance(world());
  if (description == nullptr || data == nullptr) return;
  description->SetArguments(
      MissionArguments(missionData_, *data, world().GetSystem<engine::Localization>()));
  description->SetKey(missionData_.Description);
  description->Refresh();
}

}  // namespace game
