#pragma once

#include "platform/billing/fake_bazaar_billing.h"
#include "platform/billing/fake_google_play_billing.h"
#include "platform/billing/fake_myket_billing.h"
#include "platform/billing/store_billing.h"

namespace platform {

// The three scripted billing clients, bundled as the game takes them.
struct FakeStoreBilling {
  FakeMyketBilling myket;
  FakeBazaarBilling bazaar;
  FakeGooglePlayBilling googlePlay;
  StoreBilling billing{myket, bazaar, googlePlay};
};

}  // namespace platform
