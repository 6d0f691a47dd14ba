// The music of the extras room: four tracks, with a button for each.
#pragma once

#include <optional>

#include "game/framework/service.h"

namespace casebook::menu {

class Jukebox : public Service {
 public:
  using Service::Service;
  static constexpr int TRACK_COUNT = 4;  // Numbered from 1.

  void PlayInBackground();  // Any of them, with no button lit.
  void Toggle(int track);   // Stops the chosen track if it is this one, and otherwise switches to this one.
  void Stop();              // Only a chosen track.

 private:
  void ShowPlaying(int track, bool playing);

  std::optional<int> is_playing_;
};

}  // namespace casebook::menu
