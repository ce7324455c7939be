#pragma once

namespace platform {

class BazaarBillingClient;
class GooglePlayBillingClient;
class MyketBillingClient;

// The billing clients of the three stores the game can sell through, handed to the game as one.
struct StoreBilling {
  MyketBillingClient& myket;
  BazaarBillingClient& bazaar;
  GooglePlayBillingClient& googlePlay;
};

}  // namespace platform
