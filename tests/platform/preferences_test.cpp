/*
 * Checks string preferences that are changed in memory and reach preferences.json only through
 * Flush. Most tests end by building another object on the same storage, which sees just what was
 * flushed, as after a restart. Content that cannot be used is either moved aside as a whole or
 * skipped value by value, with a log line each time. The fake version has to follow the same flush
 * rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/preferences/fake_preferences.h"
#include "platform/preferences/file_preferences.h"
#include "platform/storage/fake_storage.h"

namespace platform {
namespace {

constexpr std::string_view kKey = "GooglePlay_GrantedTransactionIds";

TEST(FilePreferences, RoundTripThroughTheDataFolder) {
  FakeStorage storage;
  {
    FilePreferences preferences(storage);
    // A missing key is no error: it reads as the given fallback, or as an empty string without
    // one.
    EXPECT_EQ(preferences.GetString(kKey), "");
    EXPECT_EQ(preferences.GetString(kKey, "fallback"), "fallback");
    preferences.SetString(kKey, "a|b|c");
    preferences.SetString("quoted \"key\"", "line\nbreak \xD8\xA7");  // escapes and UTF-8
    preferences.SetString("gone", "x");
    // Set and deleted before the first Flush, so the key must never show up in the file.
    preferences.DeleteKey("gone");
    EXPECT_FALSE(storage.Exists("preferences.json")) << "nothing is written before Flush";
    ASSERT_TRUE(preferences.Flush());
  }
  FilePreferences reopened(storage);
  EXPECT_EQ(reopened.GetString(kKey), "a|b|c");
  EXPECT_EQ(reopened.GetString("quoted \"key\""), "line\nbreak \xD8\xA7");
  EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST(FilePreferences, UnflushedChangesAreNotWritten) {
  FakeStorage storage;
  {
    FilePreferences preferences(storage);
    preferences.SetString(kKey, "kept");
    ASSERT_TRUE(preferences.Flush());
    // The scope ends without a Flush. Destroying the object must not write, or "lost" would be
    // read below.
    preferences.SetString(kKey, "lost");
  }
  EXPECT_EQ(FilePreferences(storage).GetString(kKey), "kept");
}

TEST(FilePreferences, FailedFlushIsReportedAndKeepsTheOldFile) {
  FakeStorage storage;
  FilePreferences preferences(storage);
  preferences.SetString(kKey, "old");
  ASSERT_TRUE(preferences.Flush());
  preferences.SetString(kKey, "new");
  // The failure is armed after the first Flush, so a good file already exists when the second one
  // goes wrong.
  storage.FailNextWrites();
  Status flushed = preferences.Flush();
  ASSERT_FALSE(flushed.ok());
  EXPECT_EQ(flushed.error().code, ErrorCode::Io);
  // Read through a new object, because the first still holds "new" in memory.
  EXPECT_EQ(FilePreferences(storage).GetString(kKey), "old");
}

TEST(FilePreferences, DamagedFileIsMovedAsideNotOverwritten) {
  struct Case {
    std::string content;
  };
  // Broken JSON, valid JSON that is not an object, and a control byte. The hex escape ends before
  // the "g", which is no hex digit.
  const Case cases[] = {{"{\"truncated"}, {"[1, 2]"}, {"\x01garbage"}};
  for (const Case& c : cases) {
    FakeStorage storage;
    storage.files()["preferences.json"] = c.content;
    std::vector<std::string> lines;
    // The file name is spelled out only because the log callback comes after it in the parameter
    // list.
    FilePreferences preferences(storage, "preferences.json",
                                [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(preferences.HasKey(kKey));
    EXPECT_EQ(storage.files()["preferences.json.damaged-1"], c.content);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved aside to preferences.json.damaged-1"), std::string::npos);
    preferences.SetString(kKey, "fresh");
    ASSERT_TRUE(preferences.Flush());
    // Checked again after the Flush: the new file takes the old name and must leave the copy moved
    // aside as it was.
    EXPECT_EQ(storage.files()["preferences.json.damaged-1"], c.content);
  }
}

TEST(FilePreferences, NonStringValuesAreSkipped) {
  FakeStorage storage;
  storage.files()["preferences.json"] = R"({"a": "1", "b": 2, "c": null})";
  std::vector<std::string> lines;
  FilePreferences preferences(storage, "preferences.json",
                              [&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(preferences.GetString("a"), "1");
  EXPECT_FALSE(preferences.HasKey("b"));
  EXPECT_FALSE(preferences.HasKey("c"));
  // One line for each skipped value, "b" and "c". A null counts as a wrong type and not as an
  // empty string.
  EXPECT_EQ(lines.size(), 2u);
}

TEST(FakePreferences, RestartKeepsOnlyWhatWasFlushed) {
  FakePreferences preferences;
  preferences.SetString(kKey, "one");
  ASSERT_TRUE(preferences.Flush());
  preferences.SetString(kKey, "two");
  preferences.FailNextFlush();
  EXPECT_FALSE(preferences.Flush().ok());
  // Restart drops "two", which never got through a Flush, and goes back to the last flushed state.
  preferences.Restart();
  EXPECT_EQ(preferences.GetString(kKey), "one");
  // Only the successful Flush is counted, not the failed one.
  EXPECT_EQ(preferences.flushCount(), 1);
}

}  // namespace
}  // namespace platform
