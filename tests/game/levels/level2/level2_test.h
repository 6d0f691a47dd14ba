// The base of the tests that play a part of the real chapter 2.
#pragma once

#include <string>
#include <vector>

#include "game/levels/chapter_test.h"
#include "game/levels/level2/mod_level2.h"

namespace casebook {

class Level2Test : public ChapterTest {
 protected:
  Level2Test() : ChapterTest({.level = "level2", .order = level2::EventOrder, .names_itself = false}) {}

  // A use of an item in a room, the gate of the close-up it is made in (none in the room itself), and its line.
  struct UseLine {
    std::string use, gate, item, place, text;
    bool handed = false;  // The item comes from a room not played here.
  };

  // Plays each use from the save that leads to it and expects the line that says what it did. The uses go in the
  // chapter's order, as each save holds all that comes before its own use.
  void EachUseSaysWhatItDid(const std::string& room, const std::vector<UseLine>& uses) {
    for (const UseLine& each : uses) {
      SCOPED_TRACE(each.use);
      StartAt(each.use, room);
      if (each.handed) Hand(each.item);
      if (!each.gate.empty()) Play("click " + each.gate + " \n expect obj_int_lock.input false \n wait 1");
      Take(Kind::Narration);
      Play("use " + each.item + " " + each.place + " \n expect done " + each.use + " \n wait 0.5");
      EXPECT_THAT(Take(Kind::Narration), testing::Contains(each.text));
    }
  }
};

}  // namespace casebook
