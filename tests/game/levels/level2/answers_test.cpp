// Things in chapter 2 that look as if they could be pressed answer a press with a line of their own, and take nothing.
#include <gmock/gmock.h>

#include <string>

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

struct Answer {
  std::string before;  // The save holds every event ahead of this one.
  std::string room;
  std::string gate;  // The close-up it lies in, if any.
  std::string area;
  std::string text;
};

class AnswersTest : public Level2Test, public testing::WithParamInterface<Answer> {};

TEST_P(AnswersTest, APressIsAnsweredWithItsLine) {
  const Answer& answer = GetParam();
  StartAt(answer.before, answer.room);
  if (!answer.gate.empty()) Play("click " + answer.gate + " \n expect obj_int_lock.input false");
  Play("wait 1");
  Take(Kind::Narration);
  Play("click " + answer.area + " \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(answer.text));
  EXPECT_FALSE(ox_global().progress[ProgressType::Std].events[answer.before].done);
}

INSTANTIATE_TEST_SUITE_P(Level2, AnswersTest,
                         // Once the cloth is cut, the whole door answers, and the carved cap, whose place covers it.
                         testing::Values(Answer{"use_amuletgun", "rm_terribleroom", "gzz_terribleroom_monsterbed",
                                                "obj_monsterbed_door", "bbt_monsterbed_use_amuletgun"},
                                         Answer{"use_woodenpattern", "rm_terribleroom", "gzz_terribleroom_monsterbed",
                                                "obj_monsterbed_use_woodenpattern", "bbt_monsterbed_use_woodenpattern"},
                                         Answer{"clk_booksatdesk", "rm_hut2", "gzz_hut2_cabinetatdesk",
                                                "obj_cabinetatdesk_box_1", "bbt_cabinetatdesk_boxes"},
                                         Answer{"clk_booksatdesk", "rm_hut2", "gzz_hut2_cabinetatdesk",
                                                "obj_cabinetatdesk_box_2", "bbt_cabinetatdesk_boxes"},
                                         Answer{"get_latch", "rm_hut2", "gzz_hut2_behindmannequin",
                                                "obj_behindmannequin_window", "bbt_behindmannequin_window"},
                                         // The drawer's line names the places above it only once they are drawn.
                                         Answer{"use_lever", "rm_study2", "gzz_study2_swans", "obj_swans_clk_drawer",
                                                "bbt_swans_drawer_shut"},
                                         Answer{"use_blackswan1", "rm_study2", "gzz_study2_swans",
                                                "obj_swans_clk_drawer", "bbt_swans_drawer"},
                                         // The niche's empty ring, and its odds and ends, which its search does not
                                         // ask for.
                                         Answer{"win_behindwall", "rm_study2", "gzz_study2_behindwall",
                                                "obj_behindwall_use_bird_patch", "bbt_behindwall_use_bird_patch"},
                                         Answer{"win_behindwall", "rm_study2", "gzz_study2_behindwall",
                                                "spr_behindwall_ho_items_lamp", "bbt_behindwall_ho_items"},
                                         Answer{"win_behindwall", "rm_study2", "gzz_study2_behindwall",
                                                "spr_behindwall_ho_items_flask", "bbt_behindwall_ho_items"},
                                         // They outlast the search, also in a game loaded after it.
                                         Answer{"use_chisel", "rm_study2", "gzz_study2_behindwall",
                                                "spr_behindwall_ho_items_vase", "bbt_behindwall_ho_items_after"},
                                         Answer{"use_activatorpart", "rm_secondfloor", "gzz_secondfloor_coffeetable",
                                                "obj_coffeetable_globe", "bbt_coffeetable_globe"},
                                         Answer{"opn_terribleroom", "rm_secondfloor", "", "obj_secondfloor_chandelier",
                                                "bbt_secondfloor_chandelier"},
                                         Answer{"use_hintfragment", "rm_distortedhall", "gzz_distortedhall_hotbed",
                                                "obj_hotbed_flask", "bbt_hotbed_flask"},
                                         // The toy car's tail, well away from the empty socket at its nose.
                                         Answer{"use_headlight", "rm_terribleroom", "gzz_terribleroom_terribletoys",
                                                "332,420", "bbt_terribletoys_use_headlight"}));

}  // namespace
}  // namespace casebook
