// Times the play of hidden-object scenes and minigames across visits, for the achievements that ask for speed.
#pragma once

#include <map>
#include <string>

#include "game/framework/saved_state.h"
#include "game/framework/service.h"

namespace casebook {

class Stopwatches : public Service {
 public:
  using Service::Service;

  // `place` is the scene's object ("ho_wellbucket", "inv_jamesinfo"); without one, the room on screen.
  void PassingHoStart(const std::string& place = {});
  void PassingHoStop(const std::string& place = {});
  void PassingHoCheck(const std::string& place = {});  // After every find.
  void PassingHoWin(const std::string& place = {});

  // `minigame` is its win event without "win_"; without one, the room on screen without its prefix.
  void PassingMgStart(const std::string& minigame = {});
  void PassingMgStop(const std::string& minigame = {});
  void PassingMgWin(const std::string& minigame = {});

  // Writes the time of every stopwatch that runs into its record, without stopping it, so that a game closed in the
  // middle of a scene or puzzle goes on from there at the next launch.
  void KeepTimes();

 private:
  bool Start(const std::string& name, const std::string& parent);  // True when the stopwatch is new.
  void Stop(const std::string& name);

  std::map<std::string, int> finds_;                 // By place, since its stopwatch was made.
  std::map<std::string, ProgressType> progress_of_;  // By name, the progress whose record each stopwatch times.
};

}  // namespace casebook
