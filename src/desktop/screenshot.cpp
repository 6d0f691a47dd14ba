#include "desktop/screenshot.h"

#include "desktop/renderer.h"
#include "desktop/sdl.h"

namespace desktop {

Image TakeScreenshot(const host::DrawList& list, Fonts& fonts, Size size, double gamma) {
  // Without an alpha channel, like a window.
  Owned<SDL_Surface, SDL_FreeSurface> canvas(
      Require(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888),
              "cannot make a screenshot"));
  {
    const Owned<SDL_Renderer, SDL_DestroyRenderer> target(
        Require(SDL_CreateSoftwareRenderer(canvas.get()), "cannot make a screenshot"));
    Renderer(target.get(), fonts, Renderer::Use::Still).Draw(list, gamma);
    SDL_RenderFlush(target.get());
  }
  return Image(canvas.release());
}

void SaveScreenshot(const host::DrawList& list, Fonts& fonts, const std::string& file, double gamma) {
  TakeScreenshot(list, fonts, Size::Of({list.stage_width, host::STAGE_HEIGHT}), gamma).SavePng(file);
}

}  // namespace desktop
