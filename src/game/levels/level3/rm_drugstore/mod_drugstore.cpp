// The drugstore on the rain-cliff square, where the Collector's family bought what their magic needed. Its blue roses
// grow in a poisonous mist, its cash register has a wooden and a metal box, its counter holds the fire amulet's other
// half behind a lock and a glass front, and the door of its mixtures has a number lock. Behind the mixtures' window
// lies the Alfardi family's shelf.
#include <iterator>
#include <string>

#include "game/kit/room.h"
#include "game/levels/level3/modules.h"
#include "game/levels/level3/rm_drugstore/mixtures_puzzle.h"

namespace casebook::level3 {
namespace {

using host::Property;

// "level3/sfx/aud_use_<item>_drugstore".
std::string UseSound(const std::string& item) { return "level3/sfx/aud_use_" + item + "_drugstore"; }

// How far each strip of the number lock jolts as the locked door is tried, one wheel after another.
constexpr double JOLT[] = {2, -3, 5, -2};
constexpr double JOLT_TIME = 0.2;

class Drugstore final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_drugstore_man"), Voice("level3/voc/aud_zzada_4_3lvl_voc")});
    Ambience({"level3/env/aud_drugstore_env"}, 0);
    Ambient({"obj_drugstore_anim"});
    Morph(18);
    Collectible(8);

    BlueRoses();
    CashRegister();
    Counter();
    Mixtures();
  }

  // Blue roses in a box, in a mist that no one can breathe. Behind the mask: a button, a rose to bend with a wire,
  // and two sockets for the medical amulets that open the box on a lever. The room shows the button and the lever
  // only once the close-up does.
  void BlueRoses() {
    const View& roses = CloseUp("blueroses", {.emptied_by = {"get_lever_lvl3"}});
    const Condition masked = Done("use_gasmask");
    Use("gasmask", roses,
        {.begin = {Delete("anm_blueroses_hh_fog", "spr_drugstore_zz_blueroses_mist")},
         .sound = UseSound("gasmask"),
         .action = {Play("anm_blueroses_use_mask", "use_mask")},
         .end = {Show("spr_blueroses_button_lvl3"), Takeable("spr_blueroses_button_lvl3"),
                 Opaque("spr_drugstore_zz_blueroses_button"), ToEnd("anm_blueroses_use_mask"),
                 Input("obj_blueroses_use_wire_lvl3", "obj_blueroses_use_medicalamulet1",
                       "obj_blueroses_use_medicalamulet2")},
         .then = {Say("bbt_blueroses_use_gasmask_done")},
         .feedback = {Play("anm_blueroses_hh_fog", "hh_fog")}});
    PickUp("button_lvl3", roses, {.scene = {Delete("spr_drugstore_zz_blueroses_button")}});

    Use("wire_lvl3", roses,
        {.guard = masked,
         .begin = {Delete("anm_blueroses_rose", "anm_blueroses_rose_hh", "spr_blueroses_stick"),
                   Opaque("anm_blueroses_variant2")},
         .sound = UseSound("wire_lvl3"),
         .action = {Play("anm_blueroses_variant2", "variant2")},
         .end = {Show("spr_blueroses_oldkey"), Takeable("spr_blueroses_oldkey"), ToEnd("anm_blueroses_variant2"),
                 Opaque("spr_drugstore_zz_blueroses_rose2"), Delete("spr_drugstore_zz_blueroses_rose1")},
         .then = {Say("bbt_blueroses_use_wire_lvl3_done")},
         .feedback = {PlayInstead({"anm_blueroses_rose"}, "anm_blueroses_rose_hh", "rose_hh")}});
    PickUp("oldkey", roses);

    // Each amulet in its socket; the second of them, whichever it is, opens the box.
    // The sound is made by the caller, so that it outlives the row until UseSet has copied it.
    // The first amulet set in waits for the other; the second opens the box.
    const auto amulet = [&masked](NameView sound, const char* animation, const char* sequence, const char* other,
                                  const char* line) -> UseRow {
      return {.guard = masked,
              .begin = {Opaque(animation)},
              .sound = sound,
              .action = {Play(animation, sequence)},
              .end = {ToEnd(animation)},
              .then = {Unless(other, Say(line))},
              .feedback = {Play("anm_blueroses_hh_box", "hh_box")}};
    };
    UseSet(roses,
           {.uses = {{"medicalamulet1", amulet(UseSound("medicalamulet1"), "anm_blueroses_use_amulet2", "use_amulet2",
                                               "use_medicalamulet2", "bbt_blueroses_use_medicalamulet1_done")},
                     {"medicalamulet2", amulet(UseSound("medicalamulet2"), "anm_blueroses_use_amulet1", "use_amulet1",
                                               "use_medicalamulet1", "bbt_blueroses_use_medicalamulet2_done")}},
            .sound = "level3/sfx/aud_use_medicalamulet3_drugstore",
            .finale = {Delete("anm_blueroses_hh_box"), Opaque("anm_blueroses_open_box"),
                       Play("anm_blueroses_open_box", "open_box")},
            .end = {Show("spr_blueroses_lever_lvl3"), Takeable("spr_blueroses_lever_lvl3"),
                    Opaque("spr_drugstore_zz_blueroses_lever"), Settle("anm_blueroses_open_box"),
                    Opaque("spr_blueroses_cap_open", "spr_drugstore_zz_blueroses_cap_open"),
                    Delete("anm_blueroses_hh_box", "spr_blueroses_cap_close", "spr_drugstore_zz_blueroses_cap_close")},
            .then = {Say("bbt_blueroses_use_medicalamulets_done")}});
    PickUp("lever_lvl3", roses, {.scene = {Delete("spr_drugstore_zz_blueroses_lever")}});
  }

