#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// The first screen's notice that nothing of this run will be saved. At its first frame it
// shows its banner when the data store found the data folder unwritable at wake-up, and hides
// it otherwise. It lives on a canvas of its own in the first scene, so the start-up screen
// and its popups are built without knowing of it.
class DataFolderNotice : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> banner;

  bool shown() const;

 protected:
  void Start() override;
};

}  // namespace game
