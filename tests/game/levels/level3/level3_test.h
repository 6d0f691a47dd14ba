// The base of the tests that play a part of the real chapter 3.
#pragma once

#include "game/levels/chapter_test.h"
#include "game/levels/level3/mod_level3.h"

namespace casebook {

class Level3Test : public ChapterTest {
 protected:
  Level3Test() : ChapterTest({.level = "level3", .order = level3::EventOrder}) {}
};

}  // namespace casebook
