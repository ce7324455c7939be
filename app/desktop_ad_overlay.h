#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}
namespace platform {
class DesktopRewardedAds;
}

namespace app {

// What the desktop ad stand-in "shows": while one of its ads is being watched, a full-screen
// panel over every other canvas (so it swallows the game's presses, as a real ad does) with a
// countdown to the reward and a "Close" button that ends the ad early. The stand-in itself ends
// the viewing when the countdown runs out; this component only draws it and offers the early
// close. It lives on a keep-alive object of its own, which builds its canvas when created.
class DesktopAdOverlay : public engine::Component {
 public:
  // Above any canvas the game builds.
  static constexpr int kSortingOrder = 10'000;

  // `ads` must outlive the component.
  explicit DesktopAdOverlay(platform::DesktopRewardedAds& ads) : ads_(&ads) {}

  // Creates the keep-alive object with the overlay's canvas, hidden until an ad shows.
  static DesktopAdOverlay& Create(engine::World& world, platform::DesktopRewardedAds& ads);

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::DesktopRewardedAds* ads_;
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Label> countdown_;
};

}  // namespace app
