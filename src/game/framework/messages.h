// The messages by which the widgets report to the framework, and the one by which it reports back.
#pragma once

#include <string>

#include "game/framework/game_mode.h"

namespace casebook {

enum class TutorialButton { Yes, No, SkipAll, Empty };

struct Event_ButtonGuide_Click {};
struct Event_ButtonHint_Click {
  bool hint_state = false;  // The hint is ready.
};
struct Event_ButtonInfo_Click {
  std::string mg_name;
};
struct Event_ButtonReset_Click {};
struct Event_ButtonSkip_Click {
  bool skip_ready = false;
};
struct Event_ButtonLock_Click {};
struct Event_ButtonMap_Click {};
struct Event_ButtonMenu_Click {};
struct Event_FrameSubroom_Click {};
struct Event_Tutorial_Click {
  TutorialButton button_id = TutorialButton::Empty;
};
struct Event_HoHint_NoObjects {};
struct Event_DialogHo_Show {
  std::string ho_name;  // Empty for the room on screen.
};
struct Event_DialogHo_Hide {
  std::string ho_name;  // Empty for the room on screen.
};
struct Event_PanelNotification_Click {
  std::string notification_type;
};

// The game mode has been applied.
struct GameModeUpdated {
  GameMode mode = GameMode::Casual;  // The custom mode counts as casual here.
  GameMode realmode = GameMode::Casual;
};

}  // namespace casebook
