/*
 * Checks the localization service, the table it is built from and the texts bound to it. The
 * service tests share a fixture that parses a small table and collects log lines; they follow a
 * locale choice from the service through its change notice to the callbacks of bound texts. The
 * table tests feed in malformed JSON, a folder of extra parts, a missing path and the shipped
 * table, and compare the exact message where loading must fail. Lookups depend on the selected
 * locale, so the order of SelectLocale calls within a test matters.
 */
#include "engine/locale/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/locale/locale_table.h"
#include "engine/locale/localized_text.h"

namespace engine {
namespace {

// The default locale is second in the list, so starting on "en" cannot be mistaken for starting on
// the first entry. ONLY_EN lacks a text in two ways: "fa" is absent and "de" is empty.
constexpr std::string_view kTable = R"({
  "name": "Localization",
  "defaultLocale": "en",
  "locales": [{"code": "fa", "name": "فارسی", "rightToLeft": true},
              {"code": "en", "name": "English"},
              {"code": "de", "name": "Deutsch"}],
  "entries": {
    "HELLO": {"fa": "سلام", "en": "Hello", "de": "Hallo"},
    "WAVE": {"fa": "موج {0} از {1}", "en": "Wave {0} of {1}", "de": "Welle {0} von {1}"},
    "ONLY_EN": {"en": "English only", "de": ""}
  }
})";

// Uses EXPECT because ASSERT needs a function returning void. A failed parse is recorded with its
// message and yields a default table, so the caller still gets a value.
LocaleTable ParseOrFail(std::string_view json) {
  std::string error;
  auto table = LocaleTable::Parse(json, "test.json", error);
  EXPECT_TRUE(table.has_value()) << error;
  return table ? std::move(*table) : LocaleTable();
}

// Captures log lines for the lifetime of the fixture.
class LocalizationTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: service_ parses its table before the sink is
  // installed, so lines_ gets nothing from that, and lines_ exists before the sink can write to
  // it.
  LocalizationTest()
      : previous_(
            Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}
  // Runs before the members are destroyed, so the sink that holds this fixture's pointer is gone
  // before lines_ is.
  ~LocalizationTest() override { Log::SetSink(previous_); }

  Localization service_{ParseOrFail(kTable)};
  std::vector<std::string> lines_;

 private:
  Log::Sink previous_;
};

TEST_F(LocalizationTest, ListsLocalesInTableOrderAndStartsOnTheDefault) {
  std::vector<std::string> codes;
  for (const LocaleInfo& locale : service_.availableLocales())
    codes.push_back(locale.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"fa", "en", "de"}));
  EXPECT_TRUE(service_.availableLocales()[0].rightToLeft);
  EXPECT_EQ(service_.selectedLocale().code, "en");
  EXPECT_EQ(service_.Lookup("HELLO"), "Hello");
}

TEST_F(LocalizationTest, SelectsOnlyListedLocalesAndRaisesOnRealChanges) {
  std::vector<std::string> changes;
  const Subscription subscription = service_.SubscribeLocaleChanged(
      [&](const LocaleInfo& locale) { changes.push_back(locale.code); });
  EXPECT_TRUE(service_.SelectLocale("fa"));
  // Selecting the current locale again succeeds but raises nothing, which is why changes holds a
  // single "fa" after four calls. A refused code, including one that differs only in case, leaves
  // the selection alone.
  EXPECT_TRUE(service_.SelectLocale("fa"));
  EXPECT_FALSE(service_.SelectLocale("xx"));
  EXPECT_FALSE(service_.SelectLocale("FA"));
  EXPECT_EQ(service_.selectedLocale().code, "fa");
  EXPECT_EQ(changes, (std::vector<std::string>{"fa"}));
  EXPECT_EQ(service_.Lookup("HELLO"), "سلام");
}

TEST_F(LocalizationTest, FallsBackToTheDefaultLocaleForMissingOrEmptyTexts) {
  service_.SelectLocale("de");
  EXPECT_EQ(service_.Lookup("ONLY_EN"), "English only");
  service_.SelectLocale("fa");
  EXPECT_EQ(service_.Lookup("ONLY_EN"), "English only");
  // Falling back to the default locale is silent; only a key with no entry is logged.
  EXPECT_TRUE(lines_.empty());
}

