/*
 * Encrypts text with AES and wraps the bytes in Base64, or undoes both steps in reverse order. The
 * public functions share one path and differ in where the key comes from: SaveCrypto uses the
 * cached BuildKey, while the functions taking phrases derive a key on each call. When decrypting,
 * a malformed wrapping or a cipher failure comes back as an empty optional, which is distinct from
 * a successfully decrypted empty text.
 */
#include "game/data/save/save_crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

// The build passes both phrases (CMake cache variables GATEHOLD_SAVE_KEY_PHRASE and
// GATEHOLD_SAVE_IV_PHRASE) to this file alone. They are secrets of the save format: never log
// them or anything derived from them.
#ifndef GATEHOLD_SAVE_KEY_PHRASE
#error "GATEHOLD_SAVE_KEY_PHRASE must be defined by the build"
#endif
#ifndef GATEHOLD_SAVE_IV_PHRASE
#error "GATEHOLD_SAVE_IV_PHRASE must be defined by the build"
#endif

namespace game {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kBlockSize = 16;

struct CipherKey {
  std::array<unsigned char, kKeySize> key{};
  std::array<unsigned char, kIvSize> iv{};
};

// The buffer has room for the largest digest OpenSSL supports. SHA-256 fills the first 32 bytes
// and the rest stay zero, so callers must not take more than 32.
std::array<unsigned char, EVP_MAX_MD_SIZE> Sha256(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return digest;
}

// The key takes the whole 32-byte digest of its phrase. Both phrases must match those a file was
// written with, so changing either one breaks the reading of existing saves.
CipherKey DeriveKey(std::string_view keyPhrase, std::string_view ivPhrase) {
  CipherKey result;
  const auto keyDigest = Sha256(keyPhrase);
  const auto ivDigest = Sha256(ivPhrase);
  std::copy_n(keyDigest.begin(), kKeySize, result.key.begin());
  std::copy_n(ivDigest.begin(), kIvSize, result.iv.begin());  // the first half of the digest
  return result;
}

// Derived once: the phrases are fixed for the life of the build.
const CipherKey& BuildKey() {
  static const CipherKey key = DeriveKey(GATEHOLD_SAVE_KEY_PHRASE, GATEHOLD_SAVE_IV_PHRASE);
  return key;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-256-CBC with PKCS#7 padding in one direction; nothing on a padding error.
std::optional<std::string> RunCipher(const CipherKey& key, std::string_view input, bool encrypt) {
  // The unique_ptr frees the context on the early returns as well as on success.
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.key.data(),
                                    key.iv.data(), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so encrypted output can exceed the input by a full block: 20 bytes
  // become 32, and 16 bytes also become 32.
  std::string output(input.size() + kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int finalWritten = 0;
  // The order matters: Final writes behind what Update produced, so `written` must be set first,
  // and a failed Update skips Final. When encrypting, Final emits the padded last block; when
  // decrypting, it checks and strips the padding.
  if (EVP_CipherUpdate(context.get(), out, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  // Cuts the spare room off. Encrypting 20 bytes writes 16 and then 16; decrypting those 32 writes
  // 16 and then 4.
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the terminating NUL that
  // EVP_EncodeBlock writes. For 32 bytes that is 4 * 11 + 1 = 45; the returned count of 44 leaves
  // the NUL out, and the resize drops it.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

bool IsBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Strict standard Base64: EVP_DecodeBlock alone accepts inner whitespace and reports padding
// as zero bytes, so the shape is checked here first.
std::optional<std::string> DecodeBase64(std::string_view text) {
  constexpr std::string_view kWhitespace = " \t\r\n";
  const auto first = text.find_first_not_of(kWhitespace);
  // Blank text counts as zero bytes here, not as an error. Decryption then refuses it, because
  // padded cipher text has at least one block.
  if (first == std::string_view::npos) return std::string();
  text = text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (text.ends_with("==")) {
    padding = 2;
  } else if (text.ends_with('=')) {
    padding = 1;
  }
  // Just the one or two trailing '=' are exempt from the alphabet test, so an '=' further in, or a
  // line break inside the text, is refused.
  if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding),
                   IsBase64Character)) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                      reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // The decoder counts padding as real bytes. The 44 characters of a 32-byte input end in one '=',
  // so it reports 33 and one is taken off.
  bytes.resize(static_cast<std::size_t>(written) - padding);
  return bytes;
}

std::string Encrypt(const CipherKey& key, std::string_view plainText) {
  // Encryption cannot fail for valid parameters; an empty result would only follow an
  // allocation failure inside OpenSSL.
  return EncodeBase64(RunCipher(key, plainText, true).value_or(std::string()));
}

std::optional<std::string> Decrypt(const CipherKey& key, std::string_view encryptedText) {
  const auto bytes = DecodeBase64(encryptedText);
  if (!bytes) return std::nullopt;
  return RunCipher(key, *bytes, false);
}

}  // namespace

std::string SaveCrypto::Encrypt(std::string_view plainText) {
  // The game:: qualifier is needed: inside the class, a plain Encrypt would find this member
  // instead of the function taking a key.
  return game::Encrypt(BuildKey(), plainText);
}

std::optional<std::string> SaveCrypto::Decrypt(std::string_view encryptedText) {
  return game::Decrypt(BuildKey(), encryptedText);
}

// Does a full decryption to decide, so a caller that needs the text should call Decrypt directly.
// Plain JSON already fails at the Base64 step because of its braces and quotes, and an encrypted
// empty text gives false.
bool SaveCrypto::IsEncrypted(std::string_view data) {
  const auto plain = Decrypt(data);
  return plain && !plain->empty();
}

namespace detail {

std::string EncryptWithPhrases(std::string_view plainText, std::string_view keyPhrase,
                               std::string_view ivPhrase) {
  return game::Encrypt(DeriveKey(keyPhrase, ivPhrase), plainText);
}

std::optional<std::string> DecryptWithPhrases(std::string_view encryptedText,
                                              std::string_view keyPhrase,
                                              std::string_view ivPhrase) {
  return game::Decrypt(DeriveKey(keyPhrase, ivPhrase), encryptedText);
}

}  // namespace detail
}  // namespace game
