/*
 * Answers what the screen is like from the stored settings, the window's size and two flags read
 * once at construction. The setters change the settings first and send their messages afterwards,
 * so a receiver that asks back sees the new state. An output may be attached late: until then a
 * fullscreen request is only stored, and `SetOutput` applies it.
 */
#include "host/display.h"

#include <algorithm>
#include <cmath>

#include "host/bus.h"
#include "host/geometry.h"
#include "host/messages.h"
#include "host/options.h"
#include "host/platform.h"
#include "host/settings.h"

namespace host {

Display::Display(const Options& options, const Platform& platform, Settings& settings, Bus& bus)
    : settings_(settings),
      bus_(bus),
      fullscreen_forced_(platform.ConfigFlag("display.force_fullscreen")),
      widescreen_fixed_(platform.ConfigFlag("display.fix_widescreen")),
      window_width_(options.window_width),
      window_height_(options.window_height) {}

double Display::StageWidth() const {
  // The height is a divisor below, so a window without one gets the normal width.
  if (!settings_.widescreen || window_height_ <= 0) return STAGE_WIDTH;
  // Even, so that the stage's edges lie on whole pixels; 16:9 thus comes to 1366.
  const double width = 2 * std::round(STAGE_HEIGHT * window_width_ / window_height_ / 2);
  return std::clamp(width, STAGE_WIDTH, WIDE_STAGE_WIDTH);
}

bool Display::Fullscreen() const { return fullscreen_forced_ || settings_.fullscreen; }

void Display::SetFullscreen(bool fullscreen) {
  // When fullscreen is forced, the output is not asked: a request for fullscreen counts as done
  // and one for a window as refused, which leaves the setting alone.
  const bool switched = fullscreen_forced_ ? fullscreen : !output_ || output_->SetFullscreen(fullscreen);
  if (switched) settings_.fullscreen = fullscreen;
  bus_.Send(ScreenModeChanged{.fullscreen_switched = switched});
}

bool Display::Widescreen() const { return settings_.widescreen; }

void Display::SetWidescreen(bool widescreen) {
  const bool changes = !widescreen_fixed_ && widescreen != settings_.widescreen;
  if (changes) settings_.widescreen = widescreen;
  // Some widgets are placed by the switch itself, so they hear of it even when the width stays.
  if (changes) bus_.Send(TexturesUpdated{});
  // Tells whether the wanted value now holds, not whether anything changed: asking for the present
  // value gives true, asking for the other one while it is fixed gives false.
  bus_.Send(ScreenModeChanged{.widescreen_switched = settings_.widescreen == widescreen});
}

double Display::Gamma() const { return settings_.gamma; }
void Display::SetGamma(double gamma) { settings_.gamma = std::clamp(gamma, MIN_GAMMA, MAX_GAMMA); }
bool Display::SystemCursor() const { return settings_.system_cursor; }
void Display::SetSystemCursor(bool system_cursor) { settings_.system_cursor = system_cursor; }

void Display::SetOutput(DisplayOutput* output) {
  output_ = output;
  // A failure is written back to the setting, though `Fullscreen` goes on saying true when it is
  // forced.
  if (output_ && Fullscreen() && !output_->SetFullscreen(true)) settings_.fullscreen = false;
}

void Display::SetWindowSize(int width, int height) {
  // Taken before the size is overwritten. With the wide screen off both widths are equal, and no
  // message goes out.
  const double old_width = StageWidth();
  window_width_ = width;
  window_height_ = height;
  if (StageWidth() != old_width) bus_.Send(TexturesUpdated{});
}

}  // namespace host