  // The cash register: a few coins, a wooden box whose button is missing, with the latch and a note in it, and a
  // metal box whose lever is missing, with the rose figurine.
  void CashRegister() {
    View& till =
        CloseUp("cashregister", {.look = UnderFrame(), .emptied_by = {"get_rosefigurine", "get_collect2_item_15"}});
    PickUp("coins", till);
    Note("spr_cashregister_paper", till);
    Use("button_lvl3", till,
        {.sound = UseSound("button_lvl3"),
         .action = {Swap("anm_cashregister_hh_box_wood", "anm_cashregister_open_box_wood"),
                    Play("anm_cashregister_open_box_wood", "open_box_wood")},
         .end = {Show("spr_cashregister_latch_lvl3"), Takeable("spr_cashregister_latch_lvl3"),
                 Settle("anm_cashregister_open_box_wood"),
                 Input("anm_cashregister_open_box_wood", "spr_cashregister_paper"),
                 Delete("anm_cashregister_hh_box_wood")},
         .then = {Say("bbt_cashregister_use_button_lvl3_done")},
         .feedback = {Play("anm_cashregister_hh_box_wood", "hh_box_wood")}});
    PickUp("latch_lvl3", till);

    Use("lever_lvl3", till,
        {.sound = UseSound("lever_lvl3"),
         .action = {Transparent("anm_cashregister_hh_metal_box", "anm_cashregister_hh_lever"),
                    Opaque("anm_cashregister_use_lever"), Play("anm_cashregister_use_lever", "use_lever")},
         .end = {Show("spr_cashregister_rosefigurine"), Takeable("spr_cashregister_rosefigurine"),
                 Settle("anm_cashregister_use_lever"), Input("anm_cashregister_use_lever"),
                 Delete("anm_cashregister_hh_metal_box", "anm_cashregister_hh_lever")},
         .then = {Say("bbt_cashregister_use_lever_lvl3_done")},
         .feedback = {Start("anm_cashregister_hh_metal_box", "hh_metal_box"),
                      Play("anm_cashregister_hh_lever", "hh_lever")}});
    PickUp("rosefigurine", till);
    PuzzlePiece(15, till);
  }

  // The counter: a sachet of nuts behind a glass front that opens for a coin, and the fire amulet's other half in a
  // drawer whose lock is rusted over until the vessel's solvent cleans it.
  void Counter() {
    const View& counter = CloseUp("counter", {.emptied_by = {"get_fireamulet2"}});
    Use("coins", counter,
        {.sound = UseSound("coins"),
         .action = {Swap("anm_counter_coin_hh", "anm_counter_coin_using"),
                    Play("anm_counter_coin_using", "coin_using")},
         .end = {Opaque("spr_counter_sachet", "anm_counter_nuts_patch", "spr_counter_glass_patch"),
                 Takeable("spr_counter_sachet"),
                 Delete("anm_counter_coin_hh", "anm_counter_coin_using", "spr_drugstore_zz_counter_glass")},
         .then = {Say("bbt_counter_use_coins_done")},
         .feedback = {Play("anm_counter_coin_hh", "coin_hh")}});
    PickUp("sachet", counter,
           {.opens = true, .scene = {Delete("anm_counter_nuts_patch", "spr_drugstore_zz_counter_nuts")}});

    Use("vessel_lvl3", counter,
        {.sound = UseSound("vessel_lvl3"),
         .action = {Swap("anm_counter_vessel_hh", "anm_counter_vessel_using"),
                    Play("anm_counter_vessel_using", "vessel_using")},
         .end = {Enable("obj_counter_use_latch_lvl3"), Opaque("anm_counter_lock_hh"),
                 Delete("anm_counter_vessel_hh", "anm_counter_vessel_using")},
         .then = {Say("bbt_counter_use_vessel_lvl3_done")},
         .feedback = {Play("anm_counter_vessel_hh", "vessel_hh")},
         .feedback_sound = "level3/sfx/aud_hh_use_vassel_lvl3"});
    Use("latch_lvl3", counter,
        {.guard = Done("use_vessel_lvl3"),
         .sound = UseSound("latch_lvl3"),
         .action = {Swap("anm_counter_lock_hh", "anm_counter_lock_using"),
                    Play("anm_counter_lock_using", "lock_using")},
         .end = {Takeable("spr_counter_fireamulet2"), Settle("anm_counter_lock_using"),
                 Opaque("spr_drugstore_zz_counter_door"), Delete("anm_counter_lock_hh")},
         .then = {Say("bbt_counter_use_latch_lvl3_done")},
         .feedback = {Play("anm_counter_lock_hh", "lock_hh")}});
    PickUp("fireamulet2", counter);
  }

