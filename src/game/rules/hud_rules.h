// The rules' share in the heads-up display as a whole: when it is away, and what its plain buttons mean for the game.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

class HudRules : public Service {
 public:
  using Service::Service;

  // Around a character dialogue: fades out, but comes back at once.
  void InterfaceSetVisible(bool visible);

  // A bonus room over a game. It is not recorded, so the way back leads to the game's room.
  void EnterRmWithoutInterface(const std::string& room);
  // Only brings the display back: the bonus room calls it as it closes.
  void ExitRmWithoutInterface();
  // What those two do to the display, for a room that can also be entered like any other.
  void SetShown(bool shown);

  void ButtonGuide_Click();
  void ButtonLock_Click();
  void PanelNotification_Click(const std::string& type);
};

}  // namespace casebook
