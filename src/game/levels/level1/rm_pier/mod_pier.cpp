// The pier of the black island. Fallen trees bar the road to the hospital, and the parts of a chainsaw lie about.
#include "game/kit/room.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

// Declares all that the player can do on the pier and in its four close-ups. Script() hands each
// corner to a method of its own, and the corners are tied by item names instead of calls. A
// finished step is asked about by its name with a prefix for its kind: PickUp("longbranch") as
// get_longbranch, Use("chainsaw") as use_chainsaw. A renamed step therefore needs its record
// renamed wherever it is asked about. The longest chain runs from the branch in the debris to the
// grate's hacksaw, the lodge's jerrycan and the statue's petrol.
class Pier final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_pier_opn"), NextTask("lvl1_4_to_hospital")});
    Morph(3);
    Ambient({"anm_pier_water", "anm_pier_third_plan_2", "anm_pier_third_plan_1", "anm_pier_second_plan",
             "anm_pier_leaves", "anm_pier_first_plan", "anm_pier_dust", "anm_pier_crow_static"});

    MeetingBrown();
    Shore();
    Debris();
    Statue();
    Grate();
    Lodge();

    WhenCloseUpCloses({Glimpse("pier_new", "anm_pier_new", "DoAnim")});
  }

  // The meeting is a chain in which each part switches on the next: the end of pier_0 enables the
  // area that pier_1 listens to, and the end of pier_1 enables obj_pier_clk_brown_1. If an Enable
  // is dropped, the rest of the chain cannot be reached.
  void MeetingBrown() {
    CutScene("pier_0", here,
             {.area = "obj_pier_clk_anim_0",
              .action = {Say("bbt_pier_after_see_pier_0"), Start("anm_pier_doanim_2", "DoAnim_2"),
                         Play("anm_pier_doanim_1", "DoAnim_1")},
              .end = {Delete("anm_pier_doanim_1", "anm_pier_doanim_2"), Opaque("anm_pier_silhouette_go_away"),
                      Enable("obj_pier_clk_anim_1")},
              .then = {Voice("level1/voc/aud_brown_docks_voc"), Say("bbt_pier_see_pier_0")}});

    CutScene("pier_1", here,
             {.area = "obj_pier_clk_anim_1",
              .action = {ZoomIn(1.9, {-822, 0}, {Play("anm_pier_silhouette_go_away", "silhouette_go_away")})},
              .end = {Delete("anm_pier_silhouette_go_away"), Enable("obj_pier_clk_brown_1")},
              .then = {Say("bbt_pier_after_see_pier_1")}});

    // The chainsaw's parts may come in any order, so the condition is negated as a whole. With the
    // petrol taken but not the chainsaw part, it still holds and the Glow step runs; it is skipped
    // only once both are there. The other two pickups carry a Glow on the base of their own.
    const Step chainsaw_base = PickUp(
        "chainsawbase", here, {.bar = {If(!Done("get_petrol", "get_chainsawpart"), {Glow("chainsawbase", false)})}});

    // This scene has no area to press: it is played as a step, by the dialogue below or by the
    // hook after it. Its end deletes the standing figure again although the action already has, so
    // the final picture does not hang on the action having run.
    const Step brown_leaves = CutScene("pier_2", here,
                                       {.action = {Delete("anm_pier_brown_static"), Opaque("anm_pier_anim_pier1"),
                                                   Play("anm_pier_anim_pier1", "anim_pier1")},
                                        .end = {Delete("anm_pier_brown_static", "anm_pier_anim_pier1")},
                                        .then = {Say("bbt_pier_after_see_pier_2")}});
    // Covers a return to the pier when the dialogue is on record but its closing steps were cut
    // short. Without it he would still be standing there with nothing left to say.
    here.OnPreOpen({IfDone("dlg_pier_brown_1", brown_leaves)});

    const Step holds_out_base = Gesture("anm_pier_brown_hand_breath", "anm_pier_brown_arm_give", "arm_give",
                                        {"anm_pier_brown_arm_give_static"});
    // The base is held out at the third phrase, which is the last, and its sprite is revealed at
    // the end. The pickup comes before brown_leaves so that he goes only after handing it over.
    Dialogue("brown_1", {.phrases = 3,
                         .idle = "anm_pier_brown_static",
                         .at_phrase = {{3, {holds_out_base}}},
                         .end = {Reveal("spr_pier_chainsawbase")},
                         .then = {chainsaw_base, brown_leaves}});
  }

  void Shore() {
    OnPress("obj_pier_clk_tree",
            {Reaction({.sound = "level1/sfx/aud_clk_tree",
                       .action = {Start("anm_pier_birds_1", "birds_1"), Play("anm_pier_birds_2", "birds_2")}})});

    // The hint clip stands in for both the crow and the ladder, as it shows them together. The
    // whistle removes the crow for good before its own clip starts, and only the end makes the
    // ladder takeable. The ladder is then used in the lodge.
    Use("whistle", here,
        {.begin = {Delete("anm_pier_crow_static"), Opaque("anm_pier_use_whistle")},
         .action = {Play("anm_pier_use_whistle", "use_whistle")},
         .end = {Takeable("spr_pier_ladder"), ToEnd("anm_pier_use_whistle")},
         .then = {Say("bbt_pier_use_whistle_done")},
         .feedback = {PlayInstead({"anm_pier_crow_static", "spr_pier_ladder"}, "anm_pier_stairs", "stairs")}});
    PickUp("ladder", here);
  }

  void Debris() {
    // One record is enough to call this view emptied: the guard on the chainsaw wants both finds
    // taken, so use_chainsaw cannot come before them.
    const View& debris = CloseUp("debris", {.emptied_by = {"use_chainsaw"}});
    Ambient({"anm_debris_flame_candle", "anm_debris_background", "anm_debris_leafs_falling", "anm_debris_light",
             "anm_debris_dust"});

    // Either find may be taken last, so both pickups carry make_room. Take the branch first and
    // the condition fails, leaving the area as it was; take the badge next and it holds, so the
    // area gets input. This relies on a pickup counting as done by the time its scene steps run.
    const Condition cleared = Done("get_longbranch", "get_rustybadge");
    const Step make_room = If(cleared, {Input("obj_debris_use_chainsaw")});
    PickUp("longbranch", debris, {.scene = {Delete("spr_pier_zz_debris_branch"), make_room}});
    PickUp("rustybadge", debris, {.scene = {Delete("spr_pier_zz_debris_badge"), make_room}});

    Use("chainsaw", debris,
        {.guard = cleared,
         .begin = {Delete("obj_debris_debris_stat"), Opaque("vid_debris_chainsaw")},
         .action = {Video("vid_debris_chainsaw")},
         .end = {Delete("spr_pier_zz_debris_back_tree_patch"), OpenPassage("grm_pier_complexbuilding")},
         .then = {Say("bbt_debris_use_chainsaw_done")},
         .feedback = {Show("anm_debris_hh_debris"), Hide("obj_debris_debris_stat"),
                      Play("anm_debris_hh_debris", "hh_debris"), Hide("anm_debris_hh_debris"),
                      Show("obj_debris_debris_stat"), Rewind("anm_debris_background", "anm_debris_background1")}});
  }

  void Statue() {
    const View& statue = CloseUp("statue", {.emptied_by = {"get_punchcard2", "get_collect2_item_1"}});
    Ambient({"anm_statue_bushes", "anm_statue_fair", "anm_statue_sheet", "anm_statue_add_light", "anm_statue_dust"});
    // The piece's number reappears at the end of get_collect2_item_1 in the list above; change the
    // two together.
    PuzzlePiece(1, statue);

    // Kept as a step because the jerrycan's use ends by running it: the player gets the petrol
    // straight after filling, with no press in between.
    const Step petrol = PickUp("petrol", statue, {.bar = {Glow("chainsawbase")}});
    Use("jerrycan", statue,
        {.action = {Video("vid_statue_canister")},
         .end = {Enable("obj_statue_use_jerrycan_hh"), Reveal("spr_statue_petrol"), Show("spr_statue_valve_end"),
                 Delete("vid_statue_canister")},
         .then = {petrol},
         .feedback = {PlayAndVanish("anm_statue_hh", "hh")},
         .feedback_area = "obj_statue_use_jerrycan_hh"});

    // One use frees two items, and each has its own pickup below, which also clears that item's
    // layer from the statue. They can be taken in either order.
    Use("rake", statue,
        {.action = {SwapAndPlay("anm_statue_rake_hh", "anm_statue_rake", "rake")},
         .end = {Takeable("spr_statue_pairedkey2", "spr_statue_boxlockpart3"),
                 Delete("anm_statue_rake_hh", "anm_statue_rake")},
         .then = {Say("bbt_statue_use_rake_done")},
         .feedback = {Play("anm_statue_rake_hh", "rake_hh")}});
    PickUp("pairedkey2", statue, {.scene = {Delete("anm_statue_addkey")}});
    PickUp("boxlockpart3", statue, {.scene = {Delete("anm_statue_addpartbox")}});

    Use("oxidant", statue,
        {.action = {Swap("anm_statue_cap_hh", "anm_statue_cap_open"), Video("vid_statue_oxidizer"),
                    Play("anm_statue_cap_open", "cap_open")},
         .end = {Takeable("spr_statue_punchcard2"),
                 Delete("anm_statue_cap_hh", "anm_statue_cap_open", "vid_statue_oxidizer")},
         .then = {Say("bbt_statue_use_oxidant_done")},
         .feedback = {Play("anm_statue_cap_hh", "cap_hh")}});
    PickUp("punchcard2", statue);
  }

  void Grate() {
    const View& grate = CloseUp("grate", {.look = Frameless({265, 445}, {512, 384}, {182, -165}),
                                          .emptied_by = {"get_hacksaw", "get_chainsawpart"}});
    Ambient({"anm_grate_all_background", "anm_grate_all_foreground", "anm_grate_leafs_falling", "anm_grate_dust"});

    // Three clips run together. Play stands last, so the moving items set the length of the
    // action, and the end then brings the patch to its last frame and deletes the branch, wherever
    // those two have got to. The sprites must be opaque by the time the moving items are deleted,
    // or the finds would vanish with them.
    Use("longbranch", grate,
        {.action = {Swap("anm_grate_hh", "anm_grate_items_moving"), Opaque("anm_grate_branch_moving"),
                    Start("anm_grate_branch_moving", "branch_moving"), Start("anm_grate_patch", "patch"),
                    Play("anm_grate_items_moving", "items_moving")},
         .end = {Opaque("spr_grate_hacksaw", "spr_grate_chainsawpart"),
                 Takeable("spr_grate_hacksaw", "spr_grate_chainsawpart"), ToEnd("anm_grate_patch"),
                 Delete("anm_grate_hh", "anm_grate_items_moving", "anm_grate_branch_moving")},
         .then = {Say("bbt_grate_use_longbranch_done")},
         .feedback = {Play("anm_grate_hh", "hh")}});
    PickUp("hacksaw", grate, {.scene = {Delete("spr_pier_zz_grate_barker")}});
    PickUp("chainsawpart", grate, {.bar = {Glow("chainsawbase")}, .scene = {Delete("spr_pier_zz_grate_blade")}});
  }

  void Lodge() {
    // Not const, unlike the other views here, because before_leaving is set on it below. Inset()
    // returns the step that folds the roof, and that step runs locked so that no press can cut
    // into it on the way out.
    View& lodge = CloseUp("lodge", {.look = UnderFrame(), .emptied_by = {"get_screwdriver"}});
    const Step fold_roof = Inset(lodge, {.folded = {100, -300}, .open = {-310, -145}, .until = "get_screwdriver"});
    lodge.before_leaving = {Locked({fold_roof})};
    Ambient({"anm_lodge_background", "anm_lodge_background2", "anm_lodge_light", "anm_lodge_dust", "anm_lodge_zz_light",
             "anm_lodge_zz_dust", "anm_lodge_canuster_back", "anm_lodge_canuster_back2"});

    // The canister's backdrop takes input only between this end and the jerrycan's pickup, which
    // switches it off again.
    Use("hacksaw", lodge,
        {.action = {SwapAndPlay("anm_lodge_canuster_back2", "anm_lodge_use_nippers", "use_nippers")},
         .end = {Takeable("spr_lodge_jerrycan"), Restore("anm_lodge_canuster_back"), Input("anm_lodge_canuster_back"),
                 Delete("anm_lodge_canuster_back2", "anm_lodge_canuster_hh", "anm_lodge_use_nippers")},
         .then = {Say("bbt_lodge_use_hacksaw_done")},
         .feedback = {PlayInstead({"anm_lodge_canuster_back2"}, "anm_lodge_canuster_hh", "canuster_hh")}});
    PickUp("jerrycan", lodge,
           {.scene = {Delete("spr_lodge_canister_patch", "spr_pier_zz_lodge_canister"),
                      NoInput("anm_lodge_canuster_back")}});

    // Click and Use share a name, but their records differ: clk_improvisedhandle and
    // use_improvisedhandle. The broken handle has to come off first; that both enables the place
    // for the new one and satisfies its guard.
    Click("improvisedhandle", lodge,
          {.action = {Play("anm_lodge_handle_bad", "handle_bad")},
           .end = {Delete("anm_lodge_handle_bad", "spr_pier_zz_lodge_handle"),
                   Enable("obj_lodge_use_improvisedhandle")}});
    Use("improvisedhandle", lodge,
        {.guard = Done("clk_improvisedhandle"),
         .action = {SwapAndPlay("anm_lodge_door_hh", "anm_lodge_use_handle", "use_handle")},
         .end = {Takeable("spr_lodge_rake"), Opaque("spr_pier_zz_lodge_open_door"), Settle("anm_lodge_use_handle"),
                 Delete("anm_lodge_door_hh")},
         .then = {Say("bbt_lodge_use_improvisedhandle_done")},
         .feedback = {Play("anm_lodge_door_hh", "door_hh")}});
    PickUp("rake", lodge, {.scene = {Delete("spr_pier_zz_lodge_rake")}});

    // The branch and the rake are long enough to be tried here, so each gets an answer of its own.
    // Neither entry has end steps, so a wrong try changes nothing in the scene. The rake's sound
    // and text are the ones ending in _wrong_2, though their names still speak of the branch.
    Use("ladder", lodge,
        {.wrong = {{.item = "inv_longbranch",
                    .sound = "level1/sfx/aud_use_longbranch_wrong",
                    .action = {Play("anm_lodge_zz_use_branch", "use_branch")},
                    .text = "bbt_lodge_use_longbranch_wrong"},
                   {.item = "inv_rake",
                    .sound = "level1/sfx/aud_use_longbranch_wrong_2",
                    .action = {Play("anm_lodge_zz_use_rake", "use_rake")},
                    .text = "bbt_lodge_use_longbranch_wrong_2"}},
         .action = {Play("anm_lodge_zz_use_stairs", "use_stairs")},
         .end = {Takeable("spr_lodge_screwdriver"), Opaque("spr_pier_zz_lodge_stairs"),
                 ToEnd("anm_lodge_zz_use_stairs")},
         .then = {Say("bbt_lodge_use_ladder_done")},
         .feedback = {PlayInstead({"spr_lodge_screwdriver", "spr_lodge_screwdriver_patch"},
                                  "anm_lodge_zz_screwdriver_hh", "screwdriver_hh")}});
    PickUp("screwdriver", lodge, {.scene = {Delete("spr_pier_zz_lodge_screwdriver")}});
  }
};

}  // namespace

// The one way to the class from outside, as it sits in an unnamed namespace. MakeModule<Pier> is
// handed over uncalled, so no room is built here.
ModuleRow PierRoom() { return {"rm_pier", MakeModule<Pier>}; }

}  // namespace casebook::level1
