// The distorted hall, where the chapter ends. The Collector has hung James and Brown from the ceiling; a bureau, a
// dry fountain and a hotbed pass their finds to one another, and the rope, the shard, the bandage and the smelling
// salts bring the partners down and round.
#include "game/kit/room.h"
#include "game/kit/scene_steps.h"
#include "game/kit/story_steps.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr auto FLY_AMBIENCE = "level2/env/aud_distortedhall_fly_env";

class DistortedHall final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    Ambient({"obj_distortedhall_anim1", "obj_distortedhall_anim2", "obj_distortedhall_zz_hotbed",
             "anm_distortedhall_az_all", "anm_distortedhall_az_al2", "anm_distortedhall_az_rope_all",
             "anm_bureau_plant", "anm_bureau_light", "anm_hotbed_all", "anm_hotbed_key_all2",
             "anm_fountain_water_statick", "anm_fountain_drops", "anm_fountain_drop", "anm_fountain_hook_statick"});
    // The flies buzz round the partners for as long as they hang there.
    here.OnOpen({Unless("use_ropewithhook", StartAmbience(FLY_AMBIENCE, 0.5))});
    here.OnPreClose({StopAmbience(FLY_AMBIENCE, 0.2)});

    Collector();
    View& bureau = Bureau();
    PuzzlePiece(8, bureau, {Delete("spr_distortedhall_zz_bureau_puzzle")});
    Morph(9);
    Fountain();
    Hotbed();
    Partners();
  }

  // The Collector shows himself and chains Zere Ruvi, who must first get out of her shackles.
  void Collector() {
    Steps lock_map;
    for (const char* room : {"outsidehotel", "secondfloor", "terribleroom", "distortedhall"}) {
      lock_map += {LockOnMap(room)};
    }
    const Step collector =
        Film("distortedhall_collector", {.video = "vid_distortedhall_collector",
                                         .voice = "level2/voc/aud_vid_collector_voc",
                                         .bar = lock_map,
                                         .end = {Delete("obj_distortedhall_see_collector")},
                                         .then = {NextTask("lvl2_6_save_partners"),
                                                  Say("bbt_distortedhall_after_see_collector"), Goto("ho_shackles")}});
    here.OnOpen({collector});

    // The film sends the player into the shackles; one who leaves them unfinished comes back in by their gate, which
    // a won scene no longer offers.
    const NameView gate = "gho_distortedhall_shackles";
    On("see_distortedhall_collector", {Unless("win_shackles", Reveal(gate))});
    On("win_shackles", {IfDone("win_shackles", Conceal(gate))});  // A level load replays the started scene too.
  }

  // The photo, a crack that the tweezers reach into, and a box that the hotbed's key opens.
  View& Bureau() {
    // Both panes lie in the bureau, so it is empty only once both are out, and the puzzle piece with them.
    View& bureau =
        CloseUp("bureau",
                {.emptied_by = {"get_stainedglasswindowpart1", "get_stainedglasswindowpart3", "get_collect2_item_8"}});
    Note("spr_bureau_photo", bureau);
    PickUp("woodenpattern1", bureau, {.scene = {Delete("spr_distortedhall_zz_bureau_woodenpattern1")}});

    Use("tweezers", bureau,
        {.begin = {Delete("anm_bureau_hh_tweezers"), Opaque("anm_bureau_use_tweezers")},
         .action = {Play("anm_bureau_use_tweezers", "use_tweezers")},
         .end = {Reveal("spr_bureau_stainedglasswindowpart1", "spr_bureau_clockhands"),
                 Takeable("spr_bureau_stainedglasswindowpart1", "spr_bureau_clockhands"),
                 Opaque("spr_distortedhall_zz_bureau_part1"), Delete("anm_bureau_use_tweezers")},
         .then = {Say("bbt_bureau_use_tweezers_done")},
         .feedback = {Play("anm_bureau_hh_tweezers", "hh_tweezers")}});
    PickUp("stainedglasswindowpart1", bureau, {.scene = {Delete("spr_distortedhall_zz_bureau_part1")}});
    PickUp("clockhands", bureau);

    Use("key_lvl2", bureau,
        {.begin = {Delete("anm_bureau_hh_box"), Opaque("anm_bureau_use_key_box")},
         .action = {Play("anm_bureau_use_key_box", "use_key_box")},
         .end = {Takeable("spr_bureau_stainedglasswindowpart3"),
                 Opaque("spr_bureau_box_open", "spr_distortedhall_zz_bureau_box_open"),
                 Delete("anm_bureau_use_key_box", "spr_distortedhall_zz_bureau_box")},
         .then = {Say("bbt_bureau_use_key_lvl2_done")},
         .feedback = {Play("anm_bureau_hh_box", "hh_box")}});
    PickUp("stainedglasswindowpart3", bureau);
    return bureau;
  }

  // A dry fountain with a clock for a door: its hands open the door, its valve brings the water and the hook up, and
  // the metal fragment opens the little door below.
  void Fountain() {
    View& fountain = CloseUp("fountain", {.look = UnderFrame(host::Vec2{776, 379}, host::Vec2{420, 360}),
                                          .emptied_by = {"get_hintfragment3"}});
    // The fragment empties the fountain, so the bubble is never folded after it: it goes with the close-up. It opens
    // in the close-up's lower right corner, inside its frame.
    Inset(fountain, {.folded = {23, 241}, .open = {216, 126}, .until = "get_hintfragment3"});
    PickUp("woodenpattern2", fountain, {.scene = {Delete("spr_distortedhall_zz_fountain_woodenpattern2")}});

    Use("clockhands", fountain,
        {.begin = {Delete("anm_fountain_hh_door"), Opaque("anm_fountain_use_arrows")},
         .action = {Opaque("anm_fountain_hands"), Play("anm_fountain_hands", "fit"),
                    Play("anm_fountain_use_arrows", "use_arrows")},
         .end = {Takeable("spr_fountain_activatorpart"), Opaque("anm_fountain_hands"), ToEnd("anm_fountain_hands"),
                 ToEnd("anm_fountain_use_arrows"), Opaque("spr_distortedhall_zz_fountain_open_door")},
         .then = {Say("bbt_fountain_use_clockhands_done")},
         .feedback = {Play("anm_fountain_hh_door", "hh_door")}});
    PickUp("activatorpart", fountain, {.scene = {Delete("spr_distortedhall_zz_fountain_activator_part")}});

    Use("valve", fountain,
        {.begin = {Delete("anm_fountain_hh_crane"), Transparent("anm_fountain_drop"), Opaque("vid_fountain_valve")},
         .action = {Video("vid_fountain_valve")},
         .end = {Opaque("spr_fountain_hook"), Takeable("spr_fountain_hook"),
                 Restore("anm_fountain_water_statick", "anm_fountain_drops2", "anm_fountain_drops_behind",
                         "anm_fountain_drop"),
                 Rewind("anm_fountain_hook_statick"), Opaque("spr_fountain_valve"),
                 Reveal("anm_distortedhall_fountain"), Activate("anm_distortedhall_fountain"),
                 Delete("vid_fountain_valve")},
         .then = {Say("bbt_fountain_use_valve_done")},
         .feedback = {Play("anm_fountain_hh_crane", "hh_crane")}});
    PickUp("hook", fountain, {.bar = {Glow("coil")}});

    Use("metallicfragment", fountain,
        {.begin = {Delete("anm_fountain_hh_minidoor"), Opaque("anm_fountain_open_minidoor")},
         .action = {Play("anm_fountain_open_minidoor", "open_minidoor")},
         .end = {Takeable("spr_fountain_hintfragment3"), ToEnd("anm_fountain_open_minidoor"),
                 Delete("spr_distortedhall_zz_fountain_minidoor")},
         .then = {Say("bbt_fountain_use_metallicfragment_done")},
         .feedback = {Play("anm_fountain_hh_minidoor", "hh_minidoor")}});
    PickUp("hintfragment3", fountain, {.scene = {Delete("spr_distortedhall_zz_fountain_paper")}});
  }

  // A hotbed gone to weeds: the three fragments make a label that names the salts, the wrench frees the valve and the
  // sprinkler washes the key out of the soil.
  void Hotbed() {
    const View& hotbed = CloseUp("hotbed", {.emptied_by = {"get_ammonia"}});

    Use("hintfragment", hotbed,
        {.action = {Meanwhile({FlyIn("spr_hotbed_paperpart2")}), Meanwhile({FlyIn("spr_hotbed_paperpart3")}),
                    FlyIn("spr_hotbed_paperpart1")},
         .end = {Show("spr_hotbed_paperpart1", "spr_hotbed_paperpart2", "spr_hotbed_paperpart3", "txt_hotbed_label"),
                 Takeable("spr_hotbed_ammonia"), Delete("obj_hotbed_flask"),
                 Opaque("spr_distortedhall_zz_hotbed_paper2")},
         .feedback = {Nothing()}});
    PickUp("ammonia", hotbed);
    OnPress("obj_hotbed_flask", {Reaction({.text = "bbt_hotbed_flask"})});

    Use("wrench2", hotbed,
        {.begin = {Opaque("vid_hotbed_wrench")},
         .action = {Video("vid_hotbed_wrench")},
         .end = {Opaque("spr_hotbed_valve", "spr_distortedhall_zz_hotbed_valve1"), Takeable("spr_hotbed_valve"),
                 Delete("vid_hotbed_wrench", "anm_hotbed_hh1", "spr_distortedhall_zz_hotbed_bolt")},
         .then = {Say("bbt_hotbed_use_wrench2_done")},
         .feedback = {Play("anm_hotbed_hh1", "hh1")}});
    PickUp("valve", hotbed, {.scene = {Delete("spr_distortedhall_zz_hotbed_valve1")}});

    Use("sprinkler", hotbed,
        {.begin = {Opaque("anm_hotbed_use_part")},
         .action = {Play("anm_hotbed_use_part", "use_part"), Opaque("vid_hotbed_water", "vid_hotbed_tube"),
                    Delete("vid_hotbed_water_hh"), StartVideo("vid_hotbed_tube"), Video("vid_hotbed_water")},
         .end = {Opaque("spr_hotbed_key_lvl2"), Takeable("spr_hotbed_key_lvl2"), Restore("anm_hotbed_key_all2"),
                 Resume("anm_hotbed_key_all2"),
                 Opaque("anm_hotbed_patch_key", "anm_hotbed_water_for_key", "vid_hotbed_tube",
                        "spr_distortedhall_zz_hotbed_nozzle"),
                 Delete("vid_hotbed_water_hh", "anm_hotbed_use_part", "vid_hotbed_water")},
         .then = {Say("bbt_hotbed_use_sprinkler_done")},
         .feedback = {Opaque("vid_hotbed_water_hh"), Video("vid_hotbed_water_hh")}});
    PickUp("key_lvl2", hotbed);
  }

  // James and Brown hang from the ceiling: the rope and hook pull them over, the shard cuts them down, the bandage
  // dresses their wounds and the smelling salts wake them. Then the ghost has a last word, and the chapter ends.
  void Partners() {
    const Step skull =
        CutScene("skull_4", here, {.bar = {OfferSkullTalk()}, .then = {Say("bbt_distortedhall_after_see_skull_4")}});
    here.OnPreOpen({If(Done("use_ropewithhook", "use_sharpshard2"), {skull})});

    Use("ropewithhook", here,
        {.begin = {Delete("anm_distortedhall_az_all")},
         .sound = "",
         .action = {StopAmbience(FLY_AMBIENCE, 0.2), Sound("level2/sfx/aud_use_ropewithhook"),
                    Opaque("anm_distortedhall_az_get_them", "anm_distortedhall_az_rope"),
                    Start("anm_distortedhall_az_rope", "rope"), Play("anm_distortedhall_az_get_them", "get_them")},
         .end = {Delete("anm_distortedhall_az_get_them", "anm_distortedhall_az_rope"),
                 Input("obj_distortedhall_use_sharpshard2"),
                 Enable("anm_distortedhall_az_al2", "anm_distortedhall_az_rope_all")},
         .then = {If(Done("use_sharpshard2"), {skull}), NextTask("lvl2_7_bing_round")},
         .feedback = {Voice("level2/voc/aud_james_1_2lvl_voc"), Wait(0.9)},
         .feedback_sound = ""});

    const NameView rope = "anm_distortedhall_az_rope_all";
    const NameView shaking = "anm_distortedhall_az_rope_hh";
    const NameView cut = "anm_distortedhall_az_rope_cut";
    Use("sharpshard2", here,
        {.item = "inv_sharpshard",
         .guard = Done("use_ropewithhook"),
         .spent = Done("use_sharpshard", "use_matches2"),
         .begin = {Delete(shaking, rope)},
         .action = {Opaque(cut), Play(cut, "rope_cut")},
         .end = {Delete(cut), Input("obj_distortedhall_use_bandage_lvl2")},
         .then = {If(Done("use_ropewithhook"), {skull})},
         .feedback = {Opaque(shaking), Transparent(rope), Play(shaking, "rope_hh"), Transparent(shaking),
                      Restore(rope)}});

    const NameView heal = "anm_distortedhall_az_heal_them";
    Use("bandage_lvl2", here,
        {.guard = Done("use_sharpshard2"),
         .action = {Opaque(heal), Meanwhile({Wait(0.6), Show("spr_distortedhall_bl3")}),
                    Meanwhile({Wait(1), Show("spr_distortedhall_bl1")}), Play(heal, "heal_them")},
         .end = {Input("obj_distortedhall_use_ammonia"), Show("spr_distortedhall_bl1", "spr_distortedhall_bl3"),
                 Opaque(heal), Frame(heal, 500)},
         .then = {Say("bbt_distortedhall_use_bandage_lvl2_done")}});

    Rizuzad();

    const Step outro = Film("distortedhall_outro", {.video = "vid_distortedhall_outro",
                                                    .voice = "level2/voc/aud_vid_distortedhall_outro_voc",
                                                    .end = {Blacken(Name())},
                                                    .then = {Blacken(Name()), NextChapter("level3")}});
    here.OnOpen({IfDone("use_ammonia", outro)});
    // Before the bandage the salts are only answered: their wounds come first.
    Use("ammonia", here,
        {.guard = Done("use_bandage_lvl2"), .refused = {Say("bbt_distortedhall_use_ammonia_wrong")}, .then = {outro}});
  }

  // The ghost comes at the skull's call once the partners are down, and leaves the chess piece for the horse.
  void Rizuzad() {
    const Step chess_piece = PickUp("chesspiece", here);
    const Step lowers_arm =
        Meanwhile({Gesture("anm_distortedhall_rizuzad_4_arm_static_up", "anm_distortedhall_rizuzad_4_arm_down",
                           "arm_down", {"anm_distortedhall_rizuzad_4_arm_static_down"})});
    Dialogue("rizuzad_4",
             {.phrases = 3,
              .by_skull = true,
              .lip_sync = true,
              .at_phrase = {{3, {GhostHoldsOut("distortedhall_rizuzad_4", "anm_distortedhall_rizuzad_4_diary")}},
                            {4, {lowers_arm}}},
              .end = {Delete("obj_distortedhall_dlg_rizuzad_4")},
              .then = {chess_piece, Say("bbt_distortedhall_after_dlg_rizuzad_4")}});
  }
};

}  // namespace

ModuleRow DistortedHallRoom() { return {"rm_distortedhall", MakeModule<DistortedHall>}; }

}  // namespace casebook::level2
