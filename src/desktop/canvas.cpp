#include "desktop/canvas.h"

namespace desktop {
namespace {

constexpr Uint32 FORMAT = SDL_PIXELFORMAT_XRGB8888;  // Without an alpha channel, like a window.
constexpr const char* FAILURE = "cannot draw in memory";

}  // namespace

Canvas::Canvas(Size size, Fonts& fonts, Renderer::Use use, Renderer::Redraw redraw)
    : surface_(Require(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, FORMAT), FAILURE)),
      target_(Require(SDL_CreateSoftwareRenderer(surface_.get()), FAILURE)),
      renderer_(target_.get(), fonts, use, redraw) {
  renderer_.DrawOn(surface_.get());
}

bool Canvas::Draw(const host::DrawList& list, double gamma) {
  const bool drawn = renderer_.Draw(list, gamma);
  SDL_RenderFlush(target_.get());
  return drawn;
}

void Canvas::RedrawWhole() {
  renderer_.RedrawWhole();
  SDL_RenderFlush(target_.get());
}

Image Canvas::Picture() const { return Image(SDL_DuplicateSurface(surface_.get())); }

// Its rows lie one after the other, since a pixel takes four bytes.
std::span<const Pixel> Canvas::Pixels() const {
  return {static_cast<const Pixel*>(surface_->pixels), static_cast<std::size_t>(surface_->w) * surface_->h};
}

}  // namespace desktop
