/*
 * Returns three store keys compiled in from macros, each with a default that applies only when the
 * build has not defined that macro.
 */
#include "game/services/store_keys.h"

#ifndef GATEHOLD_MYKET_PUBLIC_KEY
#define GATEHOLD_MYKET_PUBLIC_KEY "MYKET-PUBLIC-KEY-PLACEHOLDER"
#endif
#ifndef GATEHOLD_BAZAAR_PUBLIC_KEY
#define GATEHOLD_BAZAAR_PUBLIC_KEY "BAZAAR-PUBLIC-KEY-PLACEHOLDER"
#endif
#ifndef GATEHOLD_GOOGLE_PLAY_KEY_DATA
#define GATEHOLD_GOOGLE_PLAY_KEY_DATA "google-play-key-data-placeholder"
#endif

namespace game {

// The view stays valid for the whole run as long as the macro expands to a string literal.
std::string_view MyketPublicKey() {
  return GATEHOLD_MYKET_PUBLIC_KEY;
}

std::string_view BazaarPublicKey() {
  return GATEHOLD_BAZAAR_PUBLIC_KEY;
}

std::string_view GooglePlayKeyData() {
  return GATEHOLD_GOOGLE_PLAY_KEY_DATA;
}

}  // namespace game
