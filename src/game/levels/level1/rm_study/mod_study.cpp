// The doctor's study, where Zere Ruvi takes over. Its projector has a film to show, once the reel has been found.
#include "game/kit/room.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

using host::Color;
using host::Property;

// Counted from the start of anm_study_ziva_come, not after it: ZereRuvi() puts this wait inside
// Meanwhile, so it runs beside the animation.
constexpr double COLLEAGUES_ARRIVE_TIME = 5.25;

// Counted from the start of a pour. With a mixing time of 1, the colour of the liquid changes from
// 1.2 to 2.2 into it.
constexpr double FIRST_DROP_TIME = 1.2;
constexpr double MIXING_TIME = 1;
constexpr Color RED_BREW{0.8, 0.1, 0.1};
// The end colour of the second pour and the start colour of the third. Both must use the same
// value, or the brew would jump in colour between two pours.
constexpr Color MURKY_BREW{0.4, 0.5, 0.2};
constexpr Color GREEN_BREW{0, 1, 0};

// Each colour channel is a separate property, so each gets its own animation, and the outer
// Meanwhile runs the three together. From RED_BREW to MURKY_BREW, red goes from 0.8 to 0.4, green
// from 0.1 to 0.5 and blue from 0.1 to 0.2. The key at time 0 pins the start colour.
Step Mix(NameView liquid, Color from, Color to) {
  const auto shift = [&](Property channel, double first, double last) {
    return Meanwhile({Animate(liquid, channel, {{0, {}, first}, {MIXING_TIME, {}, last}})});
  };
  return Meanwhile(
      {shift(Property::Red, from.r, to.r), shift(Property::Green, from.g, to.g), shift(Property::Blue, from.b, to.b)});
}

