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

// A cursor's picture points with its centre. While the configuration value "debug.pointer" is on, each change of what
// the window shows is a debug line, "cursor cursor_down", for a script that drives the window from outside: the X
// server's own picture of a window leaves the cursor out.
class MouseCursor {
 public:
  MouseCursor(host::Engine& engine, Fonts& fonts);

  void Update();

 private:
  using Shape = std::pair<std::string, SDL_SystemCursor>;  // A picture, or without one a shape of the system's.

  SDL_Cursor* Make(const Shape& shape);
  void Tell(const std::string& shown);

  host::Engine& engine_;
  Fonts& fonts_;
  std::map<Shape, Owned<SDL_Cursor, SDL_FreeCursor>> cursors_;
  std::optional<Shape> shown_;
  bool telling_;
  std::string told_;
};

}  // namespace desktop
