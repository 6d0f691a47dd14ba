/*
 * Update reduces the cursor that the pointer wants to a key of picture and system shape, and sets
 * an SDL cursor only when that key differs from the last. Make builds a cursor when the map has
 * none for its key, and the map then owns it. Tell keeps its own memory of the last name, apart
 * from that key.
 */
#include "desktop/mouse_cursor.h"

#include <filesystem>

#include "desktop/artwork.h"
#include "host/assets.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/pointer.h"

namespace desktop {
namespace {

// The host's numbers. Desktops have no common cursor for "help" or "up arrow", and both mark something to click.
SDL_SystemCursor SystemShape(int number) {
  constexpr int HAND = 4, HELP = 5, MOVE = 10, UP_ARROW = 14;
  if (number == HAND || number == HELP || number == UP_ARROW) return SDL_SYSTEM_CURSOR_HAND;
  return number == MOVE ? SDL_SYSTEM_CURSOR_SIZEALL : SDL_SYSTEM_CURSOR_ARROW;
}

std::string SystemName(SDL_SystemCursor shape) {
  if (shape == SDL_SYSTEM_CURSOR_HAND) return "system hand";
  return shape == SDL_SYSTEM_CURSOR_SIZEALL ? "system move" : "system arrow";
}

}  // namespace

MouseCursor::MouseCursor(host::Engine& engine, Fonts& fonts)
    : engine_(engine), fonts_(fonts), telling_(engine.platform.ConfigFlag("debug.pointer")) {}

void MouseCursor::Update() {
  const host::Pointer::Cursor* wanted = engine_.pointer.CurrentCursor();
  // No cursor at all means the plain arrow; only one with an empty picture hides the pointer.
  const bool hidden = wanted && wanted->picture.empty();
  SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
  Shape shape{"", SDL_SYSTEM_CURSOR_ARROW};
  if (wanted) shape = {engine_.display.SystemCursor() ? "" : wanted->picture, SystemShape(wanted->system_shape)};
  const std::string name =
      shape.first.empty() ? SystemName(shape.second) : std::filesystem::path(shape.first).stem().string();
  // Told before the early return, since hiding need not change the key: a hidden cursor of number
  // 0 has the same key as the plain arrow.
  Tell(hidden ? "hidden" : name);
  if (shape == shown_) return;

  auto& cursor = cursors_[shape];
  // After a failure the entry stays null and the previous cursor remains; the next attempt waits
  // until another shape has come between.
  if (!cursor) cursor.reset(Make(shape));
  if (cursor) SDL_SetCursor(cursor.get());
  shown_ = shape;
}

void MouseCursor::Tell(const std::string& shown) {
  if (!telling_ || shown == told_) return;
  engine_.diagnostics.Debug("cursor " + shown);
  told_ = shown;
}

SDL_Cursor* MouseCursor::Make(const Shape& shape) {
  if (shape.first.empty()) return SDL_CreateSystemCursor(shape.second);
  const host::Picture& picture = engine_.assets.FindPicture(shape.first);
  const Size size = Size::Of(picture.size);
  const Image image = PictureArtwork(picture, picture.size, fonts_).paint(size);
  return SDL_CreateColorCursor(image.surface(), size.width / 2, size.height / 2);
}

}  // namespace desktop
