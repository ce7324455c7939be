#include "game/data/save/save_crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The build's default phrases; the vectors below belong to them, whatever this build uses.
constexpr std::string_view kKeyPhrase = "Velmora_Keep_Phrase_7391";
constexpr std::string_view kIvPhrase = "Velmora_Keep_Phrase_7391_QZ";

struct KnownAnswer {
  std::string plain;
  std::string encrypted;
};

// Made once with the openssl command line:
//   K=$(printf '<key phrase>' | openssl dgst -sha256 -hex | awk '{print $2}')
//   IV=$(printf '<iv phrase>' | openssl dgst -sha256 -hex | awk '{print substr($2,1,32)}')
//   printf '<plain>' | openssl enc -aes-256-cbc -K $K -iv $IV -base64 -A
const KnownAnswer kKnownAnswers[] = {
    {"", "280XgTTNoB904WVPkx/5tw=="},
    {"abc", "5mcMHgtl8U9fHwPIusc/cg=="},
    // Exactly one block: PKCS#7 adds a whole block of padding.
    {"0123456789abcdef", "XWJnYmRmcsmSvkfutvFbzslRqwGxaDGwc3eNGkqhZUk="},
    {"{\n    \"levelName\": \"\xCE\xA9 5\"\n}", "hOJE7gGH5tb9Ln43FPUO0NspEdsXRk+ADc0F7XrDJzg="},
};

TEST(SaveCrypto, MatchesOpensslKnownAnswers) {
  for (const KnownAnswer& answer : kKnownAnswers) {
    SCOPED_TRACE(answer.plain);
    EXPECT_EQ(detail::EncryptWithPhrases(answer.plain, kKeyPhrase, kIvPhrase), answer.encrypted);
    EXPECT_EQ(detail::DecryptWithPhrases(answer.encrypted, kKeyPhrase, kIvPhrase), answer.plain);
  }
}

TEST(SaveCrypto, RoundTripsUtf8Text) {
  const std::string text =
      "{\"Language\": \"fa\", \"name\": \"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xE2\x9C\x93\"}";
  const std::string encrypted = SaveCrypto::Encrypt(text);
  EXPECT_EQ(encrypted.find('\n'), std::string::npos);
  EXPECT_EQ(SaveCrypto::Decrypt(encrypted), text);
}

TEST(SaveCrypto, DecryptReportsBadInput) {
  const std::string good = SaveCrypto::Encrypt("abc");
  const std::string cases[] = {
      "not base64!",
      "5mcMHgtl8U9f",  // valid Base64, not a whole cipher block
      "AAAA====",      // padding where data belongs
      good.substr(0, good.size() - 4),
      good.substr(0, 2) + "\n" + good.substr(2),  // inner line break is not standard Base64
      detail::EncryptWithPhrases("abc", "another key", kIvPhrase),
  };
  for (const std::string& input : cases) {
    SCOPED_TRACE(input);
    const auto plain = SaveCrypto::Decrypt(input);
    // A wrong key almost always breaks the padding; when it does not, the text is garbage.
    EXPECT_TRUE(!plain || *plain != "abc");
  }
  EXPECT_EQ(SaveCrypto::Decrypt("  " + good + "\r\n"), "abc");  // a trailing newline is harmless
}

TEST(SaveCrypto, IsEncryptedOnlyForNonEmptyDecryptableText) {
  struct Case {
    std::string data;
    bool encrypted;
  };
  const Case cases[] = {
      {"{\"CoinCollect\": 100}", false},  {"", false},
      {SaveCrypto::Encrypt(""), false},                     // decrypts, but to nothing
      {SaveCrypto::Encrypt("abc"), true}, {"QUJD", false},  // Base64 of "ABC": not a cipher block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(SaveCrypto::IsEncrypted(c.data), c.encrypted);
  }
}

}  // namespace
}  // namespace game
