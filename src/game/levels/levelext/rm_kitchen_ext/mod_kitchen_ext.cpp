// The kitchen, reached through the garden's window. A table with a bag, a box and a salt cellar's cache, a skeleton
// in the corner with a lamp socket, a bag and a music box in its chest, withered flowers in thorns over a plate, and a
// stove with a pot in which something glints. A chain hangs from the ceiling: the carabiner brings down the gears
// that lower the ladder to the attic.
#include <string>

#include "game/kit/room.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

using host::Property;

// "levelext/sfx/aud_use_<item>_kitchen_ext".
std::string UseSound(const std::string& item) { return "levelext/sfx/aud_use_" + item + "_kitchen_ext"; }

constexpr auto STOVE_AMBIENCE = "levelext/env/aud_zz_stove_ext_env";
constexpr auto LIT_STOVE_AMBIENCE = "levelext/env/aud_zz_stove_ext_env_2";
constexpr double STOVE_FADE = 0.2;

class Kitchen final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_kitchen_ext_opn")});
    Ambience({"levelext/env/aud_kitchen_env"}, 0.2);
    Ambient({"obj_kitchen_ext_anim", "obj_kitchen_ext_anim_1", "anm_kitchen_ext_chain_all",
             "anm_kitchen_ext_zz_skeleton_skeleton", "anm_kitchentable_ext_web", "anm_kitchentable_ext_light",
             "vid_kitchen_ext_zz_stove_boiling_water", "anm_skeleton_ext_fon", "anm_skeleton_ext_fon_lamp",
             "anm_witheredflowers_ext_back", "anm_stove_ext_back", "anm_stove_ext_note", "vid_stove_ext_boiling_water",
             "anm_skeleton_ext_2_fon"});
    Morph(29);

    CutScene("kitchen_ext_anm_1", here,
             {.area = "obj_kitchen_ext_see_kitchen_ext_anm_1",
              .action = {PlayAndVanish("anm_kitchen_ext_christina", "DoAnim")},
              .then = {Say("bbt_kitchen_ext_see_anm_1"), Voice("levelext/voc/aud_zzada_2_4lvl_voc"),
                       NextTask("lvl4_5_dead_people")}});

    Table();
    Skeleton();
    WitheredFlowers();
    Stove();
    Chain();
  }

  // The bag opens for the student's medallion, the box for its handle, the cache for the salt cellar's amulet.
  void Table() {
    View& table = CloseUp("kitchentable_ext", {.emptied_by = {"get_knob2_ext", "get_collect2_item_18"}});
    PuzzlePiece(18, table);
    // The photo lies in the bag: closing the table puts it back only once it can be taken out.
    const NameView photo = "spr_kitchentable_ext_foto";
    Note(photo);
    table.OnPreClose({IfDone("use_studentsmedallion_ext", CloseNote(photo))});

    const NameView bag = "anm_kitchentable_ext_open_bag";
    Use("studentsmedallion_ext", table,
        {.sound = UseSound("studentsmedallion_ext"),
         .action = {SwapAndPlay("anm_kitchentable_ext_bag_hh", bag, "open_bag")},
         .end = {Show("spr_kitchentable_ext_flatkey_ext", photo), Takeable("spr_kitchentable_ext_flatkey_ext"),
                 Input(photo), Settle(bag), Input(bag), Opaque("spr_kitchen_ext_zz_kitchentable_ext_bag_open"),
                 Delete("anm_kitchentable_ext_bag_hh", "spr_kitchen_ext_zz_kitchentable_ext_bag")},
         .then = {Say("bbt_kitchentable_ext_use_studentsmedallion_ext_done")},
         .feedback = {Play("anm_kitchentable_ext_bag_hh", "bag_hh")},
         .feedback_sound = "levelext/sfx/aud_hh_use_studentsmedallion_ext"});
    PickUp("flatkey_ext", table);

    const NameView box = "anm_kitchentable_ext_open_box";
    Use("tablehandle_ext", table,
        {.sound = UseSound("tablehandle_ext"),
         .action = {SwapAndPlay("anm_kitchentable_ext_box_hh", box, "open_box")},
         .end = {Show("spr_kitchentable_ext_spade_ext"), Takeable("spr_kitchentable_ext_spade_ext"), Settle(box),
                 Input(box),
                 Opaque("spr_kitchen_ext_zz_kitchentable_ext_box_open", "spr_kitchen_ext_zz_kitchentable_ext_scoop"),
                 Delete("anm_kitchentable_ext_box_hh", "spr_kitchen_ext_zz_kitchentable_ext_box")},
         .then = {Say("bbt_kitchentable_ext_use_tablehandle_ext_done")},
         .feedback = {Play("anm_kitchentable_ext_box_hh", "box_hh")}});
    PickUp("spade_ext", table, {.scene = {Delete("spr_kitchen_ext_zz_kitchentable_ext_scoop")}});

    const NameView cache = "anm_kitchentable_ext_open_cache";
    Use("saltcellaramulet_ext", table,
        {.sound = UseSound("saltcellaramulet_ext"),
         .action = {SwapAndPlay("anm_kitchentable_ext_cache_hh", cache, "open_cache")},
         .end = {Show("spr_kitchentable_ext_knob2_ext"), Takeable("spr_kitchentable_ext_knob2_ext"), Settle(cache),
                 Delete("anm_kitchentable_ext_cache_hh", "spr_kitchen_ext_zz_kitchentable_ext_amulet_cap")},
         .then = {Say("bbt_kitchentable_ext_use_saltcellaramulet_ext_done")},
         .feedback = {Play("anm_kitchentable_ext_cache_hh", "cache_hh")}});
    PickUp("knob2_ext", table, {.scene = {Delete("spr_kitchen_ext_zz_kitchentable_ext_amulet")}});
  }

  // The skeleton holds an empty lamp socket and a shut bag; lit, it shows the music box in its chest, whose slot takes
  // the three notes.
  void Skeleton() {
    View& skeleton = CloseUp("skeleton_ext", {.emptied_by = {"get_claxon_ext"}});
    const View& chest = CloseUp("skeleton_ext_2", {.inside = &skeleton,
                                                   .look = Frameless({438, 326}, {800, 280}, {182, -164}),
                                                   .emptied_by = {"get_claxon_ext"}});
    const NameView newspaper = "spr_skeleton_ext_newspaper";
    Note(newspaper);
    skeleton.OnPreClose({IfDone("use_monogram_lvl4_ext", CloseNote(newspaper))});

    // In the dark, what the lamp will show only gets a word; the lamp lifts the dark off all of it, up close and in the
    // room.
    constexpr auto DARK = "spr_skeleton_ext_dark";
    OnPress("obj_skeleton_ext_clk_dark", {Say("bbt_skeleton_ext_clk_dark")});
    const NameView lamp = "anm_skeleton_ext_lamp";
    Use("lamp_lvl4_ext", skeleton,
        {.begin = {Delete("anm_skeleton_ext_hh_lamp", "obj_skeleton_ext_clk_dark"), Opaque(lamp)},
         .sound = "levelext/sfx/aud_use_lamp_lvl4_kitchen",
         .action = {Meanwhile({Animate(DARK, Property::Alpha, {{0, {}, 1}, {1, {}, 0}})}), Play(lamp, "lamp")},
         .end = {Delete(DARK, "spr_kitchen_ext_zz_skeleton_ext_dark"),
                 Takeable("spr_skeleton_ext_studentsmedallion_ext"),
                 Enable("obj_skeleton_ext_use_monogram_lvl4_ext", "gzz_skeleton_ext_skeleton_ext_2",
                        "anm_skeleton_ext_fon_lamp", "anm_skeleton_ext_fon_notes"),
                 Opaque("anm_skeleton_ext_fon_lamp", "anm_skeleton_ext_fon_notes",
                        "spr_kitchen_ext_zz_skeleton_ext_bulb"),
                 Restore("anm_kitchen_ext_zz_skeleton_skeleton"), Delete(lamp)},
         .then = {Say("bbt_skeleton_ext_use_lamp_lvl4_ext_done")},
         .feedback = {Play("anm_skeleton_ext_hh_lamp", "hh_lamp")}});
    PickUp("studentsmedallion_ext", skeleton, {.scene = {Delete("spr_kitchen_ext_zz_skeleton_ext_badge")}});

    const NameView bag = "anm_skeleton_ext_open_bag";
    Use("monogram_lvl4_ext", skeleton,
        {.begin = {Delete("anm_skeleton_ext_hh_bag"), Opaque(bag)},
         .sound = UseSound("monogram_lvl4_ext"),
         .action = {Play(bag, "open_bag")},
         .end = {Show("spr_skeleton_ext_tablehandle_ext", newspaper), Takeable("spr_skeleton_ext_tablehandle_ext"),
                 Input(newspaper), Settle(bag), Opaque("spr_kitchen_ext_zz_skeleton_ext_open"),
                 Delete("spr_kitchen_ext_zz_skeleton_ext_close")},
         .then = {Say("bbt_skeleton_ext_use_monogram_lvl4_ext_done")},
         .feedback = {Play("anm_skeleton_ext_hh_bag", "hh_bag")}});
    PickUp("tablehandle_ext", skeleton);

    // The door of the music box and the notes going in: whichever ends first ends the use.
    const NameView door = "anm_skeleton_ext_2_open_door";
    const NameView notes = "anm_skeleton_ext_2_notes_use";
    Use("musicalnote_ext", chest,
        {.place = "obj_skeleton_ext_use_musicalnote_ext",
         .begin = {Delete("spr_skeleton_ext_2_arm2", "anm_skeleton_ext_2_hh_slot", "spr_skeleton_ext_2_cap_circle",
                          "anm_skeleton_ext_fon_notes"),
                   Opaque(door, notes)},
         .sound = UseSound("musicalnote_ext"),
         .action = {Start(door, "open_door"), Play(notes, "notes_use")},
         .end = {Opaque("spr_skeleton_ext_key_1", "spr_skeleton_ext_key_2", "spr_skeleton_ext_key_3",
                        "spr_skeleton_ext_open_cap", "spr_kitchen_ext_zz_skeleton_ext_cap_open"),
                 Settle(door, notes), Show("spr_skeleton_ext_claxon_ext"), Takeable("spr_skeleton_ext_claxon_ext"),
                 Delete("spr_skeleton_ext_closed_cap", "spr_kitchen_ext_zz_skeleton_ext_cap_closed")},
         .then = {Say("bbt_skeleton_ext_2_use_musicalnote_ext_done")},
         .feedback = {Play("anm_skeleton_ext_2_hh_slot", "hh_slot")}});
    PickUp("claxon_ext", chest,
           {.object = "spr_skeleton_ext_claxon_ext",
            .scene = {Delete("spr_skeleton_ext_horn", "spr_kitchen_ext_zz_skeleton_ext_orn")}});
  }

  // Withered flowers in a bed of thorns, which the herbicide clears off the carabiner; the knob opens the plate over
  // the wrench.
  void WitheredFlowers() {
    const View& flowers = CloseUp("witheredflowers_ext", {.emptied_by = {"get_wrench_lvl4_ext"}});
    const NameView film = "vid_witheredflowers_ext_herbicid";
    Use("herbicide_lvl4_ext", flowers,
        {.sound = UseSound("herbicide_lvl4_ext"),
         .action = {Transparent("anm_witheredflowers_ext_hh_herbicide"), Show(film), Opaque(film), Video(film)},
         .end = {Show("spr_witheredflowers_ext_carabiner_ext"), Takeable("spr_witheredflowers_ext_carabiner_ext"),
                 Delete(film, "anm_witheredflowers_ext_hh_herbicide", "spr_kitchen_ext_zz_witheredflowers_ext_throne")},
         .then = {Say("bbt_witheredflowers_ext_use_herbicide_lvl4_ext_done")},
         .feedback = {Play("anm_witheredflowers_ext_hh_herbicide", "hh_herbicide")}});
    PickUp("carabiner_ext", flowers, {.scene = {Delete("spr_kitchen_ext_zz_witheredflowers_ext_carabin")}});

    const NameView plate = "anm_witheredflowers_ext_plate";
    Use("knob_ext", flowers,
        {.begin = {Delete("anm_witheredflowers_ext_hh_plate")},
         .sound = UseSound("knob_ext"),
         .action = {Opaque(plate), Play(plate, "plate")},
         .end = {Show("spr_witheredflowers_ext_wrench_lvl4_ext"), Takeable("spr_witheredflowers_ext_wrench_lvl4_ext"),
                 Settle(plate), Delete("spr_kitchen_ext_zz_witheredflowers_ext_plate")},
         .then = {Say("bbt_witheredflowers_ext_use_knob_ext_done")},
         .feedback = {Play("anm_witheredflowers_ext_hh_plate", "hh_plate")}});
    PickUp("wrench_lvl4_ext", flowers, {.scene = {Delete("spr_kitchen_ext_zz_witheredflowers_ext_wrench")}});
  }

  // The stove: a flower amulet and the tongs on the hob, a lamp that the handkerchief wipes clean of soot, and a pot in
  // which the third note glints, out of reach of the tongs.
  void Stove() {
    View& stove = CloseUp("stove_ext", {.emptied_by = {"get_musicalnote3_ext"}});
    stove.OnPreOpen({If(Done("use_handkerchief_ext"), {StartAmbience(LIT_STOVE_AMBIENCE, STOVE_FADE)},
                        {StartAmbience(STOVE_AMBIENCE, STOVE_FADE)})});
    stove.OnPreClose({StopAmbience(STOVE_AMBIENCE, STOVE_FADE), StopAmbience(LIT_STOVE_AMBIENCE, STOVE_FADE)});

    PickUp("floweramulet1_ext", stove, {.scene = {Delete("spr_kitchen_ext_zz_stove_ext_flower")}});
    PickUp("tongs_lvl4_ext", stove, {.scene = {Delete("spr_kitchen_ext_zz_stove_ext_forceps")}});

    const Step lamp = PickUp("lamp_lvl4_ext", stove,
                             {.scene = {Delete("spr_kitchen_ext_zz_stove_ext_lamp_off", "anm_kitchen_ext_add_lamp")}});
    const NameView wiping = "anm_stove_ext_lamp";
    const NameView clean = "spr_stove_ext_back2";
    Use("handkerchief_ext", stove,
        {.sound = UseSound("handkerchief_ext"),
         .action = {StopAmbience(STOVE_AMBIENCE, STOVE_FADE), Transparent("anm_stove_ext_back"), Opaque(wiping),
                    // The soot comes off as the glass comes clear.
                    Meanwhile(
                        {Animate(clean, Property::Alpha, {{0, {}, 0}, {1.6, {}, 0}, {1.85, {}, 1}}),
                         Animate("spr_stove_ext_soot", Property::Alpha, {{0, {}, 1}, {1.6, {}, 1}, {1.85, {}, 0}})}),
                    Play(wiping, "lamp")},
         .end = {Show("spr_stove_ext_lamp_lvl4_ext"), Takeable("spr_stove_ext_lamp_lvl4_ext"), Opaque(clean),
                 Delete(wiping, "anm_stove_ext_back", "spr_stove_ext_lamp_sooty", "spr_stove_ext_soot",
                        "spr_kitchen_ext_zz_stove_ext_soot")},
         .then = {lamp, StartAmbience(LIT_STOVE_AMBIENCE, STOVE_FADE),
                  Say("bbt_stove_ext_use_handkerchief_ext_done")}});

    // The scooped note flies to the bar at once and takes the stove with it: what the ladle did is said as it goes.
    const Step note = PickUp("musicalnote3_ext", stove, {.then = {Say("bbt_stove_ext_use_ladle_ext_done")}});
    const NameView scoop = "anm_stove_ext_scoop";
    Use("ladle_ext", stove,
        {.wrong = {{.item = "inv_tongs_lvl4_ext", .text = "bbt_stove_ext_use_ladle_ext_wrong"}},
         .sound = UseSound("ladle_ext"),
         .action = {SwapAndPlay("anm_stove_ext_note", scoop, "scoop")},
         .end = {Show("spr_stove_ext_musicalnote3_ext"), Takeable("spr_stove_ext_musicalnote3_ext"),
                 Delete("anm_stove_ext_note", scoop, "anm_stove_ext_hh_scoop")},
         .then = {note},
         .feedback = {PlayInstead({"anm_stove_ext_note"}, "anm_stove_ext_hh_scoop", "hh_scoop")}});
  }

  // The carabiner joins the hanging chain to the ceiling's gears; the ladder comes down once they turn. The film of the
  // ladder waits for the won gears, and plays again if the game was left before its end.
  void Chain() {
    Use("carabiner_ext", here,
        {.begin = {Delete("vid_kitchen_ext_chain_hh"), Show("vid_kitchen_ext_chain", "anm_kitchen_ext_ladder"),
                   Opaque("vid_kitchen_ext_chain", "anm_kitchen_ext_ladder")},
         .sound = UseSound("carabiner_ext"),
         .action = {Video("vid_kitchen_ext_chain")},
         .end = {Enable("gmg_kitchen_ext_chains_lvl4_ext"), Delete("gzz_kitchen_ext_kitchen_ext")},
         .then = {CloseCloseUp(), Goto("mg_chains_lvl4_ext")},
         .feedback = {StartVideo("vid_kitchen_ext_chain_hh"),
                      PlayInstead({"anm_kitchen_ext_chain_all"}, "anm_kitchen_ext_chain_hh_all", "chain_hh_all")}});

    const NameView ladder = "anm_kitchen_ext_ladder";
    const Step comes_down = CutScene("kitchen_open_ladder", here,
                                     {.sound = "levelext/sfx/aud_see_open_attic_lvl4_ext",
                                      .action = {Play(ladder, "ladder")},
                                      .end = {Settle(ladder)},
                                      .then = {Goto("rm_attic_ext")}});
    here.OnOpen({IfDone("win_chains_lvl4_ext", comes_down)});
  }
};

}  // namespace

ModuleRow KitchenRoom() { return {"rm_kitchen_ext", MakeModule<Kitchen>}; }

}  // namespace casebook::levelext
