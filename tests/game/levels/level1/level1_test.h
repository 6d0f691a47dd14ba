// The base of the tests that play a part of the real chapter 1.
#pragma once

#include "game/levels/chapter_test.h"
#include "game/levels/level1/mod_level1.h"

namespace casebook {

class Level1Test : public ChapterTest {
 protected:
  Level1Test()
      : ChapterTest({.level = "level1",
                     .order = level1::EventOrder,
                     .tutorial = level1::TutorialPages,
                     .names_itself = false}) {}

  // The skull button is there once the first skull has been seen.
  void BeforeTheStart(ProgressStore& story) override { story.common.skull = story.events["see_skull_1"].done; }
};

}  // namespace casebook
