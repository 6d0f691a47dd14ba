// Hands the window's mouse and keyboard events to the host.
#pragma once

#include <SDL.h>

#include <functional>

#include "desktop/viewport.h"

namespace host {
class Engine;
}

namespace desktop {

// Other kinds of event are ignored.
void FeedInput(const SDL_Event& event, const Viewport& viewport, host::Engine& engine);

// One frame in the order that the window keeps, which the test driver's window frames keep too: `take_input` hands
// over what came since the last frame was shown, and `move_on` takes the game's time on to the frame to be shown.
void PlayFrame(const std::function<void()>& take_input, const std::function<void()>& move_on);

}  // namespace desktop
