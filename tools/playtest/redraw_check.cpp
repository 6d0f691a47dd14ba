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

// Of the frames in between two lines, the ones that are drawn. All of them would take minutes for a chapter.
constexpr long FRAMES_PER_DRAWING = 1000000;

}  // namespace

RedrawCheck::RedrawCheck(const Player& player)
    : player_(player),
      canvas_({player.options().window_width, player.options().window_height}, fonts_, desktop::Renderer::Use::Film) {}

void RedrawCheck::AfterFrame() {
  if (++frames_ % FRAMES_PER_DRAWING == 0 && player_.IsRunning()) Draw();
}

void RedrawCheck::Draw() {
  player_.engine().Draw(list_);
  canvas_.Draw(list_, player_.engine().display.Gamma());
}

void RedrawCheck::AfterLine() {
  Draw();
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
  throw Failure("drawn only where it changed, the frame differs from the whole frame in " + std::to_string(wrong) +
                " pixels, from " + std::to_string(bounds.x) + "," + std::to_string(bounds.y) + " to " +
                std::to_string(bounds.width) + "," + std::to_string(bounds.height));
}

}  // namespace playtest
