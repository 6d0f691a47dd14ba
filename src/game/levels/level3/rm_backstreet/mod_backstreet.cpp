// The back street behind the rain-cliff square, where the Collector's family is cornered and the main story ends. A
// case at their feet, a kiosk with a police door and a first-aid door, and an old entrance hall with a round cap in
// its wall hand on to the drugstore and take from it; the handmade cuffs make the arrest, and the outro leads to the
// credits.
#include "game/framework/menu_rooms.h"
#include "game/kit/room.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

using host::Curve;
using host::Property;

// The round cap only jolts when it is pressed before the rose is in it.
constexpr double JOLT_TIME = 0.4;
constexpr double JOLT_HEIGHT = -2;

// "level3/sfx/aud_use_<item>_backstreet".
std::string UseSound(const std::string& item) { return "level3/sfx/aud_use_" + item + "_backstreet"; }

class BackStreet final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    Ambience({"level3/env/aud_backstreet_env"}, 0);
    Ambient({"obj_backstreet_anim"});
    FirstVisit(
        {Say("bbt_villains_opn"), Voice("level3/voc/aud_zzada_3_3lvl_voc"), NextTask("lvl3_4_prevent_catastrophe")});
    Morph(16);
    CutScene("backstreet_anim", here, {.area = "obj_backstreet_see_anim", .then = {Say("bbt_backstreet_see_anim")}});

    const Step outro = Outro();
    Villains(outro);
    Kiosk();
    EntranceHall();
    here.OnOpen({IfDone("use_handmadecuffs", outro)});
  }

  // The arrest's last step: the film, and then the credits, which find the story told.
  Step Outro() {
    return Film("backstreet_outro", {.video = "vid_backstreet_outro",
                                     .voice = "level3/voc/aud_vid_backstreet_outro_voc",
                                     .sound = "level3/sfx/aud_backstreet_outroclip3hr",
                                     .then = {Blacken(Name()), Goto(CREDITS_ROOM)}});
  }

  // The Collector's family, with a case that a letter opens on the second half of the staff, the first half and a
  // crumpled paper at their feet, and a doodle. The case is seen close up in a bubble. The cuffs end it.
  void Villains(const Step& outro) {
    View& villains = CloseUp(
        "villains", {.emptied_by = {"get_caduceus1", "get_crumpledpaper", "get_caduceus2", "use_handmadecuffs"}});
    // The bubble folds at every closing; after the arrest the close-up never opens again.
    Inset(villains, {.folded = {100, 300}, .open = {-340, -145}, .until = "see_backstreet_outro"});
    Note("spr_villains_doodle", villains);

    PickUp("caduceus1", villains, {.scene = {Delete("spr_backstreet_caduceus1")}});
    PickUp("crumpledpaper", villains, {.opens = true, .scene = {Delete("spr_backstreet_paper")}});

    Use("lettera", villains,
        {.begin = {Delete("anm_villains_case_hh")},
         .sound = UseSound("lettera"),
         .action = {Opaque("anm_villains_case_opening"), Play("anm_villains_case_opening", "case_opening")},
         .end = {Takeable("spr_villains_caduceus2"), Settle("anm_villains_case_opening"),
                 Delete("spr_backstreet_zz_villains_case")},
         .then = {Say("bbt_villains_use_lettera_done")},
         .feedback = {Play("anm_villains_case_hh", "case_hh")}});
    PickUp("caduceus2", villains, {.scene = {Delete("spr_backstreet_caduceus2")}});

    // The close-up closes as the cuffs are on; the film follows once it has finished closing, never while it zooms.
    Use("handmadecuffs", villains,
        {.begin = {Delete("anm_villains_hh", "anm_villains_all")},
         .sound = UseSound("handmadecuffs"),
         .action = {Opaque("anm_villains_cuffs_using"), Play("anm_villains_cuffs_using", "cuffs_using")},
         .end = {Settle("anm_villains_cuffs_using"),
                 Opaque("anm_backstreet_forehand_cuff", "anm_backstreet_backhand_cuff"),
                 Delete("anm_backstreet_forehand_gun", "anm_backstreet_backhand_gun")},
         .feedback = {PlayInstead({"anm_villains_all"}, "anm_villains_hh", "hh")}});
    villains.OnClose({IfDone("use_handmadecuffs", outro)});
  }

  // A news kiosk with two locked doors: the police badge opens the one on the cuffs, the triangle the first-aid one.
  void Kiosk() {
    const View& kiosk = CloseUp("kiosk", {.emptied_by = {"get_medicalamulet2", "get_handmadecuffs"}});
    OnPress("obj_kiosk_clk_papers", {Reaction({.text = "bbt_kiosk_clk_papers"})});

    Use("trianglepiece", kiosk,
        {.begin = {Delete("anm_kiosk_xx_door_medical1"), Opaque("anm_kiosk_open_door_medical")},
         .sound = UseSound("trianglepiece"),
         .action = {Play("anm_kiosk_open_door_medical", "open_door_medical")},
         .end = {Reveal("spr_kiosk_medicalamulet2"), Takeable("spr_kiosk_medicalamulet2"),
                 Settle("anm_kiosk_open_door_medical"), Delete("spr_backstreet_zz_kiosk_medical")},
         .then = {Say("bbt_kiosk_use_trianglepiece_done")},
         .feedback = {Play("anm_kiosk_xx_door_medical1", "xx_door_medical1")}});
    PickUp("medicalamulet2", kiosk);

    Use("policebadge", kiosk,
        {.begin = {Delete("anm_kiosk_xx_door_police1"), Opaque("anm_kiosk_open_door_police")},
         .sound = UseSound("policebadge"),
         .action = {Play("anm_kiosk_open_door_police", "open_door_police")},
         .end = {Reveal("spr_kiosk_handmadecuffs"), Takeable("spr_kiosk_handmadecuffs"),
                 Settle("anm_kiosk_open_door_police"), Delete("spr_backstreet_zz_kiosk_police")},
         .then = {Say("bbt_kiosk_use_policebadge_done")},
         .feedback = {Play("anm_kiosk_xx_door_police1", "xx_door_police1")}});
    PickUp("handmadecuffs", kiosk, {.scene = {Delete("spr_kiosk_handmadecuffs_shadow")}});
  }

  // An old entrance hall: the old key opens its door on the triangle and on a round cap in the wall, which the rose
  // figurine turns open on the letter. The cap is a close-up of its own, opened from the hall.
  void EntranceHall() {
    const View& hall = CloseUp("entrancehall", {.look = {.from = host::Vec2{148, 164}, .to = host::Vec2{592, 416}},
                                                .emptied_by = {"get_trianglepiece", "get_lettera"}});
    Use("oldkey", hall,
        {.begin = {Delete("anm_entrancehall_xx_door"), Opaque("anm_entrancehall_open_door")},
         .sound = UseSound("oldkey"),
         .action = {Play("anm_entrancehall_open_door", "open_door")},
         .end = {Reveal("spr_entrancehall_trianglepiece"), Takeable("spr_entrancehall_trianglepiece"),
                 Settle("anm_entrancehall_open_door"), Opaque("spr_backstreet_zz_entrancehall_door_open"),
                 Enable("gzz_entrancehall_entrancehall_2"), Delete("spr_backstreet_zz_entrancehall_door")},
         .then = {Say("bbt_entrancehall_use_oldkey_done")},
         .feedback = {Play("anm_entrancehall_xx_door", "xx_door")}});
    PickUp("trianglepiece", hall);

    // The cap's things keep the hall's names, although they lie in the cap's own close-up.
    const View& cap = CloseUp(
        "entrancehall_2",
        {.inside = &hall, .look = Frameless({684, 501}, {347, 262}, {182, -164}), .emptied_by = {"get_lettera"}});
    const NameView round_cap = "anm_entrancehall_round_cap";
    const Step jolt = Step::Holding([round_cap = std::string(round_cap)](Hub& cmn, host::Callback go_on) {
      cmn.scene[round_cap].Animate(
          Property::Y,
          {{0, Curve::Linear, 0}, {JOLT_TIME / 2, Curve::Linear, JOLT_HEIGHT}, {JOLT_TIME, Curve::Linear, 0}},
          std::move(go_on), {.relative = true});
    });
    Use("rosefigurine", cap,
        {.place = "obj_entrancehall_use_rosefigurine",
         .begin = {Opaque("anm_entrancehall_use_amulet")},
         .sound = UseSound("rosefigurine"),
         .action = {Start("anm_entrancehall_cap_use_rose", "cap_use_rose"),
                    Play("anm_entrancehall_use_amulet", "use_amulet"),
                    Delete("anm_entrancehall_use_amulet", round_cap, "anm_entrancehall_cap_use_rose"),
                    Opaque("spr_entrancehall_2_round_cap_open"), Play("anm_entrancehall_cap_open", "cap_open")},
         .end = {Delete(round_cap, "anm_entrancehall_use_amulet", "anm_entrancehall_cap_use_rose",
                        "spr_entrancehall_zz_entrancehall_2_cap"),
                 Opaque("spr_entrancehall_2_round_cap_open", "spr_entrancehall_zz_entrancehall_2_cap_open"),
                 Takeable("spr_entrancehall_lettera"), ToEnd("anm_entrancehall_cap_open")},
         .then = {Say("bbt_entrancehall_2_use_rosefigurine_done")},
         .feedback = {jolt}});
    PickUp("lettera", cap, {.object = "spr_entrancehall_lettera"});
  }
};

}  // namespace

ModuleRow BackStreetRoom() { return {"rm_backstreet", MakeModule<BackStreet>}; }

}  // namespace casebook::level3
