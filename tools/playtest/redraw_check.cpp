#include "playtest/redraw_check.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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
// Drawing and comparing every frame takes some eight times as long, which one walkthrough of a busy stretch pays.
constexpr long FRAMES_IN_A_RUN = 8;
constexpr long FRAMES_BETWEEN_RUNS = 56;
constexpr long FRAMES_PER_COMPARISON = 8;
// Of a pixel read as a word, its colour without its alpha.
constexpr std::uint32_t COLOUR_BITS = std::bit_cast<std::uint32_t>(desktop::Pixel{0xff, 0xff, 0xff, 0});

constexpr std::size_t PIXELS_IN_A_BLOCK = 4096;

// Word by word, a block at a time, which the compiler does many words at once.
bool SameColours(std::span<const desktop::Pixel> a, std::span<const desktop::Pixel> b) {
  for (std::size_t begin = 0; begin < a.size(); begin += PIXELS_IN_A_BLOCK) {
    std::uint32_t differ = 0;
    for (std::size_t i = begin; i < std::min(a.size(), begin + PIXELS_IN_A_BLOCK); ++i) {
      differ |= std::bit_cast<std::uint32_t>(a[i]) ^ std::bit_cast<std::uint32_t>(b[i]);
    }
    if ((differ & COLOUR_BITS) != 0) return false;
  }
  return true;
}

}  // namespace

RedrawCheck::RedrawCheck(const Player& player, Frames frames)
    : player_(player),
      frames_(frames),
      canvas_({player.options().window_width, player.options().window_height}, fonts_, desktop::Renderer::Use::Film) {}

void RedrawCheck::AfterFrame() {
  if (!player_.IsRunning()) return;
  if (frames_ == Frames::Every) {
    Draw();
    return Compare("a frame");
  }
  const long in_run = frames_seen_++ % (FRAMES_IN_A_RUN + FRAMES_BETWEEN_RUNS);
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

// The window shows no alpha. A frame that matches is only copied and compared, with no picture made of it.
void RedrawCheck::Compare(const std::string& which) {
  const std::span<const desktop::Pixel> shown = canvas_.Pixels();
  changed_.assign(shown.begin(), shown.end());
  canvas_.RedrawWhole();
  const std::span<const desktop::Pixel> got = changed_, wanted = canvas_.Pixels();
  if (SameColours(got, wanted)) return;
  const auto differ = [](desktop::Pixel a, desktop::Pixel b) { return a.r != b.r || a.g != b.g || a.b != b.b; };

  const int width = player_.options().window_width;
  long wrong = 0;
  desktop::PixelRect bounds{width, player_.options().window_height, -1, -1};  // Here from corner to corner.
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
