/*
 * Signs a payload with OpenSSL's HMAC and checks a signature by signing again and comparing the
 * texts.
 */
#include "platform/billing/receipt_signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace platform {

// Returns an empty string when the HMAC cannot be computed.
std::string SignReceiptPayload(std::string_view key, std::string_view payload) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest.data(),
           &length) == nullptr) {
    return {};
  }
  // Base64 makes 4 characters of every 3 bytes, plus the terminator EVP_EncodeBlock writes.
  std::string text(4 * ((length + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), digest.data(),
                                      static_cast<int>(length));
  // Drops the terminator: a 32-byte digest gets a 45-character buffer, of which 44 are text.
  text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return text;
}

bool CheckReceiptSignature(std::string_view key, std::string_view payload,
                           std::string_view signature) {
  const std::string expected = SignReceiptPayload(key, payload);
  // An empty expected text means signing failed, and must not match an empty signature. The sizes
  // must agree because the comparison reads that many bytes from both.
  if (expected.empty() || expected.size() != signature.size()) return false;
  return CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

}  // namespace platform
