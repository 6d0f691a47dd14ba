// Gives the mouse cursor the shape that the game asks for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "desktop/sdl.h"

namespace host {
class Engine;
}

namespace desktop {

class Fonts;

// A cursor's picture points with its centre.
class MouseCursor {
 public:
  MouseCursor(host::Engine& engine, Fonts& fonts) : engine_(engine), fonts_(fonts) {}

  void Update();

 private:
  using Shape = std::pair<std::string, SDL_SystemCursor>;  // A picture, or without one a shape of the system's.

  SDL_Cursor* Make(const Shape& shape);

  host::Engine& engine_;
  Fonts& fonts_;
  std::map<Shape, Owned<SDL_Cursor, SDL_FreeCursor>> cursors_;
  std::optional<Shape> shown_;
};

}  // namespace desktop
