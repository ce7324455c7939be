// A level's map as a file of the configuration's maps folder: written by the configuration's
// own writer, read back by its loader unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data/config/config_loader.h"
#include "game/data/config/config_writer.h"
#include "tests/platform/temporary_folder.h"

namespace game {
namespace {

// Values chosen to break a careless writer or reader: 0.1 and 1/3 have no exact binary form, 1e-7
// and 3.4e38 lie near the ends of what a plain decimal format handles, and the last list of the
// path is left empty.
MapData AwkwardMap() {
  MapData map;
  map.mapItems = {{{0.1f, -7.25f, 1e-7f},
                   {0.0f, 0.0f, 0.7071f, 0.7071f},
                   MapItemType::Bridge,
                   {3.4e38f, 1.0f / 3.0f, 1.0f}}};
  map.backgroundScale = {1.1f, 1.0f / 1.1f, 1.0f};
  map.PathsList = {{{{-9.5f, 2.0f}, {0.3f, 0.7f}}, {-8.5f, 2.0f}, {}}};
  return map;
}

TEST(MapFile, FloatsAreWrittenByTheirShortestText) {
  const std::string text = MapFileText(AwkwardMap());
  EXPECT_NE(text.find("0.7071,"), std::string::npos) << text;
  EXPECT_NE(text.find("0.1,"), std::string::npos) << text;
  // 0.7071f widened to double prints as 0.70709997..., so finding "0.70709" would mean the float
  // was converted before it was printed.
  EXPECT_EQ(text.find("0.70709"), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
}

TEST(MapFile, ReadsBackWhatTheWriterWrote) {
  platform::testing::TemporaryFolder folder;
  // An output stream creates no folders, so without this the write below would fail silently and
  // the load would find no file.
  std::filesystem::create_directories(folder.path() / "maps");
  const MapData map = AwkwardMap();
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // loader opens the file.
  std::ofstream(folder.path() / MapFileName("awkward")) << MapFileText(map);
  const MapFileResult read = LoadMapFile(folder.path(), "awkward");
  ASSERT_TRUE(read.errors.empty()) << read.errors[0].ToString();
  EXPECT_EQ(read.map, map);
}

TEST(MapFile, RefusesIdsOutsideTheFolderAndNamesWhatIsWrong) {
  platform::testing::TemporaryFolder folder;
  std::filesystem::create_directories(folder.path() / "maps");
  std::ofstream(folder.path() / "maps" / "typo.json") << R"({"mapItem": []})";
  const struct {
    const char* id;
    const char* file;
    const char* rule;
  } cases[] = {
      {"../levels/1", "maps/../levels/1.json", "not a map id (letters, digits, _ and - only)"},
      {"", "maps/.json", "not a map id (letters, digits, _ and - only)"},
      {"absent", "maps/absent.json", "file not found"},
      {"typo", "maps/typo.json", "unknown key"},
  };
  for (const auto& c : cases) {
    const MapFileResult read = LoadMapFile(folder.path(), c.id);
    // Exactly one error per case, asserted so that the loop never indexes an empty list below.
    ASSERT_EQ(read.errors.size(), 1u) << c.id;
    EXPECT_EQ(read.errors[0].file, c.file);
    EXPECT_EQ(read.errors[0].rule, c.rule);
  }
}

}  // namespace
}  // namespace game
