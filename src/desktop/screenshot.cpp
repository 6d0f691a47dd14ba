/*
 * Draws a frame on a canvas that lasts for one picture, to return or save.
 */
#include "desktop/screenshot.h"

#include "desktop/canvas.h"

namespace desktop {

Image TakeScreenshot(const host::DrawList& list, Fonts& fonts, Size size, double gamma) {
  Canvas canvas(size, fonts, Renderer::Use::Still);
  canvas.Draw(list, gamma);
  return canvas.Picture();
}

void SaveScreenshot(const host::DrawList& list, Fonts& fonts, const std::string& file, double gamma) {
  // A wider stage gives a wider picture of the same height.
  TakeScreenshot(list, fonts, Size::Of({list.stage_width, host::STAGE_HEIGHT}), gamma).SavePng(file);
}

}  // namespace desktop
