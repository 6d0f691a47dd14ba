// James's suitcase, in the car. Each box of three finds frees a cartridge, which goes into its own hole of the flare
// case; with the fourth one in, the case's cap opens on the flare.
#include <string>

#include "game/kit/boxes_scene.h"
#include "game/kit/ho_room.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

class JamesSuitcase final : public BoxesScene {
 public:
  using BoxesScene::BoxesScene;

 private:
  void Script() override {
    for (int n = 1; n <= 12; ++n) Task("subject_" + std::to_string(n));
    // The cap holds the lock until it is open, so that the flare is found once, and not again by a press meanwhile.
    Boxes({.part = "bullet",
           .boxes = {{"subject_4", "subject_8", "subject_11"},
                     {"subject_1", "subject_10", "subject_12"},
                     {"subject_2", "subject_5", "subject_6"},
                     {"subject_3", "subject_7", "subject_9"}},
           .sound_folder = "levelext/sfx",
           .opening = {Delete(Spr("bullet_win1")), Opaque(Anm("cap_open")), Play(Anm("cap_open"), "cap_open")},
           .opening_holds_lock = true});
    for (const char* note : {"text1", "text2", "text3"}) Note(note);
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeJamesSuitcase(HoFrame& frame) { return std::make_unique<JamesSuitcase>(frame); }

ModuleRow JamesSuitcaseScene() {
  return HoRoom("ho_jamessuitcase_ext", MakeJamesSuitcase,
                {.parent = "jamescar_ext",
                 .reward = "inv_flare_ext",
                 .ambience = "levelext/env/aud_jamescar_env_2",
                 .with_reward = {Glow("flaregun_ext")},
                 .in_parent = {Delete("spr_jamescar_ext_zz_case_ext_jamessuitcase_subject"),
                               Opaque("spr_jamescar_ext_zz_case_ext_jamessuitcase_open")}});
}

}  // namespace casebook::levelext
