// The ways from the extras room into a game. Each answers with a message box while its game is still locked.
#pragma once

#include <string>
#include <vector>

#include "game/framework/saved_state.h"
#include "game/framework/service.h"

namespace casebook::menu {

struct ReplayList {
  std::string kind;                 // "ho" or "mg".
  int ReplayTransitions::*played;   // Where the number of the scene last played is kept.
  std::vector<std::string> scenes;  // Numbered from 1.

  int Count() const { return static_cast<int>(scenes.size()); }
};

extern const ReplayList HO_REPLAYS;
extern const ReplayList MG_REPLAYS;

class PlayEntries : public Service {
 public:
  using Service::Service;

  void BonusChapterPlay();
  void ReplayPlay(const ReplayList& list, int number);
  void SecretRoomPlay();

  bool IsBonusChapterOpen() const;  // Once the main story is won.
  bool IsBonusChapterWon() const;
  ReplayTransitions& Transitions();  // Made when it is missing.

 private:
  CommonRecord& Common(ProgressType type) const { return cmn.ox_global.progress[type].common; }
  void Tell(const std::string& message);
  void Play(ProgressType type);
};

}  // namespace casebook::menu
