/*
 * Fills a toast from a mission, slides it down to its layout position and, after a rest, back up
 * and out. InitView has to run first, while the object still stands where the layout put it,
 * because both ends of the slides come from the position it records. SetData leads into Show,
 * whose finished slide starts the RestThenLeave routine, and that ends by deactivating the object.
 */
#include "game/home/missions/popup_mission_done.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_tween.h"
#include "game/data/app_data.h"
#include "game/home/missions/mission_progress.h"
#include "game/home/popup_motion.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void PopupMissionDone::InitView() {
  mainPosition_ = engine::RectTransform::Of(gameObject()).anchoredPosition();
}

engine::Vec2 PopupMissionDone::AboveScreen() const {
  const engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  // Keeps the resting x, so the slide is purely vertical. On a canvas 1080 high, y is 1080 + 200 =
  // 1280.
  return {mainPosition_.x, PopupMotion::ScreenHeight(rect) + kAboveScreen};
}

void PopupMissionDone::SetData(const MissionItem& mission) {
  missionData_ = mission;
  if (engine::UiImage* icon = iconImage.get()) SetSprite(world(), *icon, mission.IconMission);
  if (engine::LocalizedLabel* description = descriptionText.get()) {
    if (const AppData* data = AppData::Instance(world())) {
      // Arguments and key are both in place before the single Refresh. Without AppData the key
      // still changes, but the arguments stay as they were.
      description->SetArguments(
          MissionArguments(mission, *data, world().GetSystem<engine::Localization>()));
    }
    description->SetKey(mission.Description);
    description->Refresh();
  }
  Show();
}

void PopupMissionDone::Show() {
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  engine::TweenManager& tweens = world().tweens();
  // A slide still running would pull the same rect. Killing it also drops its completion, so an
  // unfinished slide-out cannot deactivate the toast now being shown.
  tweens.Kill(rect);
  rect.SetAnchoredPosition(AboveScreen());
  gameObject().SetActive(true);
  engine::Ref<PopupMissionDone> self(this);
  engine::TweenAnchoredPosition(tweens, rect, mainPosition_, kSlideSeconds)
      .SetUnscaled()
      .OnComplete([self] {
        if (PopupMissionDone* toast = self.get()) toast->StartRoutine(toast->RestThenLeave());
      });
}

engine::Routine PopupMissionDone::RestThenLeave() {
  // The rest counts from the end of the slide-in, so an undisturbed toast starts leaving 0.5 + 4.0
  // = 4.5 seconds after Show and is gone at 5.0.
  co_await engine::WaitRealSeconds(kRestSeconds);
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(rect);
  engine::Ref<engine::GameObject> target(&gameObject());
  engine::TweenAnchoredPosition(tweens, rect, AboveScreen(), kSlideSeconds)
      .SetUnscaled()
      .OnComplete([target] {
        if (engine::GameObject* toast = target.get()) toast->SetActive(false);
      });
}

}  // namespace game
