// What the chambers share with the close-ups of the tracker.
#pragma once

#include "game/kit/scene_steps.h"
#include "game/kit/story_steps.h"

namespace casebook::level1 {

inline constexpr NameView TRACKER_AMBIENCE = "level1/env/aud_tracker_env";

// The working tracker picks up something in the chambers.
inline Step TrackerSignal() { return Meanwhile({Resume("anm_workingdevice_all"), Say("bbt_device_working_lvl1")}); }

}  // namespace casebook::level1
