#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The cipher of the save files: AES-256-CBC with PKCS#7 padding under a key and IV derived by
// SHA-256 from the build's two pass-phrases, carried as standard Base64 without line breaks.
// Every file and every write uses the same key and IV, so any build with the same phrases
// reads the files of any other.
class SaveCrypto {
 public:
  SaveCrypto() = delete;

  // Base64 of the encrypted UTF-8 bytes of `plainText`.
  static std::string Encrypt(std::string_view plainText);
  // The plain text, or nothing when `encryptedText` is not Base64 or its padding is wrong
  // (as with a wrong key). Surrounding whitespace is ignored.
  static std::optional<std::string> Decrypt(std::string_view encryptedText);
  // True when `data` decrypts to a non-empty text.
  static bool IsEncrypted(std::string_view data);
};

namespace detail {

// The same cipher under explicit phrases; for tests and tools that must not depend on the
// phrases this build was configured with.
std::string EncryptWithPhrases(std::string_view plainText, std::string_view keyPhrase,
                               std::string_view ivPhrase);
std::optional<std::string> DecryptWithPhrases(std::string_view encryptedText,
                                              std::string_view keyPhrase,
                                              std::string_view ivPhrase);

}  // namespace detail
}  // namespace game
