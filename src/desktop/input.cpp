#include "desktop/input.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/engine.h"
#include "host/keyboard.h"
#include "host/pointer.h"

namespace desktop {
namespace {

constexpr std::pair<SDL_Keycode, int> KEY_CODES[] = {
    {SDLK_BACKSPACE, host::KEY_BACKSPACE},
    {SDLK_RETURN, host::KEY_ENTER},
    {SDLK_KP_ENTER, host::KEY_ENTER},
    {SDLK_TAB, 9},
    {SDLK_PAUSE, 19},
    {SDLK_SPACE, 32},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_DELETE, 46},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_EQUALS, 187},
    {SDLK_MINUS, 189},
    {SDLK_BACKQUOTE, 192},
};

std::optional<int> KeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return host::KEY_F1 + (key - SDLK_F1);
  for (const auto& [sdl_key, code] : KEY_CODES) {
    if (sdl_key == key) return code;
  }
  return std::nullopt;
}

void FeedKey(const SDL_KeyboardEvent& event, host::Keyboard& keyboard) {
  const SDL_Keycode key = event.keysym.sym;
  if (event.repeat && key != SDLK_BACKSPACE) return;
  if (key == SDLK_ESCAPE) keyboard.Back();
  if (const auto code = KeyCode(key)) keyboard.Key(*code, (event.keysym.mod & KMOD_ALT) != 0);
}

// The pointer stays on the stage, so that nothing can be pressed or dropped where it cannot be seen.
host::Vec2 OnStage(int x, int y, const Viewport& viewport) {
  const host::Vec2 point = viewport.ToStage({static_cast<double>(x), static_cast<double>(y)});
  const host::Rect stage = viewport.Stage();
  return {std::clamp(point.x, stage.x, stage.x + stage.width - 1), std::clamp(point.y, 0.0, stage.height - 1)};
}

}  // namespace

void FeedInput(const SDL_Event& event, const Viewport& viewport, host::Engine& engine) {
  host::Pointer& pointer = engine.pointer;
  const SDL_Keymod modifiers = SDL_GetModState();
  engine.keyboard.SetCapitals(((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0));
  switch (event.type) {
    case SDL_MOUSEMOTION: pointer.Move(OnStage(event.motion.x, event.motion.y, viewport)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button != SDL_BUTTON_LEFT || down == pointer.IsDown()) break;
      pointer.Move(OnStage(event.button.x, event.button.y, viewport));
      down ? pointer.Press() : pointer.Release();
      break;
    }
    case SDL_KEYDOWN: FeedKey(event.key, engine.keyboard); break;
    case SDL_TEXTINPUT: engine.keyboard.Type(event.text.text); break;
    default: break;
  }
}

// The player acted on the frame that was on screen, so the input goes to what it showed: the time moves on first only
// for as long as that frame stood still, which keeps a click after a long rest at its own time, and the rest of the
// frame's time after the input. A window that closes, or a lock that lifts, in this frame does so for the presses of
// the next one: were the whole time moved on first, a press made on the last frame of a closing close-up would fall
// on what it uncovers, which the player never saw there.
void PlayFrame(double seconds, double still, const std::function<void()>& take_input,
               const std::function<void(double)>& advance) {
  constexpr double SHORT_OF_THE_CHANGE = 1e-6;
  const double at_rest = std::clamp(still - SHORT_OF_THE_CHANGE, 0.0, seconds);
  if (at_rest > 0) advance(at_rest);
  take_input();
  advance(seconds - at_rest);
}

}  // namespace desktop
