// What a launch is told: the build's flags, the platform it pretends to be, and where its files lie.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Edition { Standard, Collectors };

struct Options {
  Edition edition = Edition::Collectors;
  bool cheats = false;
  std::string platform = "linux";
  int window_width = 1366;
  int window_height = 768;
  // A window opens at the largest size of that shape that fits the screen, rather than at that size.
  bool window_fits_screen = false;
  std::vector<std::string> asset_dirs;  // Each stands for "assets/"; the first that has a file wins.
  std::string pre_read;                 // The scene files read ahead by the build; optional.
  std::string data_dir;
  bool flush_saves = true;  // Off for a throw-away folder, which need not outlast a power cut.
  std::optional<std::uint64_t> seed;
  std::map<std::string, std::string> config;  // On top of "assets/config.xml".
};

}  // namespace host
