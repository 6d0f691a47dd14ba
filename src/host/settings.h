// What the player chose in the options window, kept for all profiles alike.
#pragma once

#include <array>

#include "host/data_folder.h"

namespace host {

// Change the volumes through `Sound` and the screen through `Display`, which put the change into effect.
struct SettingValues {
  std::array<double, 4> volumes{1, 1, 0.7, 1};  // By `Channel`.
  double gamma = 1;
  bool fullscreen = false;
  bool widescreen = true;
  bool system_cursor = false;
  int performance_mode = 0;  // 0 is full effects, 1 reduced.

  template <class A>
  void Fields(A& a) {
    a("volumes", volumes);
    a("gamma", gamma);
    a("fullscreen", fullscreen);
    a("widescreen", widescreen);
    a("system_cursor", system_cursor);
    a("performance_mode", performance_mode);
  }
};

inline constexpr double MIN_GAMMA = 0.5;
inline constexpr double MAX_GAMMA = 1.5;

class Settings : public SettingValues {
 public:
  // Reads the stored settings. Unreadable ones are reported, and the defaults hold.
  Settings(const Options& options, Diagnostics& diagnostics);

  bool Save();  // False, and reported, when the write failed.

 private:
  DataFolder folder_;
};

}  // namespace host
