#include "game/scenes/first_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/debug/debug_console.h"
#include "game/data/app_data.h"
#include "game/data/config/game_config.h"
#include "game/scenes/audio_clips.h"
#include "game/scenes/data_folder_notice_layout.h"
#include "game/scenes/startup_layout.h"
#include "game/services/ad_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/bazaar_payment.h"
#include "game/services/disable_debug_console_in_release.h"
#include "game/services/game_services.h"
#include "game/services/google_play_payment.h"
#include "game/services/myket_payment.h"
#include "game/services/shop_manager.h"
#include "platform/billing/store_billing.h"

namespace game {

void BuildFirstScene(engine::World& world, const GameServices& services) {
  // The data store keeps itself alive across scene loads; this scene is loaded only once,
  // so there is never a second copy.
  AppData& data = world.CreateObject("AppData").AddComponent<AppData>(
      services.config, services.storage, services.clock);
  data.SetDevice(&services.device);
  if (services.saveInBackground) data.saveSystem().WriteInBackground();
  // Beside it, for the same reason: the ad manager keeps itself alive and has no guard
  // against a second copy. At creation it configures the ad network and asks for an ad.
  world.CreateObject("AdManager").AddComponent<AdManager>(services.rewardedAds);
  // The store side, kept alive with the shop manager's object: the three payment components
  // beside it, of which the shop manager starts Myket.
  engine::GameObject& store = world.CreateObject("ShopManager");
  if (services.billing != nullptr) {
    auto& myket = store.AddComponent<MyketPayment>(services.billing->myket);
    auto& bazaar = store.AddComponent<BazaarPayment>(services.billing->bazaar);
    auto& googlePlay = store.AddComponent<GooglePlayPayment>(services.billing->googlePlay,
                                                             services.preferences, services.device);
    ShopManager& shop = store.AddComponent<ShopManager>(services.config.markets);
    shop.myketPayment = &myket;
    shop.bazaarPayment = &bazaar;
    shop.googlePlayPayment = &googlePlay;
  } else {
    store.AddComponent<ShopManager>(services.config.markets);
  }
  // The music and sounds of every scene; it applies the stored volumes at its first frame.
  AudioManager& audio = world.CreateObject("AudioManager").AddComponent<AudioManager>();
  LoadAudioClips(world, audio);
  // The developers' log overlay (F12), kept for the run; release builds switch it off at once.
  engine::DebugConsole::Create(world).gameObject().AddComponent<DisableDebugConsoleInRelease>();
  // The start-up screen runs once the kept-alive services above have woken.
  BuildStartupScreen(world, services.device);
  // Over it, on a canvas of its own: the notice that nothing will be saved, shown only when the
  // data store found its data folder unwritable.
  BuildDataFolderNotice(world);
}

}  // namespace game
