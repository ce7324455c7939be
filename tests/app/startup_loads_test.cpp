// The start-up's loads on their own thread: they hand over what loading them one by one on the
// main thread would, and fail the same way, the first broken one named and the rest not tried.

#include "app/startup_loads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/temporary_folder.h"

namespace app {
namespace {

const std::filesystem::path kSource = GATEHOLD_SOURCE_DIR;
const std::filesystem::path kConfig = kSource / "assets" / "config";
const std::filesystem::path kStrings = kSource / engine::Localization::kTablePath;

TEST(StartupLoads, HandOverTheServicesFontsAndStrings) {
  const platform::testing::TemporaryFolder data;
  StartupLoads loads(data.path().string(), kConfig, kStrings);
  StartupLoads::Loaded loaded = loads.Take();
  EXPECT_EQ(loaded.error, "");
  ASSERT_NE(loaded.desktop, nullptr);
  EXPECT_EQ(loaded.desktop->dataFolder(), data.path());
  EXPECT_NE(loaded.text, nullptr);
  EXPECT_NE(loaded.strings, nullptr);
}

TEST(StartupLoads, ABrokenConfigurationIsNamedAndNothingElseLoads) {
  const platform::testing::TemporaryFolder data;
  const platform::testing::TemporaryFolder config;
  std::ofstream(config.path() / "GameConfig.json") << "{ not json";
  StartupLoads loads(data.path().string(), config.path(), kStrings);
  const StartupLoads::Loaded loaded = loads.Take();
  EXPECT_EQ(loaded.desktop, nullptr);
  EXPECT_EQ(loaded.text, nullptr);
  EXPECT_EQ(loaded.strings, nullptr);
  EXPECT_NE(loaded.error.find("is not valid"), std::string::npos) << loaded.error;
}

TEST(StartupLoads, ABrokenStringTableIsNamed) {
  const platform::testing::TemporaryFolder data;
  const platform::testing::TemporaryFolder strings;
  const std::filesystem::path table = strings.path() / "Localization.json";
  std::ofstream(table) << "[]";
  StartupLoads loads(data.path().string(), kConfig, table);
  const StartupLoads::Loaded loaded = loads.Take();
  EXPECT_NE(loaded.desktop, nullptr);
  EXPECT_NE(loaded.text, nullptr);
  EXPECT_EQ(loaded.strings, nullptr);
  EXPECT_NE(loaded.error.find(table.string()), std::string::npos) << loaded.error;
}

}  // namespace
}  // namespace app
