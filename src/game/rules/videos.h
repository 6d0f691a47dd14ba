// Cut-scene videos.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/service.h"

namespace casebook {

struct VideoOptions {
  double skip_delay = 3;
  bool block_input = true;
};

class Videos : public Service {
 public:
  using Service::Service;

  // Silences the ambience and the ambient music meanwhile. `on_end` runs exactly once.
  void PlayDialogVideo(const std::string& video, std::function<void(bool skipped)> on_end,
                       const VideoOptions& options = {});

  // A timer of a room's scene that must stand still while the map or the guide covers that room.
  void AddDialogTimer(const std::string& room, const std::string& timer);
  // The named timer, or else those added for the room on screen.
  void PlayDialogTimer(const std::string& timer = {});
  void StopDialogTimer(const std::string& timer = {});

 private:
  struct RoomTimer {
    std::string room;
    std::string timer;
  };

  void SetTimersActive(const std::string& timer, bool active);

  std::vector<RoomTimer> timers_;
};

}  // namespace casebook
