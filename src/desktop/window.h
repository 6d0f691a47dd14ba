// The game's window.
#pragma once

#include <chrono>

#include "desktop/renderer.h"
#include "desktop/sdl.h"
#include "host/display.h"

namespace desktop {

class Window : public host::DisplayOutput {
 public:
  Window(Size size, Fonts& fonts);  // Throws when there is no display.

  bool SetFullscreen(bool fullscreen) override;
  // In the units of mouse positions, which on a dense display are larger than pixels.
  Size size() const;

  void Show(const host::DrawList& list, double gamma);
  std::size_t CachedBytes() const { return renderer_.CachedBytes(); }
  // The least time from one frame to the next.
  std::chrono::duration<double> FrameTime() const;

 private:
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  Renderer renderer_;
};

}  // namespace desktop
