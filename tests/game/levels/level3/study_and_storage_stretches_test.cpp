// The shade's study and the storage, stretch by stretch as the walkthrough plays them, each from the save that the
// chapter's order leads to: a relaunch then shows the room and its close-ups as play left them.
#include <string>
#include <vector>

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

class StudyAndStorageStretchesTest : public Level3Test {
 protected:
  // After each, a relaunch must bring back the look of the room.
  void PlayEach(const std::string& room, const std::vector<StretchCase>& cases) {
    PlayEachStretch(cases, [this, room](const StretchCase&) {
      ExpectTheSameAfterARelaunch(Look(room), [this, room] {
        Goto(room);
        Play("expect room " + room + " \n wait 2");
      });
    });
  }

  static Scenery Look(const std::string& room) {
    if (room == "rm_shadestudy") {
      return {.roots = {room, "zz_table_lvl3", "zz_fillingcabinet", "zz_stashinwall"},
              .blinking = {"obj_shadestudy_morph"}};
    }
    return {.roots = {room, "zz_globe", "zz_knight", "zz_stand_lvl3", "zz_arch"},
            // The hall's lightning flickers of itself.
            .blinking = {"obj_storage_morph", "anm_storage_lightning_normal_hall"}};
  }
};

TEST_F(StudyAndStorageStretchesTest, TheStudysStretches) {
  PlayEach("rm_shadestudy", {
                                {"shadestudy_arrival", "opn_shadestudy", "rm_courtyard", {}},
                                {"shadestudy_badge", "use_passkey", "rm_courtyard", {}},
                                {"shadestudy_knob", "use_weight", "rm_storage", {}},
                                {"shadestudy_figurine", "use_detectivefigurine", "rm_storage", {}},
                                {"shadestudy_hint", "use_drawer_handle", "rm_shadestudy", {}},
                            });
}

TEST_F(StudyAndStorageStretchesTest, TheStoragesStretches) {
  PlayEach("rm_storage", {
                             {"storage_device", "see_storage_cataclysm", "rm_storage", {}},
                             {"storage_spring", "use_spring", "rm_entrancetoheadquarters", {}},
                         });
}

}  // namespace
}  // namespace casebook
