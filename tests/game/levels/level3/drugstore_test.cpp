// The drugstore, stretch by stretch as the walkthrough plays it between the square, the briefcase and the back street,
// and its number lock.
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/kit/steps.h"
#include "game/levels/level3/level3_test.h"
#include "game/puzzles/mixtures_wheels.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

constexpr auto SQUARE = "rm_raincliffsquare";
constexpr auto DRUGSTORE = "rm_drugstore";

class DrugstoreTest : public Level3Test {
 protected:
  // The drugstore and its close-ups; the morphing object and the collectible blink.
  Scenery Drugstore() {
    return {.roots = {DRUGSTORE, "zz_blueroses", "zz_cashregister", "zz_counter", "zz_mixtures"},
            .blinking = {"obj_drugstore_morph", "obj_drugstore_collect"}};
  }
  // From the square, or once there after a relaunch.
  void IntoTheDrugstore() {
    Play("wait 1");
    if (cmn().room.GetCurrentRoom() == SQUARE) Play("click grm_raincliffsquare_drugstore");
    Play("expect room rm_drugstore \n wait 2");
  }

  // A save in which the lock's wheels stand as given, with the set of numbers on it.
  void StartAtTheLock(const std::array<int, puzzles::MixturesWheels::WHEELS>& wheels) {
    profile.progress[ProgressType::Std].events["win_mixtures"].State<puzzles::MixturesWheels>().state = wheels;
    StartAt("win_mixtures", DRUGSTORE);
    Play("click gzz_drugstore_mixtures \n wait 1");
  }
  void ExpectWheels(const std::string& wheels) { Play("now expect state progress.std.win_mixtures.state " + wheels); }
};

// From the square's arrival to the fire amulet's second half, through the squirrel and the briefcase, and on to the
// lit lamp, in both editions (the standard one counts the puzzle pieces as taken); a relaunch then shows the drugstore
// as play left it.
TEST_F(DrugstoreTest, TheWayToTheWholeFireAmuletPlaysAndTheDrugstoreComesBackAsItWasLeft) {
  for (const host::Edition edition : {host::Edition::Collectors, host::Edition::Standard}) {
    SCOPED_TRACE(edition == host::Edition::Standard ? "standard" : "collector's");
    profile = {};
    options.edition = edition;
    StartAt("opn_raincliffsquare", SQUARE);
    for (const char* stretch : {"raincliffsquare_arrival", "drugstore_sachet", "raincliffsquare_squirrel", "briefcase",
                                "drugstore_gasmask", "raincliffsquare_fire"}) {
      SCOPED_TRACE(stretch);
      PlayStretch(stretch);
    }
    EXPECT_TRUE(IsDone(cmn(), "get_fireamulet2"));
    ExpectTheSameAfterARelaunch(Drugstore(), [this] { IntoTheDrugstore(); });
  }
}

// The later stretches, each from the save that the chapter's order leads to, with what the back street gives.
TEST_F(DrugstoreTest, TheLockTheAmuletsAndTheCaduceusPlayAndTheDrugstoreComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first, handed, before;
  };
  // The puzzle piece in the till, which the walkthrough takes on its first look there.
  const std::string piece =
      "click grm_raincliffsquare_drugstore \n click gzz_drugstore_cashregister \n click "
      "spr_cashregister_collect2_item_15 "
      "\n wait 1 \n click obj_int_frame_subroom_button_zz_cashregister \n click grm_drugstore_raincliffsquare";
  for (const auto& [stretch, first, handed, before] :
       std::vector<Case>{{"drugstore_mixtures", "use_setofnumbers", "", ""},
                         {"drugstore_amulets", "use_medicalamulet1", "inv_medicalamulet2", piece},
                         {"drugstore_caduceus", "use_caduceus1", "inv_caduceus1", ""}}) {
    SCOPED_TRACE(stretch);
    StartAt(first, SQUARE);
    if (!handed.empty()) Hand(handed);
    if (!before.empty()) Play(before);
    PlayStretch(stretch);
    ExpectTheSameAfterARelaunch(Drugstore(), [this] { IntoTheDrugstore(); });
  }
}