// Script() declares the whole room up front, and the helpers then depend on each other through
// items and done names. ZereRuvi() enables the three close-ups, Folders() yields the film reel,
// and Camera() uses it up and starts the projector.
class Study final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_study_opn")});
    Morph(4);
    Ambient({"obj_study_anim", "anm_study_1plan", "anm_study_dust"});

    const Step into_the_past = Film("move_inthepast", {.video = "vid_study_move_inthepast",
                                                       .voice = "",
                                                       .skip_silences = false,
                                                       .then = {Blacken(Name()), Goto("rm_townentrance")}});
    // Asked when the room opens, not at the moment get_monogramt is done. The film then ends in a
    // blackened room and a move to rm_townentrance.
    here.OnOpen({IfDone("get_monogramt", into_the_past)});

    ZereRuvi();
    BrownAndJames();
    LooseStone();
    Flasks();
    Camera();
    Folders();

    // The first close-up to be closed gives glimpse 1. Once see_study_new_1 is done, later
    // closings take the other branch and ask for glimpse 2.
    WhenCloseUpCloses({If(Done("see_study_new_1"), {Glimpse("study_new_2", "anm_study_new_2", "2")},
                          {Glimpse("study_new_1", "anm_study_new_1", "1")})});
  }

  // Two scenes in a fixed order: the first leaves anm_study_zada_static enabled, and the second
  // swaps that same object for the walking animation.
  void ZereRuvi() {
    CutScene(
        "ziva_zada_appearance", here,
        {.area = "obj_study_clk_anim_appearance",
         .action = {Voice("level1/voc/aud_see_ziva_zada_appearance_voc"), Say("bbt_study_see_ziva_zada_appearance"),
                    StartVideo("vid_study_zada_appearance"), Play("anm_study_zada_appearance", "DoAnim")},
         .bar = {UnlockAgents(ZERE_RUVI), OfferAgentSwitch()},
         .end = {Delete("anm_study_zada_appearance"), Enable("anm_study_zada_static")},
         .then = {Say("bbt_study_after_see_ziva_zada_appearance"), Sound("level1/sfx/aud_detectives")}});

    // The end list enables anm_study_guys_static again, so the result does not hang on the timed
    // step beside the animation. It also enables the ways into the camera, flasks and folders.
    PlayAs("game_for_ziva_zada",
           {.agent = ZERE_RUVI,
            .action = {Swap("anm_study_zada_static", "anm_study_ziva_come"),
                       Meanwhile({Wait(COLLEAGUES_ARRIVE_TIME), Enable("anm_study_guys_static")}),
                       Play("anm_study_ziva_come", "ziva_come")},
            .end = {Reveal("obj_study_clk_braun_and_james_1"), Delete("anm_study_zada_static"),
                    Enable("anm_study_guys_static", "gzz_study_camera", "gzz_study_flasks", "gzz_study_folders")},
            .announce = {Say("bbt_study_after_see_game_for_ziva_zada")}});
  }

  void BrownAndJames() {
    const Step file = PickUp("browninfo", here);
    const Step holds_out_file =
        Gesture("anm_study_arm_static_down", "anm_study_arm_up", "arm_up", {"anm_study_arm_static_up"});
    // The second film takes two phrases: phrase 3 swaps it in for the first one, and phrase 4
    // starts it. The file is held out at phrase 5, the last, and collected in the steps that
    // follow the talk.
    Dialogue("braun_and_james_1",
             {.phrases = 5,
              .idle = "anm_study_guys_static",
              .at_phrase = {{2, {StartVideo("vid_study_braun_and_james_1_2")}},
                            {3,
                             {Hide("vid_study_braun_and_james_1_2"), Show("vid_study_braun_and_james_1_4"),
                              Swap("vid_study_braun_and_james_1_2", "vid_study_braun_and_james_1_4")}},
                            {4, {StartVideo("vid_study_braun_and_james_1_4")}},
                            {5, {holds_out_file}}},
              .then = {file, NextTask("lvl1_7_find"), Say("bbt_study_after_dlg_braun_and_james_1")}});
  }

  void LooseStone() {
    const Step stone = PickUp("stone", here);
    // The comb has another use, use_sharpcomb_1. It counts as spent here only if that one is done
    // already; otherwise the player still needs it. The stone is collected by the closing steps,
    // without a press of its own.
    Use("sharpcomb_2", here,
        {.item = "inv_sharpcomb",
         .place = "obj_study_use_sharpcomb",
         .wrong = {{.item = "inv_hacksaw",
                    .sound = "level1/sfx/aud_use_sharpcomb_2_wrong",
                    .action = {PlayAndVanish("anm_study_az_hh_nippers", "DoAnim")},
                    .text = "bbt_study_use_sharpcomb_wrong"},
                   {.item = "inv_screwdriver", .text = "bbt_study_use_sharpcomb_wrong2"}},
         .spent = Done("use_sharpcomb_1"),
         .begin = {Delete("anm_study_az_hh"), Opaque("anm_study_az_get")},
         .action = {Play("anm_study_az_get", "az_get")},
         .end = {Delete("anm_study_az_get")},
         .then = {stone},
         .feedback = {Play("anm_study_az_hh", "az_hh")}});
  }

  void Flasks() {
    View& flasks = CloseUp("flasks", {.emptied_by = {"get_oxidant"}});
    Ambient({"anm_flasks_back", "anm_flasks_dust", "anm_flasks_all"});
    Note("spr_flasks_recipe", flasks);

    // All three flasks appear at once, but only the red one takes input. Each pour then opens the
    // next flask, which forces the order red, yellow, blue.
    Use("flask1", flasks,
        {.action = {Video("vid_flasks_use_flasks")},
         .end = {Delete("vid_flasks_use_flasks"), Reveal("spr_flasks_flask1", "spr_flasks_flask2", "spr_flasks_flask3"),
                 Opaque("spr_study_zz_flasks_flasks1"), Input("obj_flasks_clk_redflask")},
         .then = {Say("bbt_flasks_use_flask1_done")},
         .feedback = {Nothing()}});

    // The first pour has no earlier brew to blend with, so it passes Nothing() as its mix.
    Pour("redflask", 1, flasks, Nothing(), {Opaque("vid_flasks_liquid_step2"), Input("obj_flasks_clk_yellowflask")});
    // The liquid named in Mix must be the one of this turn, which the pour before made opaque as
    // its last result. For turn 2 that is vid_flasks_liquid_step2.
    Pour("yellowflask", 2, flasks, Mix("vid_flasks_liquid_step2", RED_BREW, MURKY_BREW),
         {Opaque("vid_flasks_liquid_step3"), Input("obj_flasks_clk_blueflask")});
    Pour("blueflask", 3, flasks, Mix("vid_flasks_liquid_step3", MURKY_BREW, GREEN_BREW),
         {Opaque("spr_flasks_liquid_step3"), Takeable("spr_flasks_oxidant")});
    PickUp("oxidant", flasks, {.scene = {Delete("spr_study_zz_flasks_bottle_2", "spr_flasks_bottle_shadow")}});
  }

  // The turn number builds the object names: turn 2 gives vid_flasks_flask_2,
  // vid_flasks_liquid_step2 and spr_flasks_flask_empty_2. Renaming one of these in the scene
  // breaks its pour.
  void Pour(NameView flask, int turn, const View& flasks, const Step& mix, const Steps& end) {
    const std::string number = std::to_string(turn);
    const std::string pouring = "vid_flasks_flask_" + number;
    const std::string liquid = "vid_flasks_liquid_step" + number;
    // The liquid waits for the first drop while the flask's own film already plays. The caller's
    // end steps come last, after both films are deleted and the empty flask is shown.
    Click(flask, flasks,
          {.sound = "level1/sfx/aud_clk_flask",
           .action = {Meanwhile({Wait(FIRST_DROP_TIME), mix, Video(liquid)}), Video(pouring)},
           .end = Steps{Delete(pouring, liquid), Opaque("spr_flasks_flask_empty_" + number)} + end});
  }

  void Camera() {
    // The reel cannot come before the search's flask, so nothing is left behind here.
    View& camera = CloseUp("camera", {.emptied_by = {"use_filmreel"}});
    Ambient({"anm_camera_dust", "anm_camera_anm_all"});

    PickUp("flask2", camera, {.from = "spr_camera_win"});
    // The reward is the done name of the flask2 pick-up declared just above, so the two names must
    // change together.
    Search(camera, {.tasks = {{"candy"}, {"feather"}, {"film"}, {"flask"}, {"folded_paper"}, {"photo_camera"}},
                    .icon_prefix = "assets/levels/level1/rm_study/zz_camera/tasks/",
                    .icon_suffix = "_shadow",
                    .panel_out = 439,
                    .panel_in = 259,
                    .reward = "get_flask2",
                    .end = {Delete("obj_study_zz_camera_miniho")}});

    Use("filmreel", camera,
        {.action = {Play("anm_camera_coil_using", "coil_using")},
         .end = {Reveal("gho_study_blackislandmysteries")},
         .feedback = {Play("anm_camera_hh", "hh")}});

    // Kept as one step because two events can start it: closing the camera close-up and opening
    // the room.
    const Step projector_starts = CutScene(
        "camera_on", here,
        {.begin = {Opaque("anm_study_camera"), Resume("anm_study_camera"), Delete("spr_study_zz_camera_projector")},
         .sound = "level1/sfx/aud_see_move_inthepast",
         .action = {Play("anm_study_after_cam_start", "after_cam_start")},
         .end = {ToEnd("anm_study_after_cam_start")},
         // What the reel did is said once the projector has started, which would take away a line said before.
         .then = {Say("bbt_camera_use_filmreel_done")}});
    camera.OnClose({IfDone("use_filmreel", projector_starts)});
    // Catches the case where the reel was used but the room was left before the closing of the
    // close-up could show the scene.
    here.OnOpen({IfDone("use_filmreel", projector_starts)});
  }

  void Folders() {
    const View& folders = CloseUp("folders", {.emptied_by = {"get_filmreel"}});
    Ambient({"anm_folders_web", "anm_folders_add_light", "anm_folders_dust"});

    // The first press only clears the files away and enables obj_folders_use_punchcard1, the area
    // on which the card is then used.
    Click("punchcard1", folders,
          {.hinted = false,
           .action = {Play("anm_folders_click", "click")},
           .end = {Delete("anm_folders_click", "spr_study_zz_folders_files"), Enable("obj_folders_use_punchcard1")}});
    Use("punchcard1", folders,
        {.action = {SwapAndPlay("anm_folders_hh_cap", "anm_folders_cards", "cards")},
         .end = {Delete("anm_folders_hh_cap", "spr_study_zz_folders_cap"), Takeable("spr_folders_filmreel"),
                 Settle("anm_folders_cards")},
         .then = {Say("bbt_folders_use_punchcard1_done")},
         .feedback = {Play("anm_folders_hh_cap", "hh_cap")}});
    PickUp("filmreel", folders, {.scene = {Delete("spr_study_zz_folders_coil")}});
  }
};

}  // namespace

// MakeModule<Study> is passed on, not called, so no room is built here.
ModuleRow StudyRoom() { return {"rm_study", MakeModule<Study>}; }

}  // namespace casebook::level1
