// What chapter 3 does on its own, beside the uses of items, tells the player in a line: a puzzle solved that opens
// something, a use that moves the player on into a minigame, the dog won over in the garden. Each line stays on the
// bar long enough to be read, in the place where the player is then.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

struct SpokenCase {
  std::string first;    // The save holds every event ahead of this one,
  std::string room;     // in this room,
  std::string item;     // with this in the bar, if anything.
  std::string stretch;  // Without one, `until` is the whole of what is played.
  std::string until;    // The line of the stretch after which the step has been taken.
  std::string line;
  std::string where;  // The room in which it is read.
};
void PrintTo(const SpokenCase& each, std::ostream* out) { *out << each.line; }

// The stretch of the walkthrough as far as that line, and the line itself.
std::string StretchUntil(const std::string& name, const std::string& until) {
  std::ifstream file(std::filesystem::absolute("tests/walkthroughs/level3/" + name + ".play"));
  EXPECT_TRUE(file) << name;
  std::string script;
  for (std::string line; std::getline(file, line);) {
    script += line + "\n";
    if (line.starts_with(until)) return script;
  }
  ADD_FAILURE() << name << " has no line " << until;
  return script;
}

class SpokenStepsTest : public Level3Test, public testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenStepsTest, TheStepIsToldInALineThatStaysToBeRead) {
  const SpokenCase& each = GetParam();
  StartAt(each.first, each.room);
  if (!each.item.empty()) Hand(each.item);
  Play(each.stretch.empty() ? each.until : StretchUntil(each.stretch, each.until));
  Play("expect room " + each.where + " \n expect txt_int_blackbartext.text_id " + each.line);
  constexpr double TIME_TO_READ = 4;
  Play("wait " + std::to_string(TIME_TO_READ));
  EXPECT_EQ(Object("txt_int_blackbartext").TextId(), each.line);
  EXPECT_EQ(Object("int_blackbartext_impl").Alpha(), 1);
  Play("now expect room " + each.where);
}

INSTANTIATE_TEST_SUITE_P(
    Level3, SpokenStepsTest,
    testing::Values(
        // The fuses' puzzle solved: the alarm lets the gate open, which the room shows once the box has closed.
        SpokenCase{"use_knightfigurine1", "rm_entrancetoheadquarters", "", "entrance_fuses", "expect done win_fuses",
                   "bbt_entrancetoheadquarters_see_open_gate", "rm_entrancetoheadquarters"},
        // The second badge opens the wall behind the emblem, and the player is taken into its puzzle.
        SpokenCase{"use_rustybadge_lvl3", "rm_courtyard", "inv_shiningbadge", "entrance_emblem",
                   "use inv_rustybadge_lvl3", "bbt_emblem_use_badges_done", "mg_mgemblem"},
        SpokenCase{"win_mgemblem", "mg_mgemblem", "", "mgemblem", "expect done win_mgemblem", "bbt_mgemblem_win",
                   "mg_mgemblem"},
        // The picklock opens the third floor's door, and the player is taken into the dark passages.
        SpokenCase{"use_picklock_lvl3", "rm_courtyard", "inv_picklock_lvl3", "courtyard_picklock",
                   "use inv_picklock_lvl3 obj_thirdfloor_use_picklock_lvl3", "bbt_thirdfloor_use_picklock_lvl3_done",
                   "mg_labyrinths"},
        // In the garden's search the bone is not from the bar, and the dog that takes it frees the knight.
        SpokenCase{"opn_agencygarden", "rm_entrancetoheadquarters", "", "agencygarden", "drag spr_agencygarden_bone",
                   "bbt_agencygarden_use_bone_done", "ho_agencygarden"},
        // In the dark passages the shade's plan, set out, is at hand to show the way.
        SpokenCase{"use_flashlight", "mg_labyrinths", "", "labyrinths", "expect done use_map",
                   "bbt_labyrinths_use_map_done", "mg_labyrinths"},
        SpokenCase{"use_drawer_handle", "rm_shadestudy", "", "shadestudy_hint", "expect done win_arch",
                   "bbt_arch_win_arch", "rm_storage"},
        SpokenCase{"win_briefcase", "mg_briefcase", "", "briefcase", "expect done win_briefcase", "bbt_briefcase_win",
                   "mg_briefcase"},
        // The manipulator in the amulet's socket breaks its colours up into the squares of its puzzle.
        SpokenCase{"use_azazelbracelet", "rm_storage", "", "protectionamulet", "expect done use_mysticalmanipulator",
                   "bbt_deploy_inv_protectionamulet_use_mysticalmanipulator_done", "rm_storage"},
        // The strengthened amulet, held up to the Collector, draws him into the fight.
        SpokenCase{"use_enhancedamulet", "rm_storage", "", "", "use inv_enhancedamulet obj_storage_use_enhancedamulet",
                   "bbt_storage_use_enhancedamulet_done", "mg_bossfight"},
        SpokenCase{"use_setofnumbers", "rm_raincliffsquare", "", "drugstore_mixtures", "expect done win_mixtures",
                   "bbt_mixtures_win_mixtures", "rm_drugstore"}),
    [](const testing::TestParamInfo<SpokenCase>& info) { return info.param.line; });

}  // namespace
}  // namespace casebook