// The caduceus's window leads into the Alfardi family's shelf, whose win gives the police badge and takes its gate.
TEST_F(DrugstoreTest, TheShelfBehindTheWindowGivesThePoliceBadge) {
  StartAt("use_caduceus1", SQUARE);
  Hand("inv_caduceus1");
  PlayStretch("drugstore_caduceus");
  PlayStretch("alfardimixtures");
  Play("expect room rm_drugstore \n expect gho_drugstore_alfardimixtures.exists false \n expect has inv_policebadge");
}

// The amulets open the box in either order, and only the second of them does.
TEST_F(DrugstoreTest, TheSecondAmuletWhicheverItIsOpensTheBox) {
  for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
           {"medicalamulet1", "medicalamulet2"}, {"medicalamulet2", "medicalamulet1"}}) {
    SCOPED_TRACE(first);
    StartAt("use_medicalamulet1", DRUGSTORE);
    Hand("inv_medicalamulet2");
    Play("click gzz_drugstore_blueroses \n wait 1 \n use inv_" + first + " obj_blueroses_use_" + first +
         " \n expect done use_" + first + " \n wait 1");
    EXPECT_FALSE(Object("spr_blueroses_lever_lvl3").Visible());
    EXPECT_TRUE(Object("spr_blueroses_cap_close").Exists());
    Play("use inv_" + second + " obj_blueroses_use_" + second + " \n expect done use_" + second + " \n wait 1");
    EXPECT_TRUE(Object("spr_blueroses_lever_lvl3").Visible());
    EXPECT_TRUE(Object("spr_blueroses_lever_lvl3").Input());
  }
}

// Until the mask is on, the roses' tools are refused on the gate and the place alike; the latch waits for the vessel.
TEST_F(DrugstoreTest, WhatTheMistOrTheGrimeHidesWaitsForThemToGo) {
  struct Case {
    std::string first, item, gate;
    std::vector<std::string> undone;
  };
  for (const Case& each : std::vector<Case>{
           {"use_gasmask", "inv_wire_lvl3", "gzz_drugstore_blueroses", {}},
           {"use_gasmask", "inv_medicalamulet1", "gzz_drugstore_blueroses", {}},
           {"use_gasmask", "inv_medicalamulet2", "gzz_drugstore_blueroses", {}},
           {"use_vessel_lvl3", "inv_latch_lvl3", "gzz_drugstore_counter", {}},
       }) {
    SCOPED_TRACE(each.item);
    StartAt(each.first, DRUGSTORE, each.undone);
    Hand(each.item);
    Play("use " + each.item + " " + each.gate + " \n wait 1 \n expect has " + each.item);
    EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  }
}

// A wheel at 9 turns on to the strip's tenth place and comes to rest at 1; what is kept, even while it turns, is 1.
TEST_F(DrugstoreTest, AWheelTurnedOnFromNineIsKeptAtOne) {
  StartAtTheLock({6, 1, 9, 2});
  const double first = Object("spr_mixtures_digits_3").Position().y;
  Play("now click obj_mixtures_mmg_obj_3 \n wait 0.15");
  ExpectWheels("[6,1,1,2]");
  Play("wait 1");
  EXPECT_DOUBLE_EQ(Object("spr_mixtures_digits_3").Position().y, -42);
  EXPECT_LT(Object("spr_mixtures_digits_3").Position().y, first);
  Play("click obj_mixtures_mmg_obj_3 \n wait 1");
  ExpectWheels("[6,1,2,2]");
}

// A save that an older game made in the middle of a turn from 9 kept a 10: the wheel stands at 1, and turns on to 2.
TEST_F(DrugstoreTest, AWheelSavedPastItsLastDigitStandsAtTheFirst) {
  StartAtTheLock({7, 2, 10, 4});
  EXPECT_DOUBLE_EQ(Object("spr_mixtures_digits_3").Position().y, -42);
  EXPECT_EQ(Object("obj_mixtures_hint").Position().x, Object("obj_mixtures_mmg_obj_3").Position().x);
  Play("click obj_mixtures_mmg_obj_3 \n wait 1");
  ExpectWheels("[7,2,2,4]");
  EXPECT_FALSE(IsDone(cmn(), "win_mixtures"));
}

