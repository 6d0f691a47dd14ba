/*
 * Writes what the mouse does as debug lines, from two sides: Update gives the engine's own view of
 * the pointer, Event the raw SDL input. Update remembers its last line and stays silent while that
 * is unchanged, whereas Event keeps no state and repeats itself freely. Both do nothing unless the
 * flag was on at construction.
 */
#include "desktop/pointer_trace.h"

#include <array>
#include <cstdio>
#include <utility>

#include "desktop/sdl.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/pointer.h"

namespace desktop {
namespace {

std::string Milliseconds(double seconds) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.3f", seconds);
  return text.data();
}

}  // namespace

PointerTrace::PointerTrace(host::Engine& engine) : engine_(engine), on_(engine.platform.ConfigFlag("debug.pointer")) {}

void PointerTrace::Update() {
  if (!on_) return;
  const host::Pointer& pointer = engine_.pointer;
  const host::Vec2 at = pointer.Position();
  // Rounding comes before the comparison, so a move from 512.1 to 512.3 adds no line.
  std::string line = "pointer " + std::to_string(Round(at.x)) + ' ' + std::to_string(Round(at.y)) +
                     (pointer.IsDown() ? " down on " : " up on ") + pointer.Hovered();
  if (line != last_line_) engine_.diagnostics.Debug(line);
  // It starts out empty, which no finished line equals, so the first Update writes one.
  last_line_ = std::move(line);
}

// Events of one frame share their game time, and their words are those of playtest's `window` command.
void PointerTrace::Event(const SDL_Event& event) {
  if (!on_) return;
  const auto at = [](int x, int y) { return ' ' + std::to_string(x) + ',' + std::to_string(y); };
  std::string line = "window at " + Milliseconds(engine_.Now()) + " s: ";
  switch (event.type) {
    case SDL_MOUSEMOTION: line += "motion" + at(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      line += event.type == SDL_MOUSEBUTTONDOWN ? "press" : "release";
      line += at(event.button.x, event.button.y);
      // The left button goes unnamed; the right one ends in "of button 3".
      if (event.button.button != SDL_BUTTON_LEFT) line += " of button " + std::to_string(event.button.button);
      break;
    case SDL_WINDOWEVENT: line += "window event " + std::to_string(event.window.event); break;
    // Keys, the wheel and other events leave here with nothing written.
    default: return;
  }
  engine_.diagnostics.Debug(line);
}

}  // namespace desktop
