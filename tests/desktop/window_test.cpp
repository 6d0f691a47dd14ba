#include "desktop/window.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace desktop
