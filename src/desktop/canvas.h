// A window's worth of pixels in memory, drawn on by the software renderer.
#pragma once

#include <span>

#include "desktop/image.h"
#include "desktop/renderer.h"
#include "desktop/sdl.h"

namespace desktop {

class Canvas {
 public:
  Canvas(Size size, Fonts& fonts, Renderer::Use use, Renderer::Redraw redraw = Renderer::Redraw::Changes);

  // Draws only what has changed since the frame before, and returns whether there was anything.
  bool Draw(const host::DrawList& list, double gamma = 1);
  // Once the frame is drawn, as the window does once it is shown: paints ahead a picture that waits to fade in.
  void Prepare(const host::DrawList& list) { renderer_.Prepare(list); }
  // The last frame again, whole.
  void RedrawWhole();
  // The next frame is drawn whole.
  void Invalidate() { renderer_.Invalidate(); }
  Image Picture() const;
  // What the canvas shows now, row by row, without a copy. The alpha of each pixel means nothing.
  std::span<const Pixel> Pixels() const;
  std::size_t CachedBytes() const { return renderer_.CachedBytes(); }

  // For measuring what the renderer adds to SDL's own work: the calls of each frame drawn from now on are kept there,
  // and can be issued again while the sprites that they use are still in the cache.
  void Record(DrawCalls* calls) { renderer_.Record(calls); }
  void Replay(const DrawCalls& calls) { calls.Replay(target_.get(), surface_.get()); }

 private:
  Owned<SDL_Surface, SDL_FreeSurface> surface_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  Renderer renderer_;
};

}  // namespace desktop
