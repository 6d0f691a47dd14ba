// What a hidden object does when it is found.
#pragma once

#include <string>

#include "game/framework/hub.h"
#include "host/callback.h"

namespace casebook {

// Makes sparkles that rise from the object's shape, beside it under `parent`.
void CreateFindSparkles(Hub& cmn, const std::string& name, const std::string& object, const std::string& parent);

// It is lifted above the interface, fades away under sparkles and is deleted.
void DissolveFind(Hub& cmn, const std::string& object, host::Callback on_end);

// It flies to `target`, where it is deleted in a burst. `remaining` tells the effects of one line's finds apart.
void FlyFindToLine(Hub& cmn, const std::string& object, const std::string& target, int remaining,
                   host::Callback on_end);

}  // namespace casebook
