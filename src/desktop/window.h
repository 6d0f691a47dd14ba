// The game's window.
#pragma once

#include <chrono>
#include <string>

#include "desktop/image.h"
#include "desktop/renderer.h"
#include "desktop/sdl.h"
#include "host/display.h"

namespace desktop {

// The edges that the window manager puts around a window.
struct Decorations {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  bool operator==(const Decorations&) const = default;
};

// Tells the player in a box of the system's own, for a game started from a launcher has no terminal to read. Needs no
// window of the game's; returns when the player closes it, at once where no box can be shown.
void ShowNotice(const std::string& title, const std::string& text);

// The largest size of that shape which, decorations and all, fits in the area.
Size FittingSize(Size shape, Size area, Decorations decorations);
// The inside of a window of that size, placed so that it and its decorations are centred in the area.
SDL_Rect FittingPlace(Size shape, SDL_Rect area, Decorations decorations);

class Window : public host::DisplayOutput {
 public:
  // With `fit_screen`, `size` gives only the shape. Throws when there is no display.
  Window(Size size, bool fit_screen, Fonts& fonts);

  bool SetFullscreen(bool fullscreen) override;
  // In the units of mouse positions, which on a dense display are larger than pixels.
  Size size() const;

  // Presents the frame, unless it looks the same as the one before.
  void Show(const host::DrawList& list, double gamma);
  // The window system has lost what the window showed.
  void Invalidate() { renderer_.Invalidate(); }
  std::size_t CachedBytes() const { return renderer_.CachedBytes(); }
  // The least time from one frame to the next.
  std::chrono::duration<double> FrameTime() const;

 private:
  void KeepFitted();
  void Present();

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  bool in_memory_;  // The renderer draws on the window's surface, in memory.
  Renderer renderer_;
  Size shape_;
  int frames_to_fit_ = 0;  // While it fits the screen, and may yet learn of its decorations.
  Decorations fitted_for_;
  SDL_Rect windowed_{};  // As it was before it went full screen.
};

}  // namespace desktop
