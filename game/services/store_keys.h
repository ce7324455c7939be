#pragma once

#include <string_view>

namespace game {

// The store accounts' keys, set per build (CMake cache variables GATEHOLD_MYKET_PUBLIC_KEY,
// GATEHOLD_BAZAAR_PUBLIC_KEY, GATEHOLD_GOOGLE_PLAY_KEY_DATA); the defaults are placeholders.
// Never log them.
std::string_view MyketPublicKey();
std::string_view BazaarPublicKey();
std::string_view GooglePlayKeyData();

}  // namespace game
