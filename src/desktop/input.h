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

// One frame of `seconds` in the order that the window keeps, which the test driver's window frames keep too.
// `take_input` hands over what came since the last frame was shown, and `advance` takes the game's time on; `still`
// is how long the game said, as that frame was shown, that nothing would change.
void PlayFrame(double seconds, double still, const std::function<void()>& take_input,
               const std::function<void(double)>& advance);

}  // namespace desktop
