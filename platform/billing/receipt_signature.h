#pragma once

#include <string>
#include <string_view>

namespace platform {

// The desktop store's receipt signature: HMAC-SHA256 of the payload under the key, in standard
// Base64. A real store signs with its private key; the simulation shares one secret (a build
// setting) between the store that signs and the validator that checks.
std::string SignReceiptPayload(std::string_view key, std::string_view payload);
// Compares in constant time.
bool CheckReceiptSignature(std::string_view key, std::string_view payload,
                           std::string_view signature);

}  // namespace platform