TEST_F(LocalizationTest, MissingKeyShowsTheKeyAndLogsOncePerKey) {
  EXPECT_EQ(service_.Lookup("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(service_.Lookup("NO_SUCH_KEY"), "NO_SUCH_KEY");
  service_.SelectLocale("fa");
  // Format shares the once-per-key record with Lookup, and a locale switch does not reset it:
  // three requests for NO_SUCH_KEY and one for OTHER_KEY give two lines.
  EXPECT_EQ(service_.Format("NO_SUCH_KEY", std::vector<FormatArg>{1}), "NO_SUCH_KEY");
  EXPECT_EQ(service_.Lookup("OTHER_KEY"), "OTHER_KEY");
  // Must stop the test on failure, since the next lines index into lines_.
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_NE(lines_[0].find("NO_SUCH_KEY"), std::string::npos);
  EXPECT_NE(lines_[1].find("OTHER_KEY"), std::string::npos);
}

TEST_F(LocalizationTest, IsReachableAsAWorldModule) {
  World world;
  auto loaded = std::make_unique<Localization>(ParseOrFail(kTable));
  // The world takes ownership and loaded becomes null, so only the returned reference may be used
  // from here.
  Localization& added = world.AddSystem(std::move(loaded));
  EXPECT_EQ(world.GetSystem<Localization>(), &added);
}

TEST_F(LocalizationTest, LocalizedTextRefreshesBoundTextsOnLocaleSwitch) {
  std::string first;
  std::string second;
  LocalizedText hello;
  hello.SetKey("HELLO");
  hello.Bind(service_, [&](const std::string& text) { first = text; });
  LocalizedText wave;
  wave.Bind(service_, [&](const std::string& text) { second = text; });
  // Set before the key because SetArguments does not refresh a text. SetKey then formats with 3
  // and 10 already in place.
  wave.SetArguments({3, 10});
  wave.SetKey("WAVE");
  EXPECT_EQ(first, "Hello");
  EXPECT_EQ(second, "Wave 3 of 10");

  service_.SelectLocale("de");
  EXPECT_EQ(first, "Hallo");
  EXPECT_EQ(second, "Welle 3 von 10");

  // Arguments wait for the next refresh; the locale change is one.
  wave.SetArguments({4, 10});
  EXPECT_EQ(second, "Welle 3 von 10");
  service_.SelectLocale("fa");
  EXPECT_EQ(second, "موج 4 از 10");
  EXPECT_EQ(wave.text(), "موج 4 از 10");
}

// The counter traces each stage: 1 on binding, 2 when the moved text follows the switch to "de",
// still 2 after the moved-from refresh and the unbind, and 3 when the survivor is bound.
TEST_F(LocalizationTest, LocalizedTextStopsAfterUnbindMoveOrServiceDestruction) {
  int calls = 0;
  LocalizedText text;
  text.SetKey("HELLO");
  text.Bind(service_, [&](const std::string&) { ++calls; });
  EXPECT_EQ(calls, 1);

  // A moved text keeps its binding; the moved-from one is inert.
  LocalizedText moved = std::move(text);
  service_.SelectLocale("de");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(moved.text(), "Hallo");
  EXPECT_FALSE(text.bound());
  // The use after the move is deliberate: refreshing an unbound text must not call back.
  text.Refresh();
  EXPECT_EQ(calls, 2);

  moved.Unbind();
  service_.SelectLocale("fa");
  EXPECT_EQ(calls, 2);

  // A text may outlive its service.
  LocalizedText survivor;
  {
    // Declared in an inner scope so that the service is destroyed while the text bound to it lives
    // on.
    Localization shortLived(ParseOrFail(kTable));
    survivor.SetKey("HELLO");
    survivor.Bind(shortLived, [&](const std::string&) { ++calls; });
  }
  EXPECT_FALSE(survivor.bound());
  survivor.Refresh();
  // With no service left, a new key cannot be looked up, so the text keeps its last value,
  // "Hello", and the callback stays quiet.
  survivor.SetKey("WAVE");
  EXPECT_EQ(survivor.text(), "Hello");
  EXPECT_EQ(calls, 3);
}

struct BadTable {
  std::string json;
  std::string expectedMessage;
};

// Expected messages read as file, path within the JSON, then the rule. The first fault met is the
// one reported: the second case lacks a name and also has an empty locale list, yet only /name
// appears. Paths escape a slash inside a key as ~1, as JSON Pointer does, so "A/B" becomes A~1B.
TEST(LocaleTable, RejectsMalformedTablesNamingThePathAndRule) {
  const std::vector<BadTable> cases = {
      {"{", "bad.json: /: not valid JSON"},
      {R"({"locales": []})", "bad.json: /name: must be a non-empty string"},
      {R"({"name": "T", "locales": []})", "bad.json: /locales: must be a non-empty array"},
      {R"({"name": "T", "locales": [{"code": "en", "name": "E"}, {"code": "en", "name": "E"}]})",
       "bad.json: /locales/1/code: locale \"en\" is listed twice"},
      {R"({"name": "T", "locales": [{"code": "en", "name": "E"}], "defaultLocale": "fa"})",
       "bad.json: /defaultLocale: must be one of the listed locale codes"},
      {R"({"name": "T", "locales": [{"code": "en", "name": "E"}], "defaultLocale": "en",
           "entries": {"A/B": {"xx": "?"}}})",
       "bad.json: /entries/A~1B/xx: \"xx\" is not a listed locale code"},
      {R"({"name": "T", "locales": [{"code": "en", "name": "E"}], "defaultLocale": "en",
           "entries": {"K": {"en": 5}}})",
       "bad.json: /entries/K/en: must be a string"},
      {R"({"name": "T", "locales": [{"code": "en", "name": "E"}, {"code": "de", "name": "D"}],
           "defaultLocale": "en", "entries": {"K": {"de": "x"}}})",
       "bad.json: /entries/K: needs a text in the default locale \"en\""},
  };
  for (const BadTable& c : cases) {
    std::string error;
    EXPECT_FALSE(LocaleTable::Parse(c.json, "bad.json", error).has_value()) << c.json;
    EXPECT_EQ(error, c.expectedMessage) << c.json;
  }
}