// The turn that brings the last wheel home opens the door: only then can the wire and the amulet be taken, and the
// hint, which waited on the first wheel off the code, has nothing more to show there.
TEST_F(DrugstoreTest, TheLastTurnOpensTheDoorOnTheWireAndTheAmulet) {
  StartAtTheLock({7, 5, 6, 1});
  EXPECT_EQ(Object("obj_mixtures_hint").Position().x, Object("obj_mixtures_mmg_obj_2").Position().x);
  for (int turn = 0; turn < 6; ++turn) Play("click obj_mixtures_mmg_obj_2 \n wait 0.5");
  EXPECT_EQ(Object("obj_mixtures_hint").Position().x, Object("obj_mixtures_mmg_obj_4").Position().x);
  Play(
      "click obj_mixtures_mmg_obj_4 \n wait 0.5 \n click obj_mixtures_mmg_obj_4 \n wait 0.5 \n click "
      "obj_mixtures_mmg_obj_4");
  EXPECT_FALSE(Object("spr_mixtures_wire_lvl3").Input());
  Play("expect done win_mixtures \n wait 1");
  EXPECT_TRUE(Object("spr_mixtures_wire_lvl3").Input());
  EXPECT_TRUE(Object("spr_mixtures_medicalamulet1").Input());
  EXPECT_FALSE(Object("obj_mixtures_mmg").Exists());
}

// A game closed while the door was opening kept the wheels at the code, with the door still shut: it opens as soon as
// the lock is seen again, and nothing is left waiting for a turn that cannot be made.
TEST_F(DrugstoreTest, WheelsLeftAtTheCodeOpenTheDoorWhenTheLockIsSeenAgain) {
  StartAtTheLock({7, 2, 6, 4});
  Play("expect done win_mixtures \n wait 1");
  EXPECT_TRUE(Object("spr_mixtures_wire_lvl3").Input());
  EXPECT_FALSE(cmn().interface.IsLocked());
}

// At every step of the square and the drugstore, from a save that the chapter's order leads to, the hint button leads
// to that step, and what it shows is there: the thing to take or the place to use, the item in the bar, and the gate
// of the close-up around it. Only the back street's gifts are handed over.
TEST_F(DrugstoreTest, TheHintLeadsToWhatIsThereAtEveryStep) {
  bool reached = false;
  int steps = 0;
  for (const ProgressRow& row : level3::EventOrder()) {
    reached = reached || row.event == "opn_raincliffsquare";
    if (!reached || (row.room != SQUARE && row.room != DRUGSTORE)) continue;
    SCOPED_TRACE(row.event);
    ++steps;
    profile = {};
    StartAt(row.event, row.room);
    Play("wait 1");
    if (row.event == "use_medicalamulet1" || row.event == "use_medicalamulet2") Hand("inv_medicalamulet2");
    if (row.event == "use_caduceus1") Hand("inv_caduceus1");
    const std::optional<NextStep> next = cmn().hints.Next();
    ASSERT_TRUE(next);
    if (next->entry.room == "int_button_skull" || next->event != row.event) {
      EXPECT_EQ(next->event, row.event);
      continue;
    }
    for (const std::string& object : {next->entry.get_obj, next->entry.use_place, next->entry.zz_gate}) {
      if (!object.empty() && !object.starts_with("int_") && !object.starts_with("obj_int_")) {
        EXPECT_TRUE(Object(object).Exists()) << object;
      }
    }
    if (next->entry.type == HintType::Use) Play("now expect has " + next->entry.inv_obj);
  }
  EXPECT_GE(steps, 40);  // The two rooms have 42 rows in the order.
}

}  // namespace
}  // namespace casebook
