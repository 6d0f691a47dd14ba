// The garden behind James's house, between the living room and the kitchen. The girl runs past the swing, the ghost
// comes at the skull's call, and most of the chapter's tools pass through its four close-ups: a swing with a doll and
// a rusted door, a window onto the kitchen, a strange bush with a toy robot, a lock and two flower slots, and a
// sandbox with a racoon. There is no way back to the front of the house: the first visit shuts it on the map.
#include <string>

#include "game/hud/mod_interface.h"
#include "game/kit/room.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

// "levelext/sfx/aud_use_<item>_garden_ext".
std::string UseSound(const std::string& item) { return "levelext/sfx/aud_use_" + item + "_garden_ext"; }

class Garden final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({[this] { cmn.interface.DialogPortraitShow(); }, Say("bbt_garden_ext_opn")},
               {LockOnMap("porch_ext"), LockOnMap("livingroom_ext"), LockOnMap("jamescar_ext")});
    Ambience({"levelext/env/aud_garden_env"}, 0.2);
    Ambient({"obj_garden_ext_anim", "obj_garden_ext_anim_1", "anm_garden_ext_zz_sandbox_racoon",
             "anm_garden_ext_zz_swing", "anm_garden_ext_zz_stangebush_plant", "anm_window_lvl4_ext_leaves",
             "anm_window_lvl4_ext_add_light", "anm_strangebush_ext_back_plants", "anm_strangebush_ext_web",
             "anm_strangebush_ext_plant", "anm_strangebush_ext_add_light", "anm_sandbox_ext_grass",
             "anm_sandbox_ext_racoon_static", "anm_sandbox_ext_light", "anm_sandbox_ext_fireflies",
             "anm_swing_ext_all"});
    Morph(26);
    Collectible(14);

    Girl();
    Swing();
    Window();
    StrangeBush();
    Sandbox();
    PickaxeHead();
  }

  // The girl runs past the swing, and the ghost waits for the skull's call. He leaves the first part of her sign, and
  // only then do the close-ups open.
  void Girl() {
    const NameView swing = "anm_garden_ext_zz_swing";
    const NameView girl = "anm_garden_ext_christinagarden";
    CutScene("garden_ext_anm_1", here,
             {.area = "obj_garden_ext_see_garden_ext_anm_1",
              .action = {Hide(swing), Show(girl), Opaque(girl), Play(girl, "DoAnim")},
              .bar = {OfferSkullTalk()},
              .end = {Restore(swing), Show(swing), Hide(girl), Enable("obj_garden_ext_clk_rizuzad_1")},
              .then = {Say("bbt_garden_ext_see_anm_1"), Voice("levelext/voc/aud_zzada_1_4lvl_voc"),
                       NextTask("lvl4_4_follow_girl"), ShowSkull()}});

    const Step sign = PickUp("girlsign1_ext", here);
    Dialogue("rizuzad_1", {.phrases = 3,
                           .by_skull = true,
                           .lip_sync = true,
                           .at_phrase = {{3, {GhostHoldsOut("garden_ext", "anm_garden_ext_arm_static_up")}}},
                           .end = {Takeable("spr_garden_ext_girlsign1_ext"), Enable("obj_garden_ext_gates")},
                           .then = {sign}});
    // The ghost is called by the skull, and the open gate leads nowhere yet: a press on either has a line.
    const Steps ghost_line = {If(Done("dlg_garden_ext_rizuzad_1"), {Say("bbt_garden_ext_clk_rizuzad_1_done")},
                                 {Say("bbt_garden_ext_clk_rizuzad_1")})};
    for (const NameView ghost : {"obj_garden_ext_clk_rizuzad_1", "obj_garden_ext_clk_rizuzad_1_focus"})
      OnPress(ghost, ghost_line);
    OnPress("obj_garden_ext_gates_doorway", {Say("bbt_garden_ext_clk_gates")});
  }

  // The doll sits on the swing; behind it a rusted door, which the antirust opens onto Christine's toys.
  void Swing() {
    const View& swing = CloseUp(
        "swing_ext", {.look = Frameless({139, 335}, {512, 384}, {182, -164}), .emptied_by = {"use_antirust_ext"}});
    PickUp("doll_lvl4_ext", swing,
           {.opens = true,
            .scene = {Delete("spr_garden_ext_zz_swing_ext_doll"), Enable("obj_swing_ext_use_antirust_ext")}});
    const NameView door = "anm_swing_ext_open_door";
    const NameView film = "vid_swing_ext_antirust";
    Use("antirust_ext", swing,
        {.guard = Done("get_doll_lvl4_ext"),
         .wrong = {{.item = "inv_luminantliquid_ext", .text = "bbt_luminantliquid_ext_wrong"}},
         .begin = {Delete("obj_swing_ext_clk_door")},
         .sound = UseSound("antirust_ext"),
         .action = {Show(film), Opaque(film), Video(film), Hide(film), Transparent("anm_swing_ext_xx_door"),
                    Opaque(door), Play(door, "open_door")},
         .end = {Enable("gho_garden_ext_christinestoys_ext"), Settle(door),
                 Opaque("spr_garden_ext_zz_swing_ext_christinestoys_1"),
                 Delete("anm_swing_ext_xx_door", film, "obj_garden_ext_clk_door")},
         .then = {Say("bbt_swing_ext_use_antirust_ext_done")},
         .feedback = {Play("anm_swing_ext_xx_door", "xx_door")},
         // The door answers from the first look, while the doll still sits in front of it.
         .feedback_area = "obj_swing_ext_clk_door"});
    // The same door, seen from the room behind the swing's frame, only gets a line until it stands open.
    OnPress("obj_garden_ext_clk_door", {Say("bbt_garden_ext_clk_door")});
  }

  // The window onto the kitchen: a battery on the sill, one half of a pruner, and a sash that a prop holds up.
  void Window() {
    const View& window = CloseUp("window_lvl4_ext", {.look = UnderFrame(), .emptied_by = {"use_prop_ext"}});
    PickUp("battery1_lvl4_ext", window, {.scene = {Delete("spr_garden_ext_zz_window_lvl4_ext_window_obeckt_1")}});

    const Step pruner = PickUp("pruner_lvl4_ext", window);
    const NameView joined = "spr_window_lvl4_ext_pruner_lvl4_ext";
    Use("prunerhalf_ext", window,
        {.sound = UseSound("prunerhalf_ext"),
         .action = {SwapAndPlay("anm_window_lvl4_ext_pruner_hh", "anm_window_lvl4_ext_pruner", "pruner")},
         .end = {Show(joined), Takeable(joined),
                 Delete("anm_window_lvl4_ext_pruner_hh", "anm_window_lvl4_ext_pruner",
                        "spr_garden_ext_zz_window_lvl4_ext_window_obeckt")},
         .then = {pruner, Say("bbt_window_lvl4_ext_use_prunerhalf_ext_done")},
         .feedback = {Play("anm_window_lvl4_ext_pruner_hh", "pruner_hh")}});

    const NameView sash = "anm_window_lvl4_ext_window";
    Use("prop_ext", window,
        {.sound = UseSound("prop_ext"),
         .action = {SwapAndPlay("anm_window_lvl4_ext_window_hh", sash, "window")},
         .end = {Settle(sash), Opaque("spr_garden_ext_zz_window_lvl4_ext_window_open"),
                 OpenPassage("grm_garden_ext_kitchen_ext"), Enable("grm_garden_ext_kitchen_ext"),
                 Delete("anm_window_lvl4_ext_window_hh", "spr_garden_ext_zz_window_lvl4_ext_window")},
         .then = {Say("bbt_window_lvl4_ext_use_prop_ext_done")},
         .feedback = {Play("anm_window_lvl4_ext_window_hh", "window_hh")}});
  }

  // A toy robot without batteries, a branch over a prop, a lock on the first door and two flower slots on the second.
  void StrangeBush() {
    View& bush = CloseUp("strangebush_ext", {.emptied_by = {"get_herbicide_lvl4_ext", "get_collect2_item_20"}});
    PuzzlePiece(20, bush);

    const NameView toy = "spr_strangebush_ext_winduptoy_ext";
    Use("battery_lvl4_ext", bush,
        {.sound = UseSound("battery_lvl4_ext"),
         .action = {SwapAndPlay("anm_strangebush_ext_robot_hh", "anm_strangebush_ext_robot_batteries_in",
                                "robot_batteries_in"),
                    SwapAndPlay("anm_strangebush_ext_robot_batteries_in", "anm_strangebush_ext_robot_out",
                                "robot_out")},
         .end = {Show(toy), Takeable(toy),
                 Opaque("anm_strangebush_ext_robot_patch", "spr_garden_ext_zz_strangebush_ext_robot"),
                 Delete("anm_strangebush_ext_robot_batteries_in", "anm_strangebush_ext_robot_out",
                        "anm_strangebush_ext_robot_hh", "spr_garden_ext_zz_strangebush_ext_robot_inearth")},
         .then = {Say("bbt_strangebush_ext_use_battery_lvl4_ext_done")},
         .feedback = {Play("anm_strangebush_ext_robot_hh", "robot_hh")}});
    PickUp("winduptoy_ext", bush, {.scene = {Delete("spr_garden_ext_zz_strangebush_ext_robot")}});

    const NameView prop = "spr_strangebush_ext_prop_ext";
    Use("pruner_lvl4_ext", bush,
        {.also_place = "obj_strangebush_ext_use_pruner_lvl4_ext_leaves",
         .guard = Done("get_winduptoy_ext"),
         .sound = "levelext/sfx/aud_use_pruner_lvl4_garden",
         .action = {SwapAndPlay("anm_strangebush_ext_branch_hh", "anm_strangebush_ext_branch_cut", "branch_cut")},
         .end = {Show(prop), Takeable(prop),
                 Enable("obj_strangebush_ext_use_flatkey_ext", "obj_strangebush_ext_use_floweramulet1_ext",
                        "obj_strangebush_ext_use_floweramulet2_ext"),
                 Delete("anm_strangebush_ext_branch_hh", "anm_strangebush_ext_branch_cut",
                        "spr_strangebush_ext_overgrowth_1", "spr_strangebush_ext_overgrowth_2")},
         .then = {Say("bbt_strangebush_ext_use_pruner_lvl4_ext_done")},
         .feedback = {Play("anm_strangebush_ext_branch_hh", "branch_hh")}});
    PickUp("prop_ext", bush, {.scene = {Delete("spr_garden_ext_zz_strangebush_ext_branch")}});

    const Condition propped = Done("get_prop_ext");
    const NameView lock = "anm_strangebush_ext_lock_open";
    Use("flatkey_ext", bush,
        {.guard = propped,
         .begin = {Show("spr_strangebush_ext_antirust_ext")},
         .sound = UseSound("flatkey_ext"),
         .action = {SwapAndPlay("anm_strangebush_ext_lock_hh", lock, "lock_open")},
         .end = {Takeable("spr_strangebush_ext_antirust_ext"), Settle(lock),
                 Opaque("spr_garden_ext_zz_strangebush_ext_door1_open", "spr_garden_ext_zz_strangebush_ext_key"),
                 Delete("anm_strangebush_ext_lock_hh", "spr_garden_ext_zz_strangebush_ext_door1")},
         .then = {Say("bbt_strangebush_ext_use_flatkey_ext_done")},
         .feedback = {Play("anm_strangebush_ext_lock_hh", "lock_hh")}});
    PickUp("antirust_ext", bush, {.scene = {Delete("spr_garden_ext_zz_strangebush_ext_antirust")}});

    FlowerAmulets(bush, propped);
    PickUp("herbicide_lvl4_ext", bush, {.scene = {Delete("spr_garden_ext_zz_strangebush_ext_herbecide")}});
  }

  // Each amulet in its slot; the second of them, whichever it is, opens the second door on the herbicide. At rest
  // the second slot's idle look stands for both: the first slot shows its own only while it is tried.
  void FlowerAmulets(const View& bush, const Condition& propped) {
    const NameView first_idle = "anm_strangebush_ext_amulet_flower_1_hh";
    const NameView second_idle = "anm_strangebush_ext_amulet_flower_2_hh";
    const NameView open = "anm_strangebush_ext_amulet_flower_open";
    const NameView first = "anm_strangebush_ext_amulet_flower_1";
    const NameView second = "anm_strangebush_ext_amulet_flower_2";
    const NameView copy = "spr_garden_ext_zz_strangebush_ext_robot_amuletflower1";
    const std::string first_sound = UseSound("floweramulet1_ext");
    const std::string second_sound = UseSound("floweramulet2_ext");
    const std::string opening_sound = UseSound("floweramulet3_ext");
    const NameView text = "bbt_strangebush_ext_use_floweramulet_ext";
    UseSet(
        bush,
        {.uses = {{"floweramulet1_ext",
                   {.guard = propped,
                    .sound = first_sound,
                    .action = {Opaque(first), Play(first, "amulet_flower_1")},
                    .end = {Settle(first), Opaque(copy)},
                    .then = {Say("bbt_strangebush_ext_use_floweramulet1_ext_done")},
                    .feedback = {Play(second_idle, "amulet_flower_2_hh")},
                    .feedback_text = text}},
                  {"floweramulet2_ext",
                   {.guard = propped,
                    .sound = second_sound,
                    .action = {Opaque(second), Play(second, "amulet_flower_2")},
                    .end = {Settle(second), Opaque(copy)},
                    .then = {Say("bbt_strangebush_ext_use_floweramulet2_ext_done")},
                    .feedback = {PlayInstead({second_idle}, first_idle, "amulet_flower_1_hh")},
                    .feedback_text = text}}},
         .sound = opening_sound,
         .finale = {Show("spr_strangebush_ext_herbicide_lvl4_ext"), Transparent(first, second, first_idle, second_idle),
                    Opaque(open), Play(open, "amulet_flower_open")},
         .end = {Show("spr_strangebush_ext_herbicide_lvl4_ext"), Takeable("spr_strangebush_ext_herbicide_lvl4_ext"),
                 Settle(open), Opaque("spr_garden_ext_zz_strangebush_ext_door2_open"),
                 Delete(first, second, first_idle, second_idle, "spr_garden_ext_zz_strangebush_ext_door2")},
         .then = {Say("bbt_strangebush_ext_use_floweramulets_ext_done")}});
  }

  // A racoon keeps the sandbox until the wind-up toy draws him off; four more finds lie buried in it.
  void Sandbox() {
    const View& sandbox = CloseUp("sandbox_ext", {.emptied_by = {"get_pickaxehandle_ext"}});

    const NameView racoon = "anm_sandbox_ext_racoon_static";
    const NameView half = "spr_sandbox_ext_prunerhalf_ext";
    Use("winduptoy_ext", sandbox,
        {.sound = UseSound("winduptoy_ext"),
         .action = {SwapAndPlay(racoon, "anm_sandbox_ext_racoon_use_winduptoy", "racoon_use_winduptoy")},
         .end = {Show(half), Takeable(half),
                 Opaque("anm_sandbox_ext_winduptoy_last_frame", "spr_garden_ext_zz_sandbox_ext_toy",
                        "spr_garden_ext_zz_sandbox_ext_prunerhalf"),
                 Delete("anm_sandbox_ext_racoon_hh", racoon, "anm_sandbox_ext_racoon_use_winduptoy",
                        "anm_garden_ext_zz_sandbox_racoon")},
         .then = {Say("bbt_sandbox_ext_use_winduptoy_ext_done")},
         .feedback = {PlayInstead({racoon}, "anm_sandbox_ext_racoon_hh", "racoon_hh")}});
    PickUp("prunerhalf_ext", sandbox, {.scene = {Delete("spr_garden_ext_zz_sandbox_ext_prunerhalf")}});

    const NameView handkerchief = "spr_sandbox_ext_handkerchief_ext";
    Use("tongs_lvl4_ext", sandbox,
        {.sound = UseSound("tongs_lvl4_ext"),
         .action = {SwapAndPlay("anm_sandbox_ext_tongs_hh", "anm_sandbox_ext_tongs_use", "tongs_use")},
         .end = {Show(handkerchief), Takeable(handkerchief),
                 Delete("anm_sandbox_ext_tongs_hh", "anm_sandbox_ext_tongs_use")},
         .then = {Say("bbt_sandbox_ext_use_tongs_lvl4_ext_done")},
         .feedback = {Play("anm_sandbox_ext_tongs_hh", "tongs_hh")}});
    PickUp("handkerchief_ext", sandbox);

    Use("spade_ext", sandbox,
        {.begin = {Show("spr_sandbox_ext_floweramulet2_ext")},
         .sound = UseSound("spade_ext"),
         .action = {SwapAndPlay("anm_sandbox_ext_spade_hh", "anm_sandbox_ext_spade_use", "spade_use")},
         .end = {Takeable("spr_sandbox_ext_floweramulet2_ext"),
                 Delete("anm_sandbox_ext_spade_hh", "anm_sandbox_ext_spade_use")},
         .then = {Say("bbt_sandbox_ext_use_spade_ext_done")},
         .feedback = {Play("anm_sandbox_ext_spade_hh", "spade_hh")}});
    PickUp("floweramulet2_ext", sandbox);

    const NameView box = "anm_sandbox_ext_triangularitem_use";
    Use("triangularitem_ext", sandbox,
        {.begin = {Show("spr_sandbox_ext_knob1_ext", "spr_sandbox_ext_nailpuller_ext")},
         .sound = UseSound("triangularitem_ext"),
         .action = {SwapAndPlay("anm_sandbox_ext_triangularitem_hh", box, "triangularitem_use")},
         .end = {Takeable("spr_sandbox_ext_knob1_ext", "spr_sandbox_ext_nailpuller_ext"), Settle(box),
                 Delete("anm_sandbox_ext_triangularitem_hh")},
         .then = {Say("bbt_sandbox_ext_use_triangularitem_ext_done")},
         .feedback = {Play("anm_sandbox_ext_triangularitem_hh", "triangularitem_hh")}});
    PickUp("knob1_ext", sandbox);
    PickUp("nailpuller_ext", sandbox);

    const NameView handle = "spr_sandbox_ext_pickaxehandle_ext";
    Use("minichisel_ext", sandbox,
        {.sound = UseSound("minichisel_ext"),
         .action = {SwapAndPlay("anm_sandbox_ext_minichisel_hh", "anm_sandbox_ext_minichisel_use", "minichisel_use")},
         .end = {Show(handle), Takeable(handle), Opaque("spr_garden_ext_zz_sandbox_ext_pickshandle2"),
                 Delete("anm_sandbox_ext_minichisel_hh", "anm_sandbox_ext_minichisel_use",
                        "spr_garden_ext_zz_sandbox_ext_pickshandle1")},
         .then = {Say("bbt_sandbox_ext_use_minichisel_ext_done")},
         .feedback = {Play("anm_sandbox_ext_minichisel_hh", "minichisel_hh")}});
    PickUp("pickaxehandle_ext", sandbox, {.scene = {Delete("spr_garden_ext_zz_sandbox_ext_pickshandle2")}});
  }

  // A pickaxe head lies in the grass without its handle.
  void PickaxeHead() {
    const NameView pickaxe = "spr_garden_ext_pickaxe_ext";
    const NameView fitting = "anm_garden_ext_az_pick_use_handle";
    const Step take = PickUp("pickaxe_ext", here);
    Use("pickaxehandle_ext", here,
        {.begin = {Delete("anm_garden_ext_az_pick_hh"), Opaque(fitting)},
         .sound = UseSound("pickaxehandle_ext"),
         .action = {Play(fitting, "az_pick_use_handle")},
         .end = {Show(pickaxe), Takeable(pickaxe), Delete(fitting)},
         .then = {take, Say("bbt_garden_ext_use_pickaxehandle_ext_done")},
         .feedback = {Play("anm_garden_ext_az_pick_hh", "az_pick_hh")}});
  }
};

}  // namespace

ModuleRow GardenRoom() { return {"rm_garden_ext", MakeModule<Garden>}; }

}  // namespace casebook::levelext
