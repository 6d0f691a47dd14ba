// James's car, parked at the porch. The door pocket holds a bottle, a flare gun and glue on a cloth with a little
// rusted door under it, the armrest a box shaped for a figurine and a button behind torn wires, the radio lacks its
// knob and has a battery bay, and James's suitcase on the back seat is shut with a monogram latch.
#include "game/kit/room.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

constexpr double AMBIENCE_FADE = 0.2;

// "levelext/sfx/aud_use_<item>_jamescar_ext".
std::string UseSound(const std::string& item) { return "levelext/sfx/aud_use_" + item + "_jamescar_ext"; }

class JamesCar final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    Ambience({"levelext/env/aud_jamescar_env"}, AMBIENCE_FADE);
    Ambient({"obj_jamescar_ext_anim", "anm_jamescar_ext_doanim", "anm_elbowpad_ext_add_all",
             "anm_case_lvl4_ext_foreground", "anm_pocket_ext_fon", "anm_radio_ext_back"});
    FirstVisit({Say("bbt_jamescar_ext_opn")});
    Morph(25);
    Collectible(13);

    Pocket();
    ElbowPad();
    Case();
    Radio();
  }

  // The door pocket: three things on a cloth, and under the cloth a little door that rust holds shut.
  void Pocket() {
    View& pocket = CloseUp("pocket_ext", {.emptied_by = {"get_decorativefigurine_ext", "get_collect2_item_16"}});
    // Once the cloth is bare, it can be pulled away.
    const auto bare_when = [](NameView first, NameView second) {
      return If(Done(first, second), {Input("obj_pocket_ext_clk_carcloth"), Delete("spr_pocket_ext_patch_all")});
    };
    PickUp("luminantliquid_ext", pocket,
           {.bar = {Glow("brittleamulet_ext")},
            .scene = {Delete("spr_jamescar_ext_zz_pocket_ext_bottle"), bare_when("get_flaregun_ext", "get_glue_ext")}});
    PickUp("flaregun_ext", pocket,
           {.opens = true,
            .scene = {Delete("spr_jamescar_ext_zz_pocket_ext_weapons"),
                      bare_when("get_luminantliquid_ext", "get_glue_ext")}});
    PickUp("glue_ext", pocket,
           {.scene = {Delete("spr_jamescar_ext_zz_pocket_ext_glue"),
                      bare_when("get_luminantliquid_ext", "get_flaregun_ext")}});

    Click("carcloth", pocket,
          {.area = "obj_pocket_ext_clk_carcloth",
           .action = {Play("anm_pocket_ext_detachment", "detachment")},
           .end = {Input("obj_pocket_ext_use_acid_lvl4_ext"),
                   Delete("anm_pocket_ext_detachment", "spr_jamescar_ext_zz_pocket_ext_cloth")},
           .then = {Say("bbt_pocket_ext_clk_carcloth")}});

    Use("acid_lvl4_ext", pocket,
        {.guard = Done("clk_carcloth"),
         .wrong = {{.item = "inv_luminantliquid_ext", .text = "bbt_luminantliquid_ext_wrong"}},
         .begin = {Delete("anm_pocket_ext_hh_acid"), Opaque("vid_pocket_ext_acid", "anm_pocket_ext_open_door"),
                   Show("spr_pocket_ext_decorativefigurine_ext")},
         .sound = UseSound("acid_lvl4_ext"),
         .action = {Video("vid_pocket_ext_acid"), Delete("vid_pocket_ext_acid"),
                    Play("anm_pocket_ext_open_door", "open_door")},
         .end = {Input("spr_pocket_ext_collect2_item_16"), Takeable("spr_pocket_ext_decorativefigurine_ext"),
                 ToEnd("anm_pocket_ext_open_door"), Opaque("spr_jamescar_ext_zz_pocket_ext_capopen"),
                 Delete("vid_pocket_ext_acid", "spr_jamescar_ext_zz_pocket_ext_capclose")},
         .then = {Say("bbt_pocket_ext_use_acid_lvl4_ext_done")},
         .feedback = {Play("anm_pocket_ext_hh_acid", "hh_acid")}});
    PickUp("decorativefigurine_ext", pocket, {.scene = {Delete("spr_jamescar_ext_zz_pocket_ext_elephant")}});
    PuzzlePiece(16, pocket, {Delete("spr_jamescar_ext_zz_pocket_ext_puzzle")});
  }

  // The armrest between the seats: torn wires to a dead button, the button that opens a cover on James's monogram,
  // and a box with a lid shaped for a figurine, on the screwdriver. It closes once both of its things are out.
  void ElbowPad() {
    const View& pad = CloseUp("elbowpad_ext", {.emptied_by = {"get_screwdriver_lvl4_ext", "get_jamessmonogram_ext"}});
    Click(
        "wires_ext_1", pad,
        {.area = "obj_elbowpad_ext_clk_wires_ext_1",
         .action = {Play("anm_elbowpad_ext_wires_out", "wires_out")},
         .end = {Enable("obj_elbowpad_ext_use_wires_ext"), Opaque("anm_elbowpad_ext_hh_button", "anm_jamescar_ext_red"),
                 Delete("anm_elbowpad_ext_wires_out", "spr_jamescar_ext_zz_elbowpad_ext_old_wires")},
         .then = {Say("bbt_elbowpad_ext_clk_wires_ext_1")}});
    Use("wires_ext", pad,
        {.guard = Done("clk_wires_ext_1"),
         .sound = UseSound("wires_ext"),
         .action = {Transparent("anm_elbowpad_ext_hh_button"), Opaque("anm_elbowpad_ext_wires_in"),
                    Play("anm_elbowpad_ext_wires_in", "wires_in")},
         .end = {Enable("obj_elbowpad_ext_clk_wires_ext_2"),
                 Opaque("anm_elbowpad_ext_button_press", "spr_jamescar_ext_zz_elbowpad_ext_new_wires",
                        "anm_jamescar_ext_green"),
                 Settle("anm_elbowpad_ext_wires_done"),
                 Delete("anm_elbowpad_ext_wires_in", "anm_elbowpad_ext_hh_button", "anm_jamescar_ext_red")},
         .then = {Say("bbt_elbowpad_ext_use_wires_ext_done")},
         .feedback = {Play("anm_elbowpad_ext_hh_button", "hh_button")}});
    Click("wires_ext_2", pad,
          {.area = "obj_elbowpad_ext_clk_wires_ext_2",
           .begin = {Show("spr_elbowpad_ext_jamessmonogram_ext")},
           .action = {Start("anm_elbowpad_ext_cover", "cover_open"),
                      Play("anm_elbowpad_ext_button_press", "button_press")},
           .end = {Takeable("spr_elbowpad_ext_jamessmonogram_ext"), Settle("anm_elbowpad_ext_button_press"),
                   Opaque("spr_jamescar_ext_zz_elbowpad_ext_cover_open"),
                   Delete("anm_elbowpad_ext_cover", "spr_jamescar_ext_zz_elbowpad_ext_cover")},
           .then = {Say("bbt_elbowpad_ext_clk_wires_ext_2")}});
    PickUp("jamessmonogram_ext", pad, {.scene = {Delete("spr_jamescar_ext_zz_elbowpad_ext_james_monogram")}});

    Use("decorativefigurine_ext", pad,
        {.begin = {Show("spr_elbowpad_ext_screwdriver_lvl4_ext")},
         .sound = UseSound("decorativefigurine_ext"),
         .action = {Transparent("anm_elbowpad_ext_hh_elephant"), Opaque("anm_elbowpad_ext_box_open"),
                    Play("anm_elbowpad_ext_box_open", "box_open")},
         .end = {Takeable("spr_elbowpad_ext_screwdriver_lvl4_ext"), Settle("anm_elbowpad_ext_box_open"),
                 Opaque("spr_jamescar_ext_zz_elbowpad_ext_elephant"),
                 Delete("anm_elbowpad_ext_hh_elephant", "spr_jamescar_ext_zz_elbowpad_ext_cover2")},
         .then = {Say("bbt_elbowpad_ext_use_decorativefigurine_ext_done")},
         .feedback = {Play("anm_elbowpad_ext_hh_elephant", "hh_elephant")}});
    PickUp("screwdriver_lvl4_ext", pad, {.scene = {Delete("spr_jamescar_ext_zz_elbowpad_ext_screwdriver")}});
  }

  // James's suitcase on the back seat, whose latch takes his monogram; then it can be searched.
  void Case() {
    const View& latch = CloseUp("case_lvl4_ext", {.look = Frameless({211, 516}, {512, 384}, {182, -164}),
                                                  .emptied_by = {"use_jamessmonogram_ext"}});
    Use("jamessmonogram_ext", latch,
        {.sound = UseSound("jamessmonogram_ext"),
         .action = {Transparent("anm_case_lvl4_ext_hhcap"),
                    Opaque("anm_case_lvl4_ext_usemonogrampart1", "anm_case_lvl4_ext_usemonogrampart2"),
                    Start("anm_case_lvl4_ext_usemonogrampart1", "usemonogrampart1"),
                    Play("anm_case_lvl4_ext_usemonogrampart2", "usemonogrampart2")},
         .end = {Enable("gho_jamescar_ext_jamessuitcase_ext"),
                 Settle("anm_case_lvl4_ext_usemonogrampart1", "anm_case_lvl4_ext_usemonogrampart2"),
                 Opaque("spr_jamescar_ext_zz_case_ext_jamessuitcase_1"), Delete("anm_case_lvl4_ext_hhcap")},
         .then = {Say("bbt_case_lvl4_ext_use_jamessmonogram_ext_done")},
         .feedback = {Play("anm_case_lvl4_ext_hhcap", "hhcap")}});
  }

  // The radio: its knob is missing, and behind its dial lie wires and a bay that charges a battery. It closes once
  // both the wires and the battery are out.
  void Radio() {
    const View& radio = CloseUp("radio_ext", {.emptied_by = {"get_chargedbattery_ext", "get_wires_ext"}});
    Use("goldenknob_ext", radio,
        {.begin = {Show("spr_radio_ext_wires_ext")},
         .sound = UseSound("goldenknob_ext"),
         .action = {Transparent("anm_radio_ext_hh_turntable", "anm_radio_ext_turntable1"),
                    Opaque("anm_radio_ext_turntable"), Play("anm_radio_ext_turntable", "turntable")},
         .end = {Takeable("spr_radio_ext_wires_ext"), Enable("obj_radio_ext_use_portablebattery_ext"),
                 Settle("anm_radio_ext_turntable"), Opaque("spr_jamescar_ext_zz_radio_ext_turntable"),
                 Delete("anm_radio_ext_hh_turntable", "anm_radio_ext_turntable1",
                        "spr_jamescar_ext_zz_radio_ext_radio1")},
         .then = {Say("bbt_radio_ext_use_goldenknob_ext_done")},
         .feedback = {Play("anm_radio_ext_hh_turntable", "hh_turntable"),
                      Start("anm_radio_ext_turntable1", "turntable1")}});
    PickUp("wires_ext", radio, {.scene = {Delete("spr_jamescar_ext_zz_radio_ext_wires")}});

    Use("portablebattery_ext", radio,
        {.guard = Done("use_goldenknob_ext"),
         .sound = UseSound("portablebattery_ext"),
         .action = {Transparent("anm_radio_ext_hh_accumulator"), Opaque("anm_radio_ext_accumulator"),
                    Play("anm_radio_ext_accumulator", "accumulator")},
         .end = {Opaque("spr_radio_ext_chargedbattery_ext"), Takeable("spr_radio_ext_chargedbattery_ext"),
                 Settle("anm_radio_ext_accumulator"), Opaque("spr_jamescar_ext_zz_radio_ext_accumulator"),
                 Restore("anm_jamescar_ext_doanim"), Delete("anm_radio_ext_hh_accumulator")},
         .then = {Say("bbt_radio_ext_use_portablebattery_ext_done")},
         .feedback = {Play("anm_radio_ext_hh_accumulator", "hh_accumulator")}});
    PickUp("chargedbattery_ext", radio,
           {.scene = {Delete("anm_radio_ext_accumulator", "anm_jamescar_ext_doanim",
                             "spr_jamescar_ext_zz_radio_ext_accumulator")}});
  }
};

}  // namespace

ModuleRow JamesCarRoom() { return {"rm_jamescar_ext", MakeModule<JamesCar>}; }

}  // namespace casebook::levelext