  // The mixtures: a door with a number lock, whose code the set of numbers gives, over the wire and the first medical
  // amulet; and a window whose latch is a caduceus, over the Alfardi family's shelf.
  void Mixtures() {
    View& mixtures = CloseUp("mixtures", {.emptied_by = {"use_caduceus1"}});
    const Step lock =
        Embed("mixtures", mixtures, MakeMixturesPuzzle,
              {.hint = "obj_mixtures_hint",
               .style = {.buttons = false},
               .end = {Show("spr_mixtures_medicalamulet1", "spr_mixtures_wire_lvl3"),
                       Takeable("spr_mixtures_medicalamulet1", "spr_mixtures_wire_lvl3"),
                       Delete("obj_mixtures_mmg", "anm_mixtures_open_door", "spr_drugstore_zz_mixtures_door")},
               .then = {Say("bbt_mixtures_win_mixtures")}});
    mixtures.OnPreOpen({If(Done("use_setofnumbers"), {lock})});

    // The strips jolt from wherever they stand, and back.
    Steps jolt;
    for (std::size_t wheel = 1; wheel <= std::size(JOLT); ++wheel) {
      const std::string strip = "spr_mixtures_digits_" + std::to_string(wheel);
      jolt += {[this, strip, offset = JOLT[wheel - 1]] {
        const host::Object digits = scene[strip];
        const double y = digits.Position().y;
        digits.Animate(Property::Y, {{0, {}, y}, {JOLT_TIME, {}, y + offset}, {2 * JOLT_TIME, {}, y}});
      }};
    }
    Use("setofnumbers", mixtures,
        {.begin = {Opaque("anm_mixtures_use_code")},
         .sound = UseSound("setofnumbers"),
         .action = {Play("anm_mixtures_use_code", "use_code")},
         .end = {ToEnd("anm_mixtures_use_code"), Input("obj_mixtures_mmg_obj"),
                 Opaque("spr_drugstore_zz_mixtures_paper")},
         .then = {lock},
         .feedback = Steps{Opaque("anm_mixtures_hh_door")} + jolt +
                     Steps{Play("anm_mixtures_hh_door", "hh_door"), Transparent("anm_mixtures_hh_door")}});
    PickUp("wire_lvl3", mixtures, {.scene = {Delete("spr_drugstore_zz_mixtures_wire")}});
    PickUp("medicalamulet1", mixtures, {.scene = {Delete("spr_drugstore_zz_mixtures_amulet")}});

    Use("caduceus1", mixtures,
        {.sound = UseSound("caduceus1"),
         .action = {Swap("anm_mixtures_hh_window", "anm_mixtures_open_window"),
                    Play("anm_mixtures_open_window", "open_window")},
         .end = {Enable("gho_drugstore_alfardimixtures"), Settle("anm_mixtures_open_window"),
                 Opaque("spr_drugstore_ho"), Delete("anm_mixtures_hh_window")},
         .then = {Say("bbt_mixtures_use_caduceus1_done")},
         .feedback = {Play("anm_mixtures_hh_window", "hh_window")},
         .feedback_text = "bbt_mixtures_use_caduceus",
         .feedback_sound = "level3/sfx/aud_hh_use_caduceus"});
  }
};

}  // namespace

ModuleRow DrugstoreRoom() { return {"rm_drugstore", MakeModule<Drugstore>}; }

}  // namespace casebook::level3
