// The rain-cliff square, where the transition lets the agents out. Rizuzad's ghost waits by the skull with half of the
// fire amulet; a street lamp with a squirrel in it, the drugstore's locked door, a broken car and a fence with a
// briefcase behind it hold the rest. The way on leads into the drugstore and, once the lamp burns, down the back
// street.
#include "game/kit/room.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

// "level3/sfx/aud_use_<item>_raincliffsquare".
std::string UseSound(const std::string& item) { return "level3/sfx/aud_use_" + item + "_raincliffsquare"; }

class RainCliffSquare final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_raincliffsquare_opn"), NextTask("lvl3_3_find_family")});
    Ambience({"level3/env/aud_raincliffsquare_env"}, 0);
    Ambient({"vid_raincliffsquare_fire_window", "vid_raincliffsquare_fire_trashcan"});
    Morph(20);
    Collectible(10);

    Rizuzad();
    Flashlight();
    Keyhole();
    BrokenCar();
    Fences();
  }

  // The skull calls as soon as the square is first seen; its ghost raises his arm and leaves half of the fire amulet.
  void Rizuzad() {
    const Step skull = CutScene(
        "skull_6", here, {.sound = "level3/sfx/aud_see_skull_5", .bar = {OfferSkullTalk()}, .then = {ShowSkull()}});
    here.OnOpen({skull});
    const Step amulet = PickUp("fireamulet1", here);
    Dialogue("rizuzad_6", {.phrases = 3,
                           .by_skull = true,
                           .lip_sync = true,
                           .at_phrase = {{3,
                                          {Sound("level2/sfx/aud_see_ghost_act"),
                                           Gesture("anm_raincliffsquare_arm_static_down", "anm_raincliffsquare_arm_up",
                                                   "arm_up", {"anm_raincliffsquare_arm_static_up"})}}},
                           .end = {Enable("spr_raincliffsquare_fireamulet1")},
                           .then = {amulet}});
  }

  // The street lamp: a tripod leans on it, a stick of metal is wedged in its post, a squirrel sits in its lantern with
  // something shiny, and its wick is dry. Once the lantern burns, the back street is light enough to walk down.
  void Flashlight() {
    View& lamp = CloseUp("flashlight", {.emptied_by = {"use_flintandsteel"}});
    const Condition tripod_taken = Done("get_tripod");

    PickUp("tripod", lamp,
           {.opens = true,
            .bar = {If(!Done("get_tripodpart"), {Glow("tripod", false)})},
            .scene = {Delete("spr_raincliffsquare_zz_flashlight_tripod")}});

    const Step rod = PickUp("metalrod", lamp, {.scene = {Delete("spr_raincliffsquare_zz_flashlight_stick")}});
    Use("hacksaw_lvl3", lamp,
        {.guard = tripod_taken,
         .begin = {Delete("anm_flashlight_hh_stick"), Opaque("anm_flashlight_stick")},
         .sound = UseSound("hacksaw_lvl3"),
         .action = {Play("anm_flashlight_stick", "stick")},
         .end = {Show("spr_flashlight_metalrod"), Takeable("spr_flashlight_metalrod"), Delete("anm_flashlight_stick")},
         .then = {rod},
         .feedback = {Play("anm_flashlight_hh_stick", "hh_stick")}});

    Use("nuts", lamp,
        {.guard = tripod_taken,
         .begin = {Delete("anm_flashlight_squirrel_hh", "anm_flashlight_squirrel_statics"),
                   Opaque("anm_flashlight_use_nut_squirrel")},
         .sound = UseSound("nuts"),
         .action = {Play("anm_flashlight_use_nut_squirrel", "use_nut_squirrel")},
         .end = {Show("spr_flashlight_nuclearicon"), Takeable("spr_flashlight_nuclearicon"),
                 ToEnd("anm_flashlight_use_nut_squirrel"), Delete("anm_raincliffsquare_zz_flashlight")},
         .then = {Say("bbt_flashlight_use_nuts_done")},
         .feedback = {PlayInstead({"anm_flashlight_squirrel_statics"}, "anm_flashlight_squirrel_hh", "squirrel_hh")}});
    PickUp("nuclearicon", lamp);

    Use("flintandsteel", lamp,
        {.guard = tripod_taken,
         .begin = {Delete("anm_flashlight_hh_fire", "anm_flashlight_fon_2"), Opaque("anm_flashlight_fire")},
         .sound = UseSound("flintandsteel"),
         .action = {Play("anm_flashlight_fire", "fire")},
         .end = {OpenPassage("grm_raincliffsquare_backstreet"), ToEnd("anm_flashlight_fire"),
                 Opaque("anm_raincliffsquare_3_plan_light"), Delete("anm_raincliffsquare_3_plan_dark")},
         .then = {Say("bbt_flashlight_use_flintandsteel_done")},
         .feedback = {Play("anm_flashlight_hh_fire", "hh_fire")}});
  }

  // The drugstore's door: the tripod's missing leg is jammed in front of its keyhole.
  void Keyhole() {
    const View& door = CloseUp("keyhole", {.emptied_by = {"use_drugstorekey"}});
    PickUp("tripodpart", door,
           {.bar = {Glow("tripod")},
            .scene = {Delete("spr_raincliffsquare_zz_keyhole_tripod"), Enable("obj_keyhole_use_drugstorekey"),
                      NoInput("anm_keyhole_xx_door")}});
    Use("drugstorekey", door,
        {.guard = Done("get_tripodpart"),
         .sound = UseSound("drugstorekey"),
         .action = {Swap("anm_keyhole_xx_door", "anm_keyhole_key_opendoor"),
                    Play("anm_keyhole_key_opendoor", "key_opendoor")},
         .end = {OpenPassage("grm_raincliffsquare_drugstore"), Settle("anm_keyhole_key_opendoor"),
                 Opaque("spr_raincliffsquare_zz_keyhole_dooropen"), Delete("anm_keyhole_xx_door")},
         .then = {Say("bbt_keyhole_use_drugstorekey_done")},
         .feedback = {Play("anm_keyhole_xx_door", "xx_door")}});
  }

  // A broken car, its door stuck: the metal rod prises it open on a note, the drugstore's key and a box that only the
  // fire amulet's emblem opens, with a flint and steel in it.
  void BrokenCar() {
    View& car = CloseUp("brokencar", {.emptied_by = {"get_flintandsteel", "get_collect2_item_12"}});
    Note("spr_brokencar_paper", car);
    Use("metalrod", car,
        {.sound = UseSound("metalrod"),
         .action = {Swap("anm_brokencar_xx_door_car", "anm_brokencar_open_door_car"),
                    Play("anm_brokencar_open_door_car", "open_door_car")},
         .end = {Input("spr_brokencar_paper", "spr_brokencar_collect2_item_12"), Show("spr_brokencar_drugstorekey"),
                 Takeable("spr_brokencar_drugstorekey"), Enable("obj_brokencar_use_fireamulet1"),
                 Opaque("spr_raincliffsquare_zz_brokencar"),
                 Delete("anm_brokencar_xx_door_car", "anm_brokencar_open_door_car")},
         .then = {Say("bbt_brokencar_use_metalrod_done")},
         .feedback = {Play("anm_brokencar_xx_door_car", "xx_door_car")}});
    PickUp("drugstorekey", car);
    PuzzlePiece(12, car);

    Use("fireamulet1", car,
        {.guard = Done("use_metalrod"),
         .sound = UseSound("fireamulet1"),
         .action = {Swap("anm_brokencar_xx_flintandsteel_cap", "anm_brokencar_open_flintandsteel_cap"),
                    Play("anm_brokencar_open_flintandsteel_cap", "open_flintandsteel_cap")},
         .end = {Show("spr_brokencar_flintandsteel"), Takeable("spr_brokencar_flintandsteel"),
                 Settle("anm_brokencar_open_flintandsteel_cap"), Delete("anm_brokencar_xx_flintandsteel_cap")},
         .then = {Say("bbt_brokencar_use_fireamulet1_done")},
         .feedback = {Play("anm_brokencar_xx_flintandsteel_cap", "xx_flintandsteel_cap")},
         .feedback_text = "bbt_brokencar_use_fireamulet",
         .feedback_sound = "level3/sfx/aud_hh_use_fireamulet"});
    PickUp("flintandsteel", car);
  }

  // A fence with a gap too narrow to reach through: the tripod props its loose board up on a hacksaw, and the briefcase
  // behind it has a badge-shaped lock.
  void Fences() {
    const View& fence = CloseUp("fences", {.emptied_by = {"use_nuclearicon"}});
    Use("setuptripod", fence,
        {.begin = {Delete("anm_fences_fence_hh", "spr_fences_hacksaw_lvl3_hh"), Opaque("anm_fences_trenoga_using")},
         .sound = UseSound("setuptripod"),
         .action = {Play("anm_fences_trenoga_using", "trenoga_using")},
         .end = {Show("spr_fences_hacksaw_lvl3"), Takeable("spr_fences_hacksaw_lvl3"),
                 ToEnd("anm_fences_trenoga_using"),
                 Opaque("spr_raincliffsquare_zz_fence_tripod", "spr_raincliffsquare_zz_fence_fence2",
                        "anm_fences_grid"),
                 Delete("spr_raincliffsquare_zz_fence_fence1")},
         .then = {Say("bbt_fences_use_setuptripod_done")},
         .feedback = {Play("anm_fences_fence_hh", "fence_hh")}});
    PickUp("hacksaw_lvl3", fence, {.scene = {Input("obj_fences_use_nuclearicon")}});
    Use("nuclearicon", fence,
        {.begin = {Delete("anm_fences_badge_hh")},
         .sound = UseSound("nuclearicon"),
         .action = {Play("anm_fences_badge_using", "badge_using")},
         .end = {Enable("gmg_raincliffsquare_briefcase")},
         .then = {Goto("mg_briefcase")},
         .feedback = {Play("anm_fences_badge_hh", "badge_hh")}});
  }
};

}  // namespace

ModuleRow RainCliffSquareRoom() { return {"rm_raincliffsquare", MakeModule<RainCliffSquare>}; }

}  // namespace casebook::level3
