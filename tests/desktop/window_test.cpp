#include "desktop/window.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace desktop {
namespace {

TEST(FittingSize, IsTheLargestOfTheShapeThatFitsWithItsDecorations) {
  struct Case {
    Size area;
    Decorations decorations;
    Size fitting;
  };
  const std::vector<Case> cases{
      {{1366, 768}, {}, {1366, 768}},
      {{1366, 738}, {.top = 28}, {1262, 710}},  // A task bar and a title bar.
      {{1920, 1050}, {.top = 30, .left = 2, .bottom = 2, .right = 2}, {1810, 1018}},
      {{1024, 768}, {.top = 24}, {1024, 575}},  // Narrower than the shape.
      {{3840, 2160}, {}, {3840, 2158}},
      {{200, 100}, {}, {320, 240}},  // Never below the least size.
  };
  for (const Case& c : cases) {
    const Size size = FittingSize({1366, 768}, c.area, c.decorations);
    EXPECT_EQ(size.width, c.fitting.width) << c.area.width << "x" << c.area.height;
    EXPECT_EQ(size.height, c.fitting.height) << c.area.width << "x" << c.area.height;
  }
}

// The window and its decorations lie within what the screen leaves free, wherever the task bars are.
TEST(FittingPlace, PutsTheWindowAndItsDecorationsInsideTheUsableArea) {
  struct Case {
    SDL_Rect area;
    Decorations decorations;
    SDL_Rect inside;
  };
  const std::vector<Case> cases{
      // A bare screen under a window manager with a title bar and a bottom handle.
      {{0, 0, 1600, 900}, {.top = 20, .left = 1, .bottom = 5, .right = 1}, {22, 20, 1556, 875}},
      {{0, 32, 1920, 1048}, {.top = 30, .left = 2, .bottom = 2, .right = 2}, {56, 62, 1807, 1016}},  // A top panel.
      {{48, 0, 1232, 800}, {.top = 24}, {48, 66, 1232, 692}},  // A dock on the left: the shape is width bound.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area.w) + "x" + std::to_string(c.area.h));
    const SDL_Rect inside = FittingPlace({1366, 768}, c.area, c.decorations);
    EXPECT_EQ(std::tie(inside.x, inside.y, inside.w, inside.h),
              std::tie(c.inside.x, c.inside.y, c.inside.w, c.inside.h));
    const Decorations& edges = c.decorations;
    EXPECT_GE(inside.x - edges.left, c.area.x);
    EXPECT_GE(inside.y - edges.top, c.area.y);
    EXPECT_LE(inside.x + inside.w + edges.right, c.area.x + c.area.w);
    EXPECT_LE(inside.y + inside.h + edges.bottom, c.area.y + c.area.h);
  }
}

}  // namespace
}  // namespace desktop
