// The chapters that can be put to the test.
#pragma once

#include <string>
#include <vector>

namespace wander {

// Scripts are named from the folder of the walkthroughs.
struct Chapter {
  std::string level;
  std::string opening;      // From a first launch into the chapter.
  std::string walkthrough;  // From a first launch to its end.
  std::string next_level;   // The saved `chapter` after the hand-over.
};

inline const std::vector<Chapter> CHAPTERS{
    {"level1", "new_game.play", "level1.play", "level2"},
};

}  // namespace wander
