// Hands the window's mouse and keyboard events to the host.
#pragma once

#include <SDL.h>

#include "desktop/viewport.h"

namespace host {
class Engine;
}

namespace desktop {

// Other kinds of event are ignored.
void FeedInput(const SDL_Event& event, const Viewport& viewport, host::Engine& engine);

}  // namespace desktop
