// The zoom of a close-up holds the input lock while it runs, and no longer.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level2/level2_test.h"
#include "playtest/player.h"

namespace casebook {
namespace {

class ZoomLockTest : public Level2Test {};

// Over the whole chapter, every close-up that opens or closes gives the input back in the frame after its zoom, so a
// quick click then is taken. Two things may hold it on: an inset that pops out once its close-up has opened, for its
// own 0.5 s, and the film of the hut's door, which plays as the cabinet closes.
TEST_F(ZoomLockTest, EveryZoomOfTheChapterGivesTheInputBackAsItEnds) {
  const std::set<std::string> insets{"zz_statue_lvl2", "zz_well", "zz_fountain"};
  constexpr int INSET_FRAMES = 31;  // Its 0.5 s, and the frame in which it lets go.
  StartAt("beg_level2", "rm_study2");
  struct Hold {
    std::string after;
    int frames = 0;
  };
  std::vector<Hold> held;
  std::optional<Hold> counting;
  bool zooming = false;
  int zooms = 0;
  player().AfterEachFrame([&] {
    const bool now = cmn().subroom.IsAnim();
    if (counting && (now || !cmn().interface.IsLocked())) {
      if (counting->frames > 0) held.push_back(*counting);
      counting.reset();
    }
    if (counting) ++counting->frames;
    if (zooming && !now) {
      ++zooms;
      const std::string top = cmn().subroom.GetCurrentSubRoom();
      counting = Hold{top.empty() ? "the last close-up out in " + cmn().room.GetCurrentRoom() : top};
    }
    zooming = now;
  });
  Play("include " + std::filesystem::absolute("tests/walkthroughs/level2.play").string());
  EXPECT_GT(zooms, 100);
  int films = 0;
  for (const Hold& hold : held) {
    if (insets.contains(hold.after)) {
      EXPECT_LE(hold.frames, INSET_FRAMES) << "the inset of " << hold.after;
    } else if (hold.after != "the last close-up out in rm_hut2" || films++ > 0) {
      ADD_FAILURE() << "the input stays locked for " << hold.frames << " frames after the zoom of " << hold.after;
    }
  }
}

}  // namespace
}  // namespace casebook
