// The base of the tests that play a part of the real chapter 2.
#pragma once

#include "game/levels/chapter_test.h"
#include "game/levels/level2/mod_level2.h"

namespace casebook {

class Level2Test : public ChapterTest {
 protected:
  Level2Test() : ChapterTest({.level = "level2", .order = level2::EventOrder, .names_itself = false}) {}
};

}  // namespace casebook
