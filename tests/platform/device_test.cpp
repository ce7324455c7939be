/*
 * Checks how the desktop device finds its region in the locale variables and its time zone in TZ,
 * a timezone file or a localtime link, in that order of precedence. Variables and files come from
 * sources that the tests supply, so the settings of the machine running them do not matter. The TZ
 * parser is also tested alone, and the fake device is checked for recording what it is asked to
 * do.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/device/desktop_device.h"
#include "platform/device/fake_device.h"
#include "platform/device/locale_parsing.h"
#include "tests/platform/temporary_folder.h"

namespace platform {
namespace {

using testing::TemporaryFolder;

using Environment = std::map<std::string, std::string>;

// A desktop device that sees only the given variables and files under `folder`.
DesktopDeviceSources SourcesFor(const Environment& environment,
                                const std::filesystem::path& folder) {
  DesktopDeviceSources sources;
  // The map is captured by copy, because callers pass temporaries and the function is called long
  // after they are gone.
  sources.environment = [environment](const char* name) -> std::optional<std::string> {
    auto found = environment.find(name);
    // Not set is kept apart from set but empty, so that the device itself decides what an empty
    // value means.
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
  // Neither path is created here. Until a test puts something there, the device finds both
  // missing.
  sources.timezoneFile = folder / "timezone";
  sources.localtimeLink = folder / "localtime";
  return sources;
}

TEST(DesktopDevice, RegionFromTheLocaleVariables) {
  struct Case {
    Environment environment;
    std::optional<std::string> region;  // nullopt: the read must fail
  };
  // The region is the two letters after the underscore, in capitals, without codeset or modifier:
  // "pt_br.utf8" gives "BR". "es_419" and "en_U1" fail because their region part is not two
  // letters.
  const std::vector<Case> cases = {
      {{{"LANG", "fa_IR.UTF-8"}}, "IR"},
      {{{"LANG", "en_US"}}, "US"},
      {{{"LANG", "de_DE@euro"}}, "DE"},
      {{{"LANG", "sr_RS.UTF-8@latin"}}, "RS"},
      {{{"LANG", "pt_br.utf8"}}, "BR"},
      {{{"LC_ALL", "fa_IR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "IR"},
      {{{"LC_ALL", ""}, {"LANG", "tr_TR.UTF-8"}}, "TR"},  // empty counts as unset
      // LC_ALL overrides LANG even when it names no region: no falling back to a guess.
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fa_IR.UTF-8"}}, std::nullopt},
      {{{"LANG", "C"}}, std::nullopt},
      {{{"LANG", "POSIX"}}, std::nullopt},
      {{{"LANG", "fa"}}, std::nullopt},
      {{{"LANG", "es_419.UTF-8"}}, std::nullopt},
      {{{"LANG", "en_U1"}}, std::nullopt},
      {{{"LANG", "en_"}}, std::nullopt},
      {{}, std::nullopt},  // nothing set: the read fails
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    DesktopDevice device(SourcesFor(c.environment, folder.path()));
    Result<std::string> region = device.RegionCode();
    // LC_ALL sorts after LANG, so its value is the one shown when both are set. The map must not
    // be empty for rbegin, hence the check.
    SCOPED_TRACE(c.environment.empty() ? "(empty)" : c.environment.rbegin()->second);
    // This has to stop the test on a mismatch, since the lines below read the value or the error
    // according to the expected case.
    ASSERT_EQ(region.ok(), c.region.has_value());
    if (c.region) {
      EXPECT_EQ(region.value(), *c.region);
    } else {
      EXPECT_EQ(region.error().code, ErrorCode::Unavailable);
    }
  }
}

// Sources are added from weakest to strongest and the earlier ones stay in place, so each new
// answer shows that the newer source wins.
TEST(DesktopDevice, TimeZoneFromEachSourceInTurn) {
  TemporaryFolder folder;
  // A new device is made for every question, so each one sees the files as they are at that point.
  auto device = [&](const Environment& environment) {
    return DesktopDevice(SourcesFor(environment, folder.path()));
  };
  EXPECT_EQ(device({}).TimeZoneId(), "UTC") << "nothing configured";

  // The zone id is the part of the link's target after zoneinfo/.
  std::filesystem::create_symlink("../usr/share/zoneinfo/Europe/Berlin",
                                  folder.path() / "localtime");
  EXPECT_EQ(device({}).TimeZoneId(), "Europe/Berlin");

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next read. The spaces and the newline must be trimmed from the id.
  std::ofstream(folder.path() / "timezone") << "Asia/Tokyo  \n";
  EXPECT_EQ(device({}).TimeZoneId(), "Asia/Tokyo");

  EXPECT_EQ(device({{"TZ", ":Asia/Tehran"}}).TimeZoneId(), "Asia/Tehran");
  EXPECT_EQ(device({{"TZ", "/usr/share/zoneinfo/Asia/Tehran"}}).TimeZoneId(), "Asia/Tehran");
  // A rule in TZ does not end the search: the next source, the timezone file, still answers.
  EXPECT_EQ(device({{"TZ", "CET-1CEST"}}).TimeZoneId(), "Asia/Tokyo") << "a rule names no zone";
}

TEST(LocaleParsing, TimeZoneValues) {
  struct Case {
    std::string_view tz;
    std::optional<std::string> id;
  };
  // A leading colon is dropped, and from an absolute path only the part below zoneinfo/ counts,
  // without posix/. Digits and signs alone do not make a rule: "Etc/GMT+3" is an id, "IRST-3:30"
  // is not. Paths outside zoneinfo or with ".." give nothing.
  const Case cases[] = {
      {"Asia/Tehran", "Asia/Tehran"},
      {":America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
      {"Etc/GMT+3", "Etc/GMT+3"},
      {"UTC", "UTC"},
      {"/usr/share/zoneinfo/posix/Asia/Tehran", "Asia/Tehran"},
      {"", std::nullopt},
      {":", std::nullopt},
      {"IRST-3:30", std::nullopt},
      {"/etc/localtime", std::nullopt},
      {"/usr/share/zoneinfo/../../../etc/passwd", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tz));
    EXPECT_EQ(TimeZoneFromTzVariable(c.tz), c.id);
  }
}

TEST(DesktopDevice, FixedAnswersAndLoggedLinks) {
  TemporaryFolder folder;
  std::vector<std::string> lines;
  DesktopDeviceSources sources = SourcesFor({}, folder.path());
  // The callback must be set before the device is built from these sources.
  sources.log = [&](std::string_view line) { lines.emplace_back(line); };
  DesktopDevice device(sources);
  EXPECT_EQ(device.SdkLevel(), 0);
  EXPECT_TRUE(device.NotificationPermissionGranted());
  EXPECT_EQ(device.PackageId(), "com.gatehold.game");
  // The link contains a newline, which the log shows as \x0a, so one link stays one line. The call
  // succeeds although nothing is opened.
  EXPECT_TRUE(device.OpenLink("myket://comment?id=com.gatehold.game\n; rm -rf /").ok());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "open link (desktop: not opened): myket://comment?id=com.gatehold.game\\x0a; rm -rf /");
  EXPECT_FALSE(device.keepScreenOn());
  device.SetKeepScreenOn(true);
  EXPECT_TRUE(device.keepScreenOn());
}

TEST(FakeDevice, RecordsActionsAndFailsRegionOnRequest) {
  FakeDevice device;
  device.RequestNotificationPermission();
  EXPECT_EQ(device.permissionRequests, 1);
  EXPECT_TRUE(device.NotificationPermissionGranted());
  EXPECT_TRUE(device.OpenLink("myket://check-update?id=x").ok());
  // A failing call is still recorded, so the list below holds both links.
  device.failOpenLink = true;
  EXPECT_FALSE(device.OpenLink("myket://check-update?id=y").ok());
  EXPECT_EQ(device.openedLinks,
            (std::vector<std::string>{"myket://check-update?id=x", "myket://check-update?id=y"}));
  device.FailRegionRead();
  EXPECT_FALSE(device.RegionCode().ok());
}

}  // namespace
}  // namespace platform
