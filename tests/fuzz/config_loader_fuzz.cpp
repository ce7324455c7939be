// Feeds arbitrary bytes to the configuration loader and validator as one file of a small
// configuration folder (tests/data/config_small, copied once to a scratch folder): the first
// byte picks the file (its index among the folder's files in path order, so each seed in
// corpus/config_loader_fuzz starts with a control byte), the rest is its content. A broken or
// hostile configuration must be refused with errors, never crash, hang, leak or take unbounded
// memory; one that passes holds to the bounds the battle relies on.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/data/config/config_limits.h"
#include "game/data/config/load_game_config.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path root;
  std::vector<fs::path> files;  // relative, sorted: the first input byte indexes them
  std::vector<std::string> contents;

  ~Folder() {
    std::error_code ignored;
    if (!root.empty()) fs::remove_all(root, ignored);
  }
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

Folder CopySmallConfig() {
  const fs::path source = fs::path(GATEHOLD_SOURCE_DIR) / "tests" / "data" / "config_small";
  std::string pattern = (fs::temp_directory_path() / "gatehold-config-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  Folder folder;
  folder.root = pattern;
  fs::copy(source, folder.root, fs::copy_options::recursive);
  for (const auto& entry : fs::recursive_directory_iterator(folder.root)) {
    if (entry.is_regular_file()) folder.files.push_back(fs::relative(entry.path(), folder.root));
  }
  std::sort(folder.files.begin(), folder.files.end());
  for (const fs::path& file : folder.files)
    folder.contents.push_back(ReadAll(folder.root / file));
  return folder;
}

// What the battle takes from a configuration that passed: waves it can schedule up front.
void CheckBounds(const game::GameConfig& config) {
  for (const game::LevelData& level : config.levels.Levels) {
    for (const game::WaveData& wave : level.waves) {
      std::int64_t enemies = 0;
      for (const game::EnemiesWaveData& group : wave.EnemiesWave)
        enemies += group.count;
      if (enemies > game::kMaxEnemiesPerWave) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  static const Folder folder = CopySmallConfig();
  if (size == 0 || folder.files.empty()) return 0;

  const std::size_t pick = data[0] % folder.files.size();
  const fs::path target = folder.root / folder.files[pick];
  WriteAll(target, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const game::GameConfigResult loaded = game::LoadGameConfig(folder.root);
  if (loaded.config) CheckBounds(*loaded.config);
  WriteAll(target, folder.contents[pick]);
  return 0;
}
