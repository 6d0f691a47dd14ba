// The progress of hidden-object scenes, from the first opening to the win dialog. A `name` is a scene's name without
// its prefix, a `room` is its object ("ho_royalstash", "inv_jamesinfo"); an empty one means the room on screen.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

struct FindOptions {
  std::string room{};
  bool no_animation = false;
  bool no_sound = false;
};

class HiddenObjects : public Service {
 public:
  using Service::Service;

  // Starts the scene's record, with nothing found and nothing marked.
  void InitHo(const std::string& name);
  // Deletes the objects that the record lists as found.
  void ProcessHoStart(const std::string& name);
  void HoTaskFind(const std::string& object, const std::string& task, const FindOptions& options = {});

  // A marked task waits for something to be uncovered.
  void SetMarkedTask(const std::string& name, const std::string& task);
  void UnmarkTask(const std::string& name, const std::string& task);
  bool IsUnmarkedTask(const std::string& name, const std::string& task) const;

  void HoHint_NoObjects() {}
  void DialogHo_Show(const std::string& room = {});
  void DialogHo_Hide(const std::string& name = {});

 private:
  std::string RewardCaption(const std::string& room) const;
};

}  // namespace casebook
