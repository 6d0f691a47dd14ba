// Outside the hotel, where Zere Ruvi takes over from James. The balcony door leads up to the second floor, once a key
// has been cast for it from the stall under the sign, with tin from the well and a gear from the bird feeder.
#include "game/kit/room.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr double TAKE_OVER_VOICE_DELAY = 2.3;
constexpr auto CHICK = "level2/sfx/aud_see_chick_static";
constexpr double CHICK_FADE = 0.2;

class OutsideHotel final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({NextTask("lvl2_4_get_into_hotel")});
    Morph(12);
    Collectible(7);
    Ambient({"obj_outsidehotel_anim", "anm_outsidehotel_james", "anm_outsidehotel_brrown", "anm_outsidehotel_zz_sign",
             "obj_outsidehotel_zz_feeder", "anm_outsidehotel_first_plan", "obj_outsidehotel_zz_well",
             "anm_sign_lvl2_fire", "anm_sign_lvl2_add", "anm_well_flowers", "anm_well_add", "anm_well_zz_add",
             "anm_well_add2", "anm_feeder_all_2", "anm_feeder_all_1", "anm_feeder_chick_static",
             "anm_balconydoor_light_all"});

    Arrival();
    ZereRuviTakesOver();
    Stairs();
    BalconyDoor();
    Sign();
    Well();
    Feeder();
  }

  void Arrival() {
    const Step arrival = Film("outsidehotel_gotohotel", {.video = "vid_outsidehotel_gotohotel",
                                                         .voice = "level2/voc/aud_vid_gotohotel_voc",
                                                         .end = {Whiten(Name())},
                                                         .then = {Say("bbt_outsidehotel_opn")}});
    here.OnOpen({Unless("see_outsidehotel_gotohotel", arrival)});
  }

  // A press on Zere Ruvi makes the switch due; the portrait panel makes it, and James and Brown may then go.
  void ZereRuviTakesOver() {
    CutScene("outsidehotel_gameziva", here,
             {.area = "obj_outsidehotel_see_gameziva",
              .sound = "",
              .bar = {OfferAgentSwitch()},
              .then = {Sound("level1/sfx/aud_detectives")}});

    PlayAs("game_for_ziva_zada2",
           {.agent = ZERE_RUVI,
            .action = {Say("bbt_outsidehotel_play_ziva"),
                       Meanwhile({Wait(TAKE_OVER_VOICE_DELAY), Voice("level2/voc/aud_zzada_2_2lvl_voc"),
                                  StartVideo("vid_outsidehotel_playziva_1")}),
                       Play("anm_outsidehotel_playziva", "DoAnim")},
            .end = {Delete("anm_outsidehotel_playziva"),
                    Enable("anm_outsidehotel_james", "anm_outsidehotel_brrown", "gzz_outsidehotel_sign_lvl2",
                           "gzz_outsidehotel_well", "gzz_outsidehotel_feeder"),
                    Input("obj_outsidehotel_see_jamesandbrown_leave")},
            .announce = {Say("bbt_outsidehotel_after_see_game_for_ziva_zada2")}});

    CutScene(
        "outsidehotel_jamesandbrown_leave", here,
        {.area = "obj_outsidehotel_see_jamesandbrown_leave",
         .sound = "level1/sfx/aud_replace",
         .action = {Transparent("anm_outsidehotel_brrown", "anm_outsidehotel_james"),
                    Opaque("anm_outsidehotel_brown_off", "anm_outsidehotel_james_off"),
                    Start("anm_outsidehotel_james_off", "james_off"), Play("anm_outsidehotel_brown_off", "brown_off")},
         .end = {Delete("anm_outsidehotel_brrown", "anm_outsidehotel_brown_off", "anm_outsidehotel_james",
                        "anm_outsidehotel_james_off")},
         .then = {Say("bbt_outsidehotel_after_see_jamesandbrown_leave")}});
  }

  // The fire escape's ladder hangs out of reach until the cane umbrella hooks it down.
  void Stairs() {
    // The curved handle is a hook too, but too short: the line says what to fit it to.
    Use("caneumbrella", here,
        {.wrong = {{.item = "inv_umbrellahandle", .text = "bbt_outsidehotel_use_umbrellahandle_short"}},
         .begin = {Delete("anm_outsidehotel_az_stairs_hh")},
         .action = {Opaque("anm_outsidehotel_az_stairs"), Start("anm_outsidehotel_az_stairs", "az_stairs"),
                    Play("anm_outsidehotel_az_umbrella", "az_umbrella")},
         .end = {Enable("gzz_outsidehotel_balconydoor"), Settle("anm_outsidehotel_az_stairs")},
         .then = {Say("bbt_outsidehotel_use_caneumbrella_done")},
         .feedback = {Play("anm_outsidehotel_az_stairs_hh", "az_stairs_hh")}});
  }

  void BalconyDoor() {
    const View& door =
        CloseUp("balconydoor", {.look = Frameless({144, 150}, {512, 384}, {186, -163}), .emptied_by = {"use_keycopy"}});
    PickUp("opener", door,
           {.scene = {Delete("anm_balconydoor_light_opener", "spr_outsidehotel_zz_balconydoor_opener")}});
    Use("keycopy", door,
        {.begin = {Delete("anm_balconydoor_hh_door"), Opaque("anm_balconydoor_open_door")},
         .action = {Play("anm_balconydoor_open_door", "open_door")},
         .end = {OpenPassage("grm_outsidehotel_secondfloor"), ToEnd("anm_balconydoor_open_door"),
                 Opaque("spr_outsidehotel_zz_balconydoor_opendoor")},
         .then = {Say("bbt_balconydoor_use_keycopy_done")},
         .feedback = {Transparent("anm_balconydoor_light_hand", "anm_balconydoor_light_opener"),
                      Play("anm_balconydoor_hh_door", "hh_door"),
                      Restore("anm_balconydoor_light_hand", "anm_balconydoor_light_opener")}});
  }

  // The stall: the mould on the box, the millet in it, and the ladle in which the tin soldier melts.
  void Sign() {
    const View& sign = CloseUp("sign_lvl2", {.emptied_by = {"get_fierytin"}});
    PickUp("mould", sign,
           {.opens = true, .scene = {Delete("spr_outsidehotel_zz_sign_boxlable"), Input("obj_sign_lvl2_use_opener")}});
    Use("opener", sign,
        {.guard = Done("get_mould"),
         .begin = {Delete("anm_sign_lvl2_hhopener"), Opaque("anm_sign_lvl2_opener")},
         .action = {Play("anm_sign_lvl2_opener", "opener")},
         .end = {Takeable("spr_sign_lvl2_millet"), Opaque("spr_sign_lvl2_millet"), ToEnd("anm_sign_lvl2_opener"),
                 Opaque("spr_outsidehotel_zz_sign_cap")},
         .then = {Say("bbt_sign_lvl2_use_opener_done")},
         .feedback = {Play("anm_sign_lvl2_hhopener", "hhopener")}});
    PickUp("millet", sign);
    // The box answers a press wherever its lid's place does not: nailed down, then full of millet, then empty.
    OnPress("spr_sign_lvl2_box", {If(!Done("use_opener"), {Reaction({.text = "bbt_sign_lvl2_use_opener"})},
                                     {If(Done("get_millet"), {Reaction({.text = "bbt_sign_lvl2_box_empty"})},
                                         {Reaction({.text = "bbt_sign_lvl2_box_millet"})})})});

    Click("scoop", sign,
          {.action = {Play("anm_sign_lvl2_ladleapproach", "ladleapproach")},
           .end = {Opaque("anm_sign_lvl2_ladleapplication"), Input("obj_sign_lvl2_use_tinsoldier"),
                   Delete("anm_sign_lvl2_ladleapproach")}});
    // Taken by a press, or straight from the ladle once the soldier has melted.
    const Step fiery_tin = PickUp("fierytin", sign, {.then = {Glow("mould")}});
    Use("tinsoldier", sign,
        {.guard = Done("clk_scoop"),
         .begin = {Opaque("spr_sign_lvl2_ladle_soldier")},
         .action = {Play("anm_sign_lvl2_ladleapplication", "ladleapplication")},
         .end = {Takeable("spr_sign_lvl2_fierytin"), Opaque("spr_sign_lvl2_fierytin"),
                 Delete("anm_sign_lvl2_ladleapplication")},
         .then = {fiery_tin},
         .feedback = {Play("anm_sign_lvl2_hhsoldier", "hhsoldier")}});
  }

  // The well keeps its gate while the cold water lies on its rim, even once the gear has gone in: the water is needed
  // for the key.
  void Well() {
    View& well = CloseUp("well", {.emptied_by = {"use_gear", "get_coldwater"}});
    const Step fold_rim =
        Inset(well, {.folded = {187, 162}, .open = {195, 20}, .until = "get_caneumbrella"});  // Inside the frame.

    PickUp("coldwater", well,
           {.scene = {Delete("spr_outsidehotel_zz_well_ladle")},
            .then = {If(Done("get_fierytin"), {Glow("mould")}, {Glow("mould", false)})}});
    Use("umbrellahandle", well,
        {.begin = {Delete("anm_well_zz_hh"), Opaque("anm_well_zz_umbrella")},
         .action = {Play("anm_well_zz_umbrella", "umbrella")},
         .end = {Takeable("spr_well_caneumbrella"), ToEnd("anm_well_zz_umbrella")},
         .then = {Say("bbt_well_use_umbrellahandle_done")},
         .feedback = {Play("anm_well_zz_hh", "hh")},
         .feedback_sound = "level2/sfx/aud_hh_use_gear"});
    PickUp("caneumbrella", well,
           {.scene = {Delete("spr_outsidehotel_zz_well_umbrella", "anm_well_zz_umbrella")}, .then = {fold_rim}});

    Use("gear", well,
        {.begin = {Delete("anm_well_hh", "vid_well_mechanism_hh"), Opaque("anm_well_bucket", "vid_well_gear")},
         .action = {Video("vid_well_gear"), Delete("vid_well_gear"), Opaque("vid_well_mechanism"),
                    Start("anm_well_bucket", "bucket"), Video("vid_well_mechanism")},
         .end = {Enable("gho_outsidehotel_wellbucket"),
                 Opaque("spr_outsidehotel_zz_well_wheel", "spr_outsidehotel_zz_well_bucket",
                        "spr_outsidehotel_zz_well_ho_patch"),
                 Opaque("vid_well_mechanism"), Delete("spr_outsidehotel_zz_well_chain", "vid_well_gear")},
         .then = {Say("bbt_well_use_gear_done")},
         .feedback = {Start("anm_well_hh", "hh"), Video("vid_well_mechanism_hh")},
         .feedback_sound = "level2/sfx/aud_hh_well_chain"});
  }

  // A hungry chick sits on the gear until it is given the millet.
  void Feeder() {
    View& feeder = CloseUp("feeder", {.emptied_by = {"get_gear", "get_collect2_item_9"}});
    PuzzlePiece(9, feeder);
    feeder.OnOpen({Unless("use_millet", StartAmbience(CHICK, CHICK_FADE))});
    feeder.OnPreClose({Unless("use_millet", StopAmbience(CHICK, CHICK_FADE))});

    PickUp("umbrellahandle", feeder,
           {.scene = {Delete("spr_feeder_umbrellahandle_patch", "spr_outsidehotel_zz_feeder_umbrella_handle")}});
    Use("millet", feeder,
        {.begin = {Delete("anm_feeder_chick_gear_hh", "anm_feeder_chick_static"),
                   Opaque("anm_feeder_chick_use_millet")},
         .action = {StopAmbience(CHICK), Play("anm_feeder_chick_use_millet", "chick_use_millet")},
         .end = {Takeable("spr_feeder_gear"), Restore("anm_feeder_chick_gear_static"),
                 Enable("anm_outsidehotel_zz_feeder_chick_resting"),
                 Delete("anm_feeder_chick_use_millet", "anm_outsidehotel_zz_feeder_chick_hungry")},
         .then = {Say("bbt_feeder_use_millet_done")},
         .feedback = {StopAmbience(CHICK), Opaque("anm_feeder_chick_gear_hh"), Transparent("anm_feeder_chick_static"),
                      Play("anm_feeder_chick_gear_hh", "chick_gear_hh"), StartAmbience(CHICK),
                      Transparent("anm_feeder_chick_gear_hh"), Restore("anm_feeder_chick_static")}});
    PickUp("gear", feeder);
  }
};

}  // namespace

ModuleRow OutsideHotelRoom() { return {"rm_outsidehotel", MakeModule<OutsideHotel>}; }

}  // namespace casebook::level2
