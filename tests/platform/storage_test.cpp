/*
 * Checks named-file storage and the choice of the folder it lives in. StorageTest runs the shared
 * rules through the Storage interface, once on a real folder and once on the fake. The FileStorage
 * tests then provoke failures on disk, with a file size limit, something in the way of a path or
 * planted leftovers, and look at what remains in the folder. The FakeStorage test covers its
 * switchable failures, and the last test covers how environment values become a data folder. Each
 * disk test works in a temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/data_folder.h"
#include "platform/storage/fake_storage.h"
#include "platform/storage/file_storage.h"
#include "tests/platform/temporary_folder.h"

namespace platform {
namespace {

using testing::TemporaryFolder;

// Every test runs against both implementations, so the fake cannot drift from the real thing.
enum class Kind { File, Fake };

class StorageTest : public ::testing::TestWithParam<Kind> {
 protected:
  StorageTest() {
    if (GetParam() == Kind::File) {
      // Only the path of the data subfolder is given; nothing here creates it. The first write has
      // to make it, and reads before that must answer NotFound.
      storage_ = std::make_unique<FileStorage>(folder_.path() / "data");
    } else {
      storage_ = std::make_unique<FakeStorage>();
    }
  }
  Storage& storage() { return *storage_; }

  // Declared before storage_, so the folder is there first and outlasts the storage that works in
  // it.
  TemporaryFolder folder_;
  std::unique_ptr<Storage> storage_;
};

TEST_P(StorageTest, ReplaceReadDeleteRoundTrip) {
  EXPECT_FALSE(storage().Exists("userData2.json"));
  Result<std::string> missing = storage().Read("userData2.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().code, ErrorCode::NotFound);

  ASSERT_TRUE(storage().Replace("userData2.json", "first"));
  // The length is passed because a plain literal would end at the null byte: 6 letters, the null
  // and 6 more make 13. Storage that handled content as a C string would lose the second half.
  ASSERT_TRUE(storage().Replace("userData2.json", std::string("second\0binary", 13)));
  EXPECT_TRUE(storage().Exists("userData2.json"));
  EXPECT_EQ(storage().Read("userData2.json").value(), std::string("second\0binary", 13));

  ASSERT_TRUE(storage().Delete("userData2.json"));
  EXPECT_FALSE(storage().Exists("userData2.json"));
  EXPECT_TRUE(storage().Delete("userData2.json")) << "deleting an absent file is success";
}

TEST_P(StorageTest, EmptyContentIsAFile) {
  ASSERT_TRUE(storage().Replace("empty.json", ""));
  EXPECT_TRUE(storage().Exists("empty.json"));
  EXPECT_EQ(storage().Read("empty.json").value(), "");
}

TEST_P(StorageTest, AppendAddsToTheEnd) {
  // Neither the file nor its logs folder exists yet, so the first append must create both.
  ASSERT_TRUE(storage().Append("logs/analytics.log", "one\n"));
  ASSERT_TRUE(storage().Append("logs/analytics.log", "two\n"));
  EXPECT_EQ(storage().Read("logs/analytics.log").value(), "one\ntwo\n");
}

TEST_P(StorageTest, RefusesNamesThatLeaveTheFolder) {
  struct Case {
    std::string name;
    bool allowed;
  };
  // Names are judged by their parts between slashes: an empty part, "." or ".." is refused, while
  // dots within a longer part are fine. Backslashes are refused too. The last name is built with
  // its length, 4 + 1 + 5 = 10, to keep the null byte inside it.
  const Case cases[] = {
      {"userData2.json", true},
      {"sub/file.json", true},
      {"..hidden", true},  // a dotted name is not a parent reference
      {"a..b", true},
      {"", false},
      {"/etc/passwd", false},
      {"/userData2.json", false},
      {"..", false},
      {".", false},
      {"../outside.json", false},
      {"sub/../../outside.json", false},
      {"sub/../file.json", false},  // refused though it stays inside: no normalising games
      {"sub/./file.json", false},
      {"sub//file.json", false},
      {"sub/", false},
      {"..\\outside.json", false},
      {"sub\\file.json", false},
      {std::string("file\0.json", 10), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("name: " + c.name);
    Status replaced = storage().Replace(c.name, "x");
    EXPECT_EQ(replaced.ok(), c.allowed);
    if (!c.allowed) {
      // Each operation must refuse the name by itself, and with InvalidName rather than NotFound,
      // so that a caller can tell a bad name from a missing file. Exists has no error to return
      // and answers false.
      EXPECT_EQ(replaced.error().code, ErrorCode::InvalidName);
      EXPECT_EQ(storage().Read(c.name).error().code, ErrorCode::InvalidName);
      EXPECT_EQ(storage().Append(c.name, "x").error().code, ErrorCode::InvalidName);
      EXPECT_EQ(storage().Delete(c.name).error().code, ErrorCode::InvalidName);
      EXPECT_EQ(storage().MoveAside(c.name).error().code, ErrorCode::InvalidName);
      EXPECT_FALSE(storage().Exists(c.name));
    }
  }
  // The storage root is the data subfolder, so "../outside.json" would land directly in folder_,
  // which is where this looks. The fake has no folder to check.
  if (GetParam() == Kind::File) {
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "outside.json"));
  }
}

TEST_P(StorageTest, MoveAsideNeverOverwritesAnEarlierCopy) {
  ASSERT_TRUE(storage().Replace("userData2.json", "damaged once"));
  EXPECT_EQ(storage().MoveAside("userData2.json").value(), "userData2.json.damaged-1");
  EXPECT_FALSE(storage().Exists("userData2.json"));

  // A copy left by someone else in the middle of the numbering is skipped, not replaced.
  ASSERT_TRUE(storage().Replace("userData2.json.damaged-2", "planted"));
  ASSERT_TRUE(storage().Replace("userData2.json", "damaged twice"));
  // Number 1 was taken by the first move and 2 by the planted file, so the next free number is 3.
  EXPECT_EQ(storage().MoveAside("userData2.json").value(), "userData2.json.damaged-3");

  EXPECT_EQ(storage().Read("userData2.json.damaged-1").value(), "damaged once");
  EXPECT_EQ(storage().Read("userData2.json.damaged-2").value(), "planted");
  EXPECT_EQ(storage().Read("userData2.json.damaged-3").value(), "damaged twice");

  Result<std::string> nothing = storage().MoveAside("userData2.json");
  ASSERT_FALSE(nothing.ok());
  EXPECT_EQ(nothing.error().code, ErrorCode::NotFound);
}

INSTANTIATE_TEST_SUITE_P(Both, StorageTest, ::testing::Values(Kind::File, Kind::Fake),
                         [](const auto& info) {
                           return std::string(info.param == Kind::File ? "File" : "Fake");
                         });

// Lowers the largest file this process may write, so that write() itself fails (even for root,
// who ignores read-only permissions); restores the limit afterwards.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of killing us
    // Copying the saved limits keeps the hard limit and lowers just the soft one, which an
    // ordinary process may raise again in the destructor.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back before the handler. In the other order, a write between the two calls
  // could still exceed the lowered limit and kill the process.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previousHandler_);
  }

 private:
  // The limit and the signal handler belong to the whole process, not to one storage, so keep the
  // lifetime of this object short.
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST(FileStorage, FailedReplaceKeepsTheOldFileAndLeavesNoTemporary) {
  TemporaryFolder folder;
  FileStorage storage(folder.path());
  ASSERT_TRUE(storage.Replace("userData2.json", "old content"));
  {
    // The 4096 new bytes exceed the 64 allowed, so the write fails partway through. The inner
    // block lifts the limit before the checks that follow.
    FileSizeLimit limit(64);
    Status replaced = storage.Replace("userData2.json", std::string(4096, 'n'));
    ASSERT_FALSE(replaced.ok());
    EXPECT_EQ(replaced.error().code, ErrorCode::Io);
  }
  EXPECT_EQ(storage.Read("userData2.json").value(), "old content");
  // Counting entries, rather than looking for one name, finds a leftover whatever it is called.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "the temporary file must be removed";
}

TEST(FileStorage, FailedRenameReportsAndCleansUp) {
  TemporaryFolder folder;
  FileStorage storage(folder.path());
  // A non-empty folder where the file should be: the final rename cannot replace it.
  std::filesystem::create_directories(folder.path() / "blocked.json" / "inside");
  Status replaced = storage.Replace("blocked.json", "new");
  ASSERT_FALSE(replaced.ok());
  EXPECT_EQ(replaced.error().code, ErrorCode::Io);
  EXPECT_NE(replaced.error().message.find("blocked.json"), std::string::npos);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++entries;
  }
  // The one entry is the blocking folder itself; the iterator does not descend to count what is
  // inside it.
  EXPECT_EQ(entries, 1);
  // Something does exist under this name, so the answer is Io and not NotFound.
  EXPECT_EQ(storage.Read("blocked.json").error().code, ErrorCode::Io);
}

// The form removed is a dot, a name, ".tmp-" and exactly six letters or digits. The near misses
// planted below each break one part of it, such as the seven characters of "abcdefg".
TEST(FileStorage, RemovesOnlyItsOwnStaleTemporaryFilesAtStartUp) {
  TemporaryFolder folder;
  const std::filesystem::path root = folder.path();
  auto plant = [](const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::FILE* file = std::fopen(path.c_str(), "w");
    // Inside a lambda this leaves only the lambda: the failure is recorded and the test goes on.
    ASSERT_NE(file, nullptr);
    std::fputs("left behind", file);
    std::fclose(file);
  };
  // What a killed Replace leaves, here and in a subfolder.
  plant(root / ".userData2.json.tmp-a1B2c3");
  plant(root / ".Dungeon.json.tmp-ZZZZZZ");
  plant(root / "logs" / ".preferences.json.tmp-000000");
  // Names that only look alike stay.
  const char* kept[] = {"userData2.json",
                        ".userData2.json.tmp-abc",  // too short
                        ".userData2.json.tmp-ab_cd!",
                        "userData2.json.tmp-abcdef",  // no dot
                        "..tmp-abcdef",               // no name
                        ".notes.tmp-abcdefg"};
  for (const char* name : kept)
    plant(root / name);
  // A link of the temporary form is not ours to follow or remove.
  std::filesystem::create_symlink(root / "userData2.json", root / ".link.json.tmp-abcdef");

  FileStorage storage(root);
  // Two in the root and one in logs, so subfolders are searched as well.
  EXPECT_EQ(storage.RemoveStaleTemporaryFiles(), 3);
  for (const char* name : kept)
    EXPECT_TRUE(std::filesystem::exists(root / name)) << name;
  // is_symlink looks at the link itself, while exists would follow it to its target.
  EXPECT_TRUE(std::filesystem::is_symlink(root / ".link.json.tmp-abcdef"));
  EXPECT_FALSE(std::filesystem::exists(root / ".userData2.json.tmp-a1B2c3"));
  EXPECT_FALSE(std::filesystem::exists(root / "logs" / ".preferences.json.tmp-000000"));
  EXPECT_EQ(storage.RemoveStaleTemporaryFiles(), 0);
  // A root that does not exist means nothing to remove, not a failure.
  EXPECT_EQ(FileStorage(root / "not yet made").RemoveStaleTemporaryFiles(), 0);
}

TEST(FileStorage, CheckWritableMakesTheFolderAndLeavesNothing) {
  TemporaryFolder folder;
  FileStorage storage(folder.path() / "new" / "data");
  ASSERT_TRUE(storage.CheckWritable());
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "new" / "data"));
  // Whatever the check writes to try the folder must be gone again.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "new" / "data"));
}

// The start-up probes ahead on its loading thread; the data store's check then takes that
// answer, once: the check after it probes the folder as it is then.
TEST(FileStorage, CheckWritableAnswersOnceFromAProbeAhead) {
  TemporaryFolder folder;
  const std::filesystem::path inTheWay = folder.path() / "in-the-way";
  std::FILE* file = std::fopen(inTheWay.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  FileStorage storage(inTheWay / "data");
  storage.ProbeAhead();
  // Clearing the way after the probe separates an old answer from a new one: a fresh probe at the
  // next line would succeed.
  std::filesystem::remove(inTheWay);
  EXPECT_FALSE(storage.CheckWritable().ok());  // the folder as it was at the probe
  EXPECT_TRUE(storage.knownUnwritable());
  EXPECT_TRUE(storage.CheckWritable().ok());  // probed again: the folder can be made now
  EXPECT_FALSE(storage.knownUnwritable());
}

TEST(FileStorage, CheckWritableNamesTheFolderItCannotWriteWhereNoFileIsFound) {
  TemporaryFolder folder;
  // A file where the folder should be: it can never be made (whoever runs the test).
  std::FILE* file = std::fopen((folder.path() / "in-the-way").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  const std::filesystem::path root = folder.path() / "in-the-way" / "data";
  FileStorage storage(root);
  const Status checked = storage.CheckWritable();
  ASSERT_FALSE(checked.ok());
  EXPECT_NE(checked.error().message.find(root.string()), std::string::npos)
      << checked.error().message;
  // No file can be there, so none is damaged and to be moved aside.
  const Result<std::string> read = storage.Read("userData2.json");
  ASSERT_FALSE(read.ok());
  // The path runs through a regular file, which is a different failure from a missing name, but it
  // must be reported in the same way.
  EXPECT_EQ(read.error().code, ErrorCode::NotFound) << read.error().message;
  EXPECT_FALSE(storage.Replace("userData2.json", "x").ok());
  // Only the Replace counts; the failed check and the failed read before it do not.
  EXPECT_EQ(storage.failedReplaceCount(), 1);
}

TEST(FakeStorage, FailedWritesLeaveTheOldContent) {
  FakeStorage storage;
  ASSERT_TRUE(storage.Replace("userData2.json", "old"));
  storage.FailNextWrites(1);
  EXPECT_EQ(storage.Replace("userData2.json", "new").error().code, ErrorCode::Io);
  EXPECT_EQ(storage.Read("userData2.json").value(), "old");
  EXPECT_TRUE(storage.Replace("userData2.json", "new")) << "only the next write fails";
  EXPECT_EQ(storage.Read("userData2.json").value(), "new");

  // This switch covers Delete and MoveAside as well as Replace, and holds for more than one call.
  storage.FailAllWrites(true);
  EXPECT_FALSE(storage.Replace("userData2.json", "newer").ok());
  EXPECT_FALSE(storage.Delete("userData2.json").ok());
  EXPECT_FALSE(storage.MoveAside("userData2.json").ok());
  EXPECT_EQ(storage.Read("userData2.json").value(), "new");
  // Replace was called four times and failed twice, so the count takes in successes only: "old"
  // and the second "new".
  EXPECT_EQ(storage.replaceCount(), 2);

  storage.FailReads(true);
  EXPECT_EQ(storage.Read("userData2.json").error().code, ErrorCode::Io);
}

TEST(DataFolder, FollowsTheXdgRules) {
  struct Case {
    std::optional<std::string_view> xdg;
    std::optional<std::string_view> home;
    std::optional<std::string> expected;
  };
  // An xdg value that is unset, empty or relative is passed over for .local/share under home. A
  // relative home is no use either, and with neither usable the result is Unavailable.
  const Case cases[] = {
      {"/x/data", "/home/p", "/x/data/gatehold"},
      {std::nullopt, "/home/p", "/home/p/.local/share/gatehold"},
      {"", "/home/p", "/home/p/.local/share/gatehold"},
      {"relative/data", "/home/p", "/home/p/.local/share/gatehold"},
      {std::nullopt, std::nullopt, std::nullopt},
      {std::nullopt, "relative", std::nullopt},
  };
  for (const Case& c : cases) {
    Result<std::filesystem::path> folder = DataFolderFrom(c.xdg, c.home);
    // Stops on a mismatch, so the branches below never read a value or an error that is not there.
    ASSERT_EQ(folder.ok(), c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(folder->string(), *c.expected);
    } else {
      EXPECT_EQ(folder.error().code, ErrorCode::Unavailable);
    }
  }
  // A folder given outright is used as it stands, with no "gatehold" added.
  EXPECT_EQ(ResolveDataFolder("/given/dir").value(), std::filesystem::path("/given/dir"));
}

}  // namespace
}  // namespace platform
