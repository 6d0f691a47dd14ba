#include "playtest/redraw_check.h"

#include <algorithm>
#include <span>
#include <string>

#include "host/display.h"
#include "host/engine.h"
#include "playtest/failure.h"
#include "playtest/player.h"

namespace playtest {
namespace {

// Of the frames in between two lines, runs of frames in a row are drawn where they changed, as the window draws
// them, and compared with the whole frame now and then; the frames between runs are left out, and the first frame of
// a run is drawn against the last one drawn. A fault of the damage rules leaves its wrong pixels until something else
// is drawn over them, which nearly always takes longer than that: a fade, a turn or a blink lasts a good many frames.
// Drawing every frame would take minutes for a chapter.
constexpr long FRAMES_IN_A_RUN = 8;
constexpr long FRAMES_BETWEEN_RUNS = 56;
constexpr long FRAMES_PER_COMPARISON = 8;

}  // namespace

RedrawCheck::RedrawCheck(const Player& player)
    : player_(player),
      canvas_({player.options().window_width, player.options().window_height}, fonts_, desktop::Renderer::Use::Film) {}

void RedrawCheck::AfterFrame() {
  if (!player_.IsRunning()) return;
  const long in_run = frames_++ % (FRAMES_IN_A_RUN + FRAMES_BETWEEN_RUNS);
  if (in_run >= FRAMES_IN_A_RUN) return;
  Draw();
  if ((in_run + 1) % FRAMES_PER_COMPARISON == 0) Compare("a frame");
}

void RedrawCheck::AfterLine() {
  Draw();
  Compare("the frame after the line");
}

void RedrawCheck::Draw() {
  player_.engine().Draw(list_);
  canvas_.Draw(list_, player_.engine().display.Gamma());
}

void RedrawCheck::Compare(const std::string& which) {
  const desktop::Image changed = canvas_.Picture();
  canvas_.RedrawWhole();
  const desktop::Image whole = canvas_.Picture();
  const std::span<const desktop::Pixel> got = changed.pixels(), wanted = whole.pixels();
  // The window shows no alpha.
  const auto differ = [](desktop::Pixel a, desktop::Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  if (std::ranges::equal(got, wanted, [&](auto a, auto b) { return !differ(a, b); })) return;

  const int width = whole.size().width;
  long wrong = 0;
  desktop::PixelRect bounds{width, whole.size().height, -1, -1};  // Here from corner to corner.
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (!differ(got[i], wanted[i])) continue;
    const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
    ++wrong;
    bounds = {std::min(bounds.x, x), std::min(bounds.y, y), std::max(bounds.width, x), std::max(bounds.height, y)};
  }
  throw Failure("drawn only where it changed, " + which + " at " + std::to_string(player_.engine().Now()) +
                " s differs from the whole frame in " + std::to_string(wrong) + " pixels, from " +
                std::to_string(bounds.x) + "," + std::to_string(bounds.y) + " to " + std::to_string(bounds.width) +
                "," + std::to_string(bounds.height));
}

}  // namespace playtest
