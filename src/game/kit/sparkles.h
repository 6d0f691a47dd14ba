// Makes the sparkles of a place follow the game mode.
#pragma once

#include <string>
#include <vector>

namespace casebook {

class Hub;

// The sparkles ("gfx_") and the gates of close-ups, scenes and minigames below the parents. `key` names the place.
void UpdateSparkles(Hub& cmn, const std::string& key, const std::vector<std::string>& parents);

}  // namespace casebook
