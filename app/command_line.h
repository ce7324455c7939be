#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::uint64_t> frames;  // run this many frames, then quit
  std::string dataDir;                  // empty: the platform's default data folder
  std::optional<std::uint64_t> seed;
  std::string scene;              // empty: the game's first scene
  std::string screenshot;         // write the frame after the last one as PNG here
  std::string level;              // start the battle of this level (or dungeon) at once
  bool dungeon = false;           // `level` names a dungeon
  std::string configDir;          // empty: the repository's assets/config
  std::string map;                // open maps/<map>.json in the level editor
  std::vector<std::string> deck;  // ability kinds made the deck before the battle
  int windowWidth = 1280;         // window size, also the headless picture's size
  int windowHeight = 720;
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

ParseResult ParseCommandLine(const std::vector<std::string_view>& arguments);
std::string Usage(std::string_view program);

}  // namespace app
