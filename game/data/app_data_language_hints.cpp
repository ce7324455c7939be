// The language choice and storage, and the loading-screen hints.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "game/data/app_data.h"
#include "platform/device/device.h"

namespace game {

namespace {

constexpr std::string_view kPersian = "fa";
constexpr std::string_view kEnglish = "en";
// Where the game is played in Persian: the time zone's id on Android and on Windows, and the
// region code.
constexpr std::string_view kIranTimeZones[] = {"Asia/Tehran", "Iran Standard Time"};
constexpr std::string_view kIranRegion = "IR";
// Until a checkpoint has been used, half the loading screens explain it.
constexpr float kSaveLoadHintChance = 0.5f;

}  // namespace

namespace detail {

const HintLoadingData& ChooseGuideLoading(const HintResources& hints, bool useSaveLoad,
                                          ModeType mode, engine::Random& random) {
  if (!useSaveLoad && random.Value() < kSaveLoadHintChance) return hints.HintSaveLoad;
  std::vector<const HintLoadingData*> sets;
  for (const HintLoadingData& set : hints.Guides) {
    if (set.ModeType == mode) sets.push_back(&set);
  }
  // With no set for this mode the checkpoint hint is still a valid hint to show.
  if (sets.empty()) return hints.HintSaveLoad;
  return *sets[static_cast<std::size_t>(random.Range(0, static_cast<int>(sets.size())))];
}

}  // namespace detail

void AppData::ChangeLocale(std::string_view localeCode) {
  engine::Localization* localization = world().GetSystem<engine::Localization>();
  if (localization == nullptr || !localization->HasLocale(localeCode)) {
    engine::Log::Warning("language: {} is not an offered locale", engine::LogValue(localeCode));
    return;
  }
  localization->SelectLocale(localeCode);
  userData_.Language = std::string(localeCode);
  Save();
}

const std::string& AppData::GetLanguage() {
  if (userData_.Language.empty()) SetLanguageByTimeZone();
  return userData_.Language;
}

void AppData::SetLanguageByTimeZone() {
  std::string_view code = kEnglish;
  if (device_ != nullptr) {
    const std::string zone = device_->TimeZoneId();
    const bool iranZone = std::find(std::begin(kIranTimeZones), std::end(kIranTimeZones), zone) !=
                          std::end(kIranTimeZones);
    // A region that cannot be read counts as not Iran.
    const auto region = device_->RegionCode();
    if (iranZone || (region && *region == kIranRegion)) code = kPersian;
  }
  ChangeLocale(code);
}

const HintLoadingData& AppData::GetGuideLoading() {
  return detail::ChooseGuideLoading(config_.guides, userData_.useSaveLoad,
                                    isDungeon_ ? ModeType::Dungeon : ModeType::Normal,
                                    world().random());
}

std::vector<HintLoadingData> AppData::GetGuideByType(GuideType guideType) const {
  std::vector<HintLoadingData> sets;
  for (const HintLoadingData& set : config_.guides.Guides) {
    if (set.GuideType == guideType) sets.push_back(set);
  }
  return sets;
}

}  // namespace game
