#include "desktop/pointer_trace.h"

#include <utility>

#include "desktop/sdl.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/pointer.h"

namespace desktop {

PointerTrace::PointerTrace(host::Engine& engine) : engine_(engine), on_(engine.platform.ConfigFlag("debug.pointer")) {}

void PointerTrace::Update() {
  if (!on_) return;
  const host::Pointer& pointer = engine_.pointer;
  const host::Vec2 at = pointer.Position();
  std::string line = "pointer " + std::to_string(Round(at.x)) + ' ' + std::to_string(Round(at.y)) +
                     (pointer.IsDown() ? " down on " : " up on ") + pointer.Hovered();
  if (line != last_line_) engine_.diagnostics.Debug(line);
  last_line_ = std::move(line);
}

}  // namespace desktop