TEST(LocaleTable, ShippedTableOffersTheGamesLocalesInMenuOrder) {
  std::string error;
  // The macro must expand to a string literal, since it is joined to "/" by literal concatenation.
  const auto service = Localization::Load(
      std::string(GATEHOLD_SOURCE_DIR "/") + std::string(Localization::kTablePath), error);
  ASSERT_NE(service, nullptr) << error;
  EXPECT_EQ(service->table().name(), Localization::kTableName);
  std::vector<std::string> codes;
  for (const LocaleInfo& locale : service->availableLocales())
    codes.push_back(locale.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"fa", "en", "ja", "zh-CN", "de", "ar", "ru", "pt",
                                             "tr", "es"}));
  // Every shipped key is translated into every offered locale.
  for (const std::string& key : service->table().keys()) {
    for (const LocaleInfo& locale : service->availableLocales()) {
      // Null and empty both count as untranslated. Lookup would hide such a gap behind the default
      // locale's text, so the table is asked directly.
      const std::string* text = service->table().Find(key, locale.code);
      EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << locale.code;
    }
  }
}

// The table file plus its folder of screen groups: entries from every part, a part that
// redefines a key refused with its file named.
TEST(LocaleTable, LoadsEntriesFromTheFolderBesideTheTable) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "locale_parts";
  // Clears what an aborted run may have left, since a stale part in the folder would be loaded
  // too. The removal at the end is skipped when an ASSERT fails.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Localization");
  const auto write = [](const std::filesystem::path& path, std::string_view text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it. Opening it also truncates, which lets a later write replace a part.
    std::ofstream(path, std::ios::binary) << text;
  };
  write(root / "Localization.json", kTable);
  write(root / "Localization" / "b_home.json", R"({"entries": {"HOME": {"en": "Home"}}})");
  write(root / "Localization" / "a_shop.json", R"({"entries": {"SHOP": {"en": "Shop"}}})");
  // Its content is not JSON, so the load below succeeds only if this file is passed over.
  write(root / "Localization" / "notes.txt", "not a part");

  std::string error;
  auto table = LocaleTable::Load((root / "Localization.json").string(), error);
  ASSERT_TRUE(table.has_value()) << error;
  EXPECT_EQ(*table->Find("HELLO", "de"), "Hallo");
  EXPECT_EQ(*table->Find("HOME", "en"), "Home");
  EXPECT_EQ(*table->Find("SHOP", "en"), "Shop");

  const auto clash = root / "Localization" / "c_clash.json";
  write(clash, R"({"entries": {"HOME": {"en": "Again"}}})");
  // HOME comes from b_home.json, not the main file, so parts are checked against each other as
  // well.
  EXPECT_FALSE(LocaleTable::Load((root / "Localization.json").string(), error).has_value());
  EXPECT_EQ(error, clash.string() + ": /entries/HOME: this key is already defined in the table");

  // Replaces the duplicate key, leaving the unlisted code as the only fault. Parts have no locale
  // list of their own and are held to the main table's.
  write(clash, R"({"entries": {"NEW": {"xx": "?"}}})");
  EXPECT_FALSE(LocaleTable::Load((root / "Localization.json").string(), error).has_value());
  EXPECT_EQ(error, clash.string() + ": /entries/NEW/xx: \"xx\" is not a listed locale code");
  std::filesystem::remove_all(root);
}

TEST(LocaleTable, MissingFileIsAClearError) {
  std::string error;
  EXPECT_EQ(Localization::Load("/nonexistent/Localization.json", error), nullptr);
  EXPECT_EQ(error, "/nonexistent/Localization.json: cannot be read");
}

}  // namespace
}  // namespace engine
