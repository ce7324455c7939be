#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}
namespace platform {
class SimulatedStore;
}

namespace app {

// What the simulated app store shows: while one of its purchases waits for the player, a small
// dialog over every other canvas (its backdrop swallows the game's presses, as a store's sheet
// does) naming the product and its price, with "Buy", "Cancel" and "Fail". The store records
// the answer; this component only draws it and passes the press on. It lives on a keep-alive
// object of its own, which builds its canvas when created; headless runs have none, so their
// purchases wait.
class DesktopStoreDialog : public engine::Component {
 public:
  // Above the game's canvases and the ad overlay.
  static constexpr int kSortingOrder = 10'001;

  // `store` must outlive the component.
  explicit DesktopStoreDialog(platform::SimulatedStore& store) : store_(&store) {}

  static DesktopStoreDialog& Create(engine::World& world, platform::SimulatedStore& store);

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::SimulatedStore* store_;
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Label> product_;
  engine::Ref<engine::Label> price_;
};

}  // namespace app
