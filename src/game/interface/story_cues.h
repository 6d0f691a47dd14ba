// The points of the story at which the portrait button or the skull has something to do.
#pragma once

#include <array>
#include <string>

#include "game/framework/hub.h"

namespace casebook {

// The detectives' keys in pictures, texts and object names. Progress numbers them from 1.
inline const std::array<std::string, 3> AGENTS{"agent", "james", "zada"};

// It is due, in its room, from when the prerequisite is done until the event is.
struct StoryCue {
  const char* chapter;
  const char* event;
  const char* prerequisite;
  const char* room;
  int agent = 0;  // Who takes over, for a switch.
};

// Null when none is due in the room on screen.
const StoryCue* DueAgentSwitch(const Hub& cmn);
const StoryCue* DueSkullDialogue(const Hub& cmn);

void Perform(Hub& cmn, const StoryCue& cue);  // Its room plays the event.

// The key of that agent's pictures: "noname" while the story has not brought them in.
std::string PortraitKey(const Hub& cmn, int agent);

}  // namespace casebook
