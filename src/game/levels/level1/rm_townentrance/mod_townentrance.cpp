// The entrance of the town, in the winter of the past. Its gates are snowed in and frozen shut.
#include <string>

#include "game/kit/room.h"
#include "game/levels/level1/modules.h"
#include "game/levels/level1/rm_townentrance/ambulance_puzzle.h"
#include "game/rules/notes.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook::level1 {
namespace {

// The number of the page that points at the skull button, tutorial_page_42 in TutorialPages().
constexpr int SKULL_TUTORIAL = 42;

// Shared by FollowPointer(), which starts the timer, and by the two places in CoinUnderTheNote()
// that pause it.
const std::string BEAM_TIMER = "tmr_ambulance_timer";
constexpr double BEAM_PERIOD = 0.02;
constexpr host::Vec2 BEAM_MIN{198, 110};  // On the stage; the beam follows the pointer only between these.
constexpr host::Vec2 BEAM_MAX{826, 658};
// Taken off the pointer's position to place the shadow: a pointer at (500, 400) puts it at (-280,
// 160).
constexpr host::Vec2 BEAM_OFFSET{780, 240};
constexpr double FLASHLIGHT_OUT = -394;
constexpr double FLASHLIGHT_IN = -252;

// The way through the gates runs across the helpers. The cross from Rizuzad() opens the puzzle in
// Locker(), which frees the shovel. The bucket from Hydrant() becomes hot water in Ambulance().
// Gates() takes the shovel first and the hot water second.
class TownEntrance final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_townentrance_opn"), Voice("level1/voc/aud_opn_townentrance_voc"),
                NextTask("lvl1_8_get_to_raincliff")});
    Morph(5);
    Collectible(4);
    Ambient({"anm_townentrance_sky", "anm_townentrance_3_plan", "obj_townentrance_anim_1"});

    Rizuzad();
    Gates();
    Ambulance();
    Sign();
    Hydrant();

    WhenCloseUpCloses({Glimpse("townentrance_new", "anm_townentrance_new", "DoAnim")});
  }

  void Rizuzad() {
    CutScene("skull_1", here,
             {.area = "obj_townentrance_see_skull_1",
              .bar = {OfferSkullTalk()},
              .then = {ShowSkull(), Say("bbt_townentrance_after_see_skull_1"), Tutorial(SKULL_TUTORIAL)}});
    // For a player who saw the skull but left before talking to it: the tutorial page comes back
    // at each opening until the dialogue is done.
    here.OnPreOpen({If(Done("see_skull_1") && !Done("dlg_townentrance_rizuzad_1"), {Tutorial(SKULL_TUTORIAL)})});

    const Step cross = PickUp("medicalcross1", here);
    // The ghost holds out the cross at phrase 3, the last, and the closing steps collect it.
    Dialogue("rizuzad_1", {.phrases = 3,
                           .by_skull = true,
                           .lip_sync = true,
                           .at_phrase = {{3, {GhostHoldsOut("townentrance", "anm_townentrance_cross")}}},
                           .then = {cross, Say("bbt_townentrance_after_dlg_rizuzad_1")}});
  }

  void Gates() {
    const View& gates = CloseUp("gates", {.emptied_by = {"use_hotwater"}});
    Ambient({"anm_gates_berry", "anm_gates_snow"});

    // Both uses on the gates answer with the same rattle. The hot water swaps its animation out
    // and then deletes it, as the door stands open from then on.
    const Steps rattle{Play("anm_gates_hh_door", "hh_door")};
    Use("shovel", gates,
        {.action = {Play("anm_gates_snow_out", "snow_out")},
         .end = {Opaque("spr_townentrance_zz_gates_snow2"),
                 Delete("anm_gates_snow_out", "spr_townentrance_zz_gates_snow1")},
         .then = {Say("bbt_gates_use_shovel_done")},
         .feedback = rattle,
         .feedback_sound = "level1/sfx/aud_hh_door"});
    // The guard keeps the order: hot water does nothing for the door until the shovel has cleared
    // the snow. The end steps leave the door open and unlock the passage to the street.
    Use("hotwater", gates,
        {.guard = Done("use_shovel"),
         .action = {Swap("anm_gates_hh_door", "anm_gates_open_door"), Opaque("vid_gates_bucket"),
                    Video("vid_gates_bucket"), Play("anm_gates_open_door", "open_door")},
         .end = {Delete("vid_gates_bucket", "anm_gates_hh_door", "spr_townentrance_zz_gates_doorclosed"),
                 Opaque("spr_gates_holesnow", "spr_townentrance_zz_gates_dooropen"), Settle("anm_gates_open_door"),
                 OpenPassage("grm_townentrance_street")},
         .then = {Say("bbt_gates_use_hotwater_done")},
         .feedback = rattle,
         .feedback_sound = "level1/sfx/aud_hh_door"});
  }

  void Ambulance() {
    View& ambulance = CloseUp("ambulance", {.emptied_by = {"get_coin2"}});
    Ambient({"anm_ambulance_anm_back", "anm_ambulance_anm_foreground"});
    Locker(ambulance);

    // True before the locker's puzzle has been started and again after it is won. In between,
    // Started is true and Done is false, so neither the bucket nor the bulb can be used.
    const Condition no_puzzle_running = !Started("win_ambulance") || Done("win_ambulance");
    const Step hot_water = PickUp("hotwater", ambulance);
    // The hot water goes straight to the player through the closing steps, so the bucket needs no
    // second press.
    Use("bucketwithwater", ambulance,
        {.guard = no_puzzle_running,
         .begin = {Delete("anm_ambulance_hh_burner"), Opaque("vid_ambulance_bucket")},
         .action = {Start("anm_ambulance_burner_add", "burner_add"), Video("vid_ambulance_bucket")},
         .end = {Reveal("spr_ambulance_hotwater")},
         .then = {hot_water},
         .feedback = {StartVideo("vid_ambulance_shortfire"), Play("anm_ambulance_hh_burner", "hh_burner")}});

    // Wrapped as a step because two places need it: the use of the bulb, and each later opening of
    // the view.
    const Step shine = [this] { FollowPointer(); };
    // The flashlight moves 142 along X, from -394 to -252. The end steps set the same final X
    // again, so its place does not depend on the animation.
    Use("lightbulb", ambulance,
        {.guard = no_puzzle_running,
         .action = {Animate("spr_ambulance_flashlight", host::Property::X,
                            {{0, {}, FLASHLIGHT_OUT}, {0.5, host::Curve::EaseInOut, FLASHLIGHT_IN}})},
         .end = {Delete("spr_ambulance_shadow_patch", "anm_ambulance_hh_coin"),
                 Set("spr_ambulance_flashlight", host::Property::X, FLASHLIGHT_IN), Input("spr_ambulance_paper")},
         .then = {Say("bbt_ambulance_use_lightbulb_done"), shine},
         .feedback = {Play("anm_ambulance_hh_coin", "hh_coin")}});
    // Closing the view pauses the beam's timer, so it has to be started anew here. Once the coin
    // is taken there is nothing left to light.
    ambulance.OnPreOpen({If(Done("use_lightbulb") && !Done("get_coin2"), {shine})});
    CoinUnderTheNote(ambulance);
  }

  void Locker(const View& ambulance) {
    View& locker = CloseUp("ambulance_2", {.inside = &ambulance});
    Ambient({"anm_ambulance_2_anm_all", "anm_ambulance_2_anm_foreground"});

    // The puzzle's own finale closes the close-up and pulls off the cap. These end steps then
    // delete the way into the locker and make the shovel takeable.
    const Step start_puzzle =
        Embed("ambulance", locker, MakeAmbulancePuzzle,
              {.end = {Delete("gzz_ambulance_ambulance_2", "spr_ambulance_cap", "anm_ambulance_cap_pull_off",
                              "zz_ambulance_2", "spr_ambulance_patch"),
                       Takeable("spr_ambulance_shovel"), Opaque("spr_townentrance_zz_ambulance_cap")}});
    // The place is spelled out because its name carries ambulance, while the view is called
    // ambulance_2.
    Use("medicalcross1", locker,
        {.place = "obj_ambulance_use_medicalcross1",
         .action = {Play("anm_ambulance_2_gem_using", "gem_using")},
         .end = {Reveal("obj_ambulance_mmg_zones"),
                 Opaque("obj_ambulance_mmg_zones", "spr_ambulance_mmg_gem_2", "spr_ambulance_mmg_gem_3",
                        "spr_ambulance_mmg_gem_4"),
                 Delete("anm_ambulance_2_gem_using")},
         .then = {start_puzzle},
         .feedback = {Play("anm_ambulance_2_hh", "hh")}});
    // Belongs to the ambulance view, not to the locker, which is closed and has lost its way in by
    // the time the shovel is free.
    PickUp("shovel", ambulance);
  }

  // The hint for the coin moves with the state of the note: at the small paper while it is down,
  // at the coin while it is lifted, and back when the note is shut.
  void CoinUnderTheNote(View& ambulance) {
    const Step coin = PickUp("coin2", ambulance, {.scene = {Pause(BEAM_TIMER)}});
    const Step lift_note = [this] {
      // The hint button shuts the note, and the coin cannot be taken from under it.
      cmn.notes.NoteScale("spr_ambulance_paper", {}, [this] { PointHintAt("spr_ambulance_paper"); });
      PointHintAt("spr_ambulance_coin2");
    };
    PointHintAt("spr_ambulance_paper");
    OnPress("spr_ambulance_paper", {lift_note, Delete("anm_ambulance_coin_all")});
    // The enlarged note covers the coin, so a press on it counts as taking the coin.
    OnPress("spr_ambulance_paper_big", {coin});

    // Closing the view on the lifted note takes the coin too.
    const Condition note_lifted([](Hub& cmn) { return cmn.scene["spr_ambulance_paper_big"].Scale().x > 0; });
    // The order matters: note_lifted reads the scale of the enlarged note, so it must be asked
    // before CloseNote shuts it.
    ambulance.OnPreClose(
        {IfDone("use_lightbulb", If(note_lifted, {coin}), Pause(BEAM_TIMER), CloseNote("spr_ambulance_paper"))});
  }

  // The result of Find is used without a check, so a hint named get_coin2 must exist by the first
  // call. CoinUnderTheNote() makes that call after declaring the pick-up.
  void PointHintAt(const std::string& object) { cmn.hints.Find("get_coin2")->get_obj = object; }

  // Each tick starts the timer for the next one, so the beam keeps following until BEAM_TIMER is
  // paused.
  void FollowPointer() {
    scene[BEAM_TIMER].StartTimer(BEAM_PERIOD, [this] { FollowPointer(); });
    const host::Vec2 pointer = cmn.engine.pointer.Position();
    // Outside the limits the shadow stays where it last was, while the timer runs on. The limits
    // themselves are excluded: a pointer at x 198 does not move it.
    if (pointer.x > BEAM_MIN.x && pointer.x < BEAM_MAX.x && pointer.y > BEAM_MIN.y && pointer.y < BEAM_MAX.y) {
      scene["obj_ambulance_shadow"].SetPosition(pointer - BEAM_OFFSET);
    }
  }

  void Sign() {
    const View& sign = CloseUp("sign", {.emptied_by = {"get_card"}});
    Ambient({"anm_sign_all"});
    PickUp("medicalcross2", sign, {.scene = {Delete("spr_townentrance_zz_sign_gem")}});

    // The room's picture of the sign follows in two stages: this use removes chain_2 and shows
    // chain_1, and picking up the chain removes chain_1.
    Use("magnet", sign,
        {.begin = {Delete("anm_sign_hh_chain"), Opaque("anm_sign_het_chain")},
         .action = {Play("anm_sign_het_chain", "het_chain")},
         .end = {Takeable("spr_sign_chain"),
                 Opaque("spr_sign_chain", "spr_sign_hole_patch_1", "spr_townentrance_zz_sign_chain_1"),
                 Delete("anm_sign_het_chain", "spr_townentrance_zz_sign_chain_2")},
         .then = {Say("bbt_sign_use_magnet_done")},
         .feedback = {Play("anm_sign_hh_chain", "hh_chain")}});
    PickUp("chain", sign, {.scene = {Delete("spr_townentrance_zz_sign_chain_1")}});

    // The item is named because it is inv_coin1, while the use is called coin. The map on the sign
    // goes from upper to lower here, and the lower one goes with the card.
    Use("coin", sign,
        {.item = "inv_coin1",
         .begin = {Delete("anm_sign_hh_coin"), Opaque("anm_sign_coin_to")},
         .action = {Play("anm_sign_coin_to", "coin_to")},
         .end = {Takeable("spr_sign_card"), ToEnd("anm_sign_coin_to"), Input("anm_sign_coin_to"),
                 Opaque("spr_sign_card", "spr_townentrance_zz_sign_lower_map"),
                 Delete("spr_townentrance_zz_sign_upper_map")},
         .then = {Say("bbt_sign_use_coin_done")},
         .feedback = {Play("anm_sign_hh_coin", "hh_coin")},
         .feedback_text = "bbt_sign_use_coin1",
         .feedback_sound = "level1/sfx/aud_hh_use_coin2"});
    PickUp("card", sign, {.scene = {Delete("spr_townentrance_zz_sign_lower_map")}});
  }

  void Hydrant() {
    // Two finds must be gone before the view counts as emptied: the statuette part and the puzzle
    // piece, item 3 of the second collection.
    const View& hydrant = CloseUp("hydrant", {.look = UnderFrame({{950, 490}}, {{512, 430}}),
                                              .emptied_by = {"get_statuettepart", "get_collect2_item_3"}});
    Ambient({"anm_hydrant_all"});
    PuzzlePiece(3, hydrant, {Delete("spr_townentrance_zz_hydrant_puzzle")});
    PickUp("medicalcross3", hydrant, {.scene = {Delete("spr_townentrance_zz_hydrant_badge")}});
    PickUp("bucketwithwater", hydrant,
           {.scene = {Delete("spr_hydrant_bucket_shadow", "spr_townentrance_zz_hydrant_bucket")}});

    // The part is already visible behind the lattice while the cutter's film plays, but it can be
    // taken only from the end steps on.
    Use("boltcutter", hydrant,
        {.begin = {Opaque("spr_hydrant_statuettepart_shadow")},
         .action = {Swap("anm_hydrant_hh", "vid_hydrant_boltcutter"), Opaque("spr_hydrant_statuettepart"),
                    Video("vid_hydrant_boltcutter")},
         .end = {Delete("anm_hydrant_hh", "spr_townentrance_zz_hydrant_lattice"), Opaque("spr_hydrant_statuettepart"),
                 Takeable("spr_hydrant_statuettepart"), ToEnd("vid_hydrant_boltcutter")},
         .then = {Say("bbt_hydrant_use_boltcutter_done")},
         .feedback = {Play("anm_hydrant_hh", "hh")}});
    PickUp("statuettepart", hydrant,
           {.scene = {Delete("spr_townentrance_zz_hydrant_head", "spr_hydrant_statuettepart_shadow")}});
  }
};

}  // namespace

// The name must match the one that the study's film passes to Goto.
ModuleRow TownEntranceRoom() { return {"rm_townentrance", MakeModule<TownEntrance>}; }

}  // namespace casebook::level1
