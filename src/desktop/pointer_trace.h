// Tells a script that drives the window from outside what the game has made of the mouse.
#pragma once

#include <SDL.h>

#include <string>

namespace host {
class Engine;
}

namespace desktop {

// While the configuration value "debug.pointer" is on, each change is a debug line: "pointer 512 384 up on menu_play".
class PointerTrace {
 public:
  explicit PointerTrace(host::Engine& engine);

  void Update();
  // Each mouse and window event as SDL gives it, in window pixels: "window at 18.815 s: press 1288,732".
  void Event(const SDL_Event& event);

 private:
  host::Engine& engine_;
  bool on_;
  std::string last_line_;
};

}  // namespace desktop
