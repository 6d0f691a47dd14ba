// The storage, at the end of the dark passage. The Collector waits here and is struck down; the amulet made strong
// draws him into a fight, after which the hall twists out of shape. Zere Ruvi's light-path device then opens the stand
// and the arch, the knight and the globe give up what they hold, and the skull's ghost hands over the ritual goblet,
// whose finished form carries the agents on to the rain-cliff square.
#include "game/kit/room.h"
#include "game/levels/level3/modules.h"
#include "game/levels/level3/rm_storage/arch_puzzle.h"
#include "game/levels/level3/rm_storage/device_puzzle.h"
#include "game/rules/audio.h"

namespace casebook::level3 {
namespace {

using host::Pair;
using host::Property;

constexpr auto DEVICE_PANEL = "obj_storage_mmg_device";
constexpr host::Vec2 DEVICE_FOLDED_AT{442, 300};
constexpr double DEVICE_FOLDED_SCALE = 0.1;
constexpr double DEVICE_TURN_TIME = 0.3;
constexpr double DEVICE_ZOOM_TIME = 0.6;
constexpr auto PRE_FIGHT_MUSIC = "level3/sfx/aud_pre_fight_mus";
constexpr auto DISTORTED_AMBIENCE = "level3/env/aud_storage_env_6";
constexpr double COLLECTOR_TRAP_TIME = 6.5;
constexpr double COLLECTOR_VIDEO_DELAY = 2.75;

class Storage final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_storage_opn")});
    Morph(22);
    Ambient({"obj_storage_anim"});

    Hall();
    Collector();
    Knight();
    Globe();
    Device();
    Stand();
    Arch();
    Rizuzad();
    Transition();
  }

  // Until the fight the hall sounds with one of five clips at a time and its lightning flickers; after it, the
  // twisted hall has a sound of its own, which each look at it begins again.
  void Hall() {
    const Step normal = RandomAmbience(
        {.period = 14.7, .clips = {1, 2, 3, 4, 5}, .lightning = "anm_storage_lighting", .until = "win_bossfight"});
    Ambience({DISTORTED_AMBIENCE}, 0);
    // It begins again from its start.
    const Step distorted = [this] {
      cmn.audio.StopAudio(Channel::Env, DISTORTED_AMBIENCE);
      cmn.audio.EnvPlay({DISTORTED_AMBIENCE});
    };
    const Step look = If(Done("win_bossfight"), {distorted, Rewind("anm_storage_distorted_hall")},
                         {Rewind("anm_storage_lightning_normal_hall")});
    here.OnPreOpen({look});
    WhenCloseUpCloses({Unless("win_bossfight", normal), look});
  }

  // The Collector is struck down as the storage is first seen; James takes over; the amulet, made strong, sets the
  // Collector on the agents and draws him into the fight, after which the hall twists and Zere Ruvi takes over.
  void Collector() {
    Film("storage_attack_on_the_collector",
         {.video = "vid_storage_attack_on_the_collector",
          .area = "obj_storage_see_attack",
          .voice = "level3/voc/aud_vid_storage_attack_on_thec_collector_voc",
          .bar = {OfferAgentSwitch()},
          .end = {Delete("anm_storage_connoisseur_static_back"),
                  Enable("anm_storage_all_collector", "anm_storage_james_front_static", "anm_storage_all_ziva",
                         "obj_storage_clk_after_attack")},
          .then = {Say("bbt_storage_attack_on_the_collector"), Sound("level1/sfx/aud_detectives")}});

    // Until James takes over, the whole storage answers a press only with that.
    OnPress("obj_storage_clk_after_attack", {Say("bbt_storage_clk_after_attack")});
    PlayAs("storage_game_james",
           {.agent = JAMES,
            .action = {Sound("level3/sfx/aud_see_storage_game_james"),
                       Swap("anm_storage_james_front_static", "anm_storage_playjames"),
                       Play("anm_storage_playjames", "DoAnim")},
            .end = {Delete("anm_storage_playjames", "anm_storage_james_front_static", "obj_storage_clk_after_attack"),
                    Enable("obj_storage_gates", "anm_storage_brown_front_static")}});
    // Brown steps back to his place once the player has looked away from the storage as James.
    const Steps brown_aside{Conceal("anm_storage_brown_front_static"), Deactivate("anm_storage_brown_front_static"),
                            Enable("anm_storage_all_brown")};
    On("see_storage_game_james_brown", brown_aside);
    // A load, like a walk away, finds him there.
    here.OnPreOpen({If(Done("see_storage_game_james") && !Done("win_bossfight"), brown_aside)});
    here.OnClose(
        {If(Done("see_storage_game_james") && !Done("win_bossfight"), {Raise("see_storage_game_james_brown", Name())}),
         [this] {
           cmn.audio.StopAllMus();
           cmn.audio.PlayMusEnv();
         }});

    const Step pre_fight_music = [this] {
      cmn.audio.StopMusEnv();
      cmn.audio.PlayMusEnv(PRE_FIGHT_MUSIC, /*loop=*/true);
    };
    here.OnPreOpen(
        {If(Done("see_storage_attack_on_the_collector_anim") && !Done("use_enhancedamulet"), {pre_fight_music})});

    const Step attacks =
        CutScene("storage_attack_on_the_collector_anim", here,
                 {.begin = {Delete("anm_storage_all_brown", "anm_storage_hh_collector1", "anm_storage_all_collector"),
                            Conceal("anm_storage_all_ziva", "anm_storage_brown_front_static"),
                            Deactivate("anm_storage_all_ziva", "anm_storage_brown_front_static")},
                  .action = {Say("bbt_storage_attack_on_the_collector2"), Voice("level3/voc/aud_collector_1_3lvl_voc"),
                             Opaque("anm_storage_collector_attacks"),
                             Meanwhile({Wait(COLLECTOR_VIDEO_DELAY), StartVideo("vid_storage_collector_attacks")}),
                             Play("anm_storage_collector_attacks", "collector_attacks")},
                  .end = {Delete("anm_storage_collector_attacks"),
                          Enable("anm_storage_collector_static", "anm_storage_collector_attacks_static")},
                  .then = {pre_fight_music}});
    Entry("see_storage_attack_on_the_collector_anim", attacks);
    here.OnPreOpen({IfDone("get_enhancedamulet", attacks)});

    // Before his attack the Collector shakes at the chain that holds him, and Brown warns the player off.
    OnPress("obj_storage_use_enhancedamulet",
            {Unless("see_storage_attack_on_the_collector_anim",
                    Reaction({.text = "bbt_storage_use_enhancedamulet",
                              .sound = "level3/sfx/aud_hh_use_collector_chain",
                              .action = {Swap("anm_storage_all_collector", "anm_storage_hh_collector1"),
                                         Voice("level3/voc/aud_brown_1_3lvl_voc"),
                                         Start("anm_storage_hh_collector1", "hh_collector1"), Wait(COLLECTOR_TRAP_TIME),
                                         Swap("anm_storage_hh_collector1", "anm_storage_all_collector"),
                                         Rewind("anm_storage_all_collector")}}))});
    Use("enhancedamulet", here,
        {.end = {Enable("gmg_storage_bossfight")},
         .then = {Say("bbt_storage_use_enhancedamulet_done"), Goto("mg_bossfight")}});

    const Step cataclysm =
        Film("storage_cataclysm",
             {.video = "vid_storage_cataclysm",
              .voice = "level3/voc/aud_vid_storage_cataclysm_voc",
              .bar = {OfferAgentSwitch()},
              .end = {Delete("anm_storage_collector_static", "anm_storage_flags_normal",
                             "anm_storage_lightning_normal_hall", "anm_storage_collector_attacks_static"),
                      Enable("anm_storage_connoisseur_static_distorted", "anm_storage_all_ziva",
                             "anm_storage_brown_front_static", "anm_storage_distorted_hall",
                             "anm_storage_zz_distorted_hall", "obj_storage_clk_change_character")},
              .then = {Say("bbt_storage_cataclysm")}});
    here.OnPreOpen({IfDone("win_bossfight", cataclysm)});

    // And in the twisted hall, until Zere Ruvi does.
    OnPress("obj_storage_clk_change_character", {Say("bbt_storage_clk_change_character")});
    const Step device_told =
        CutScene("storage_device_storage", here,
                 {.action = {Voice("level3/voc/aud_zzada_2_3lvl_voc")}, .then = {Say("bbt_storage_device")}});
    PlayAs("storage_game_ziva_zada",
           {.agent = ZERE_RUVI,
            .action = {Sound("level3/sfx/aud_see_storage_game_ziva_zada"),
                       Swap("anm_storage_all_ziva", "anm_storage_playziva"), Play("anm_storage_playziva", "DoAnim")},
            .end = {Delete("anm_storage_playziva", "anm_storage_all_ziva", "obj_storage_clk_change_character"),
                    Enable("anm_storage_james_front_static_2")},
            .announce = {NextTask("lvl3_2_go_back")},
            .then = {device_told}});
    here.OnPreOpen({IfDone("see_storage_game_ziva_zada", device_told)});
  }

  // The knight's gauntlets want mittens; with both on, his visor lifts on the mystical manipulator.
  void Knight() {
    const View& knight = CloseUp("knight", {.emptied_by = {"get_mysticalmanipulator"}});
    const auto mitten = [](const char* arm, const char* shaking, const char* room_picture) -> UseRow {
      const std::string animation = std::string("anm_knight_use_") + arm;
      return {
          .begin = {Opaque(animation)},
          .action = {Play(animation, std::string("use_") + arm)},
          .end = {ToEnd(animation), Opaque(room_picture)},
          .feedback = {Start("anm_knight_hh_visor", "hh_visor"), Play(std::string("anm_knight_") + shaking, shaking)}};
    };
    UseRow first = mitten("arm2", "hh_arms", "spr_storage_zz_knight_mitten1");
    first.sound = "level3/sfx/aud_use_mitten1_storage";
    first.then = {Unless("use_mitten2", Say("bbt_knight_use_mitten1_done"))};
    UseRow second = mitten("arm", "hh_arms2", "spr_storage_zz_knight_mitten2");
    second.sound = "level3/sfx/aud_use_mitten2_storage";
    second.then = {Unless("use_mitten1", Say("bbt_knight_use_mitten2_done"))};
    // The gloved gauntlets go with the visor's animations; these pictures of them stay.
    const Step gloved = Opaque("spr_knight_gauntlet_gloved", "spr_knight_gauntlet_gloved2", "spr_knight_mitten_on",
                               "spr_knight_mitten_on2");
    UseSet(knight,
           {.uses = {{"mitten1", first}, {"mitten2", second}},
            .sound = "level3/sfx/aud_use_mitten3_storage",
            .finale = {gloved,
                       Delete("anm_knight_use_arm2", "anm_knight_use_arm", "anm_knight_hh_visor", "anm_knight_hh_arms2",
                              "anm_knight_hh_arms", "anm_knight_body"),
                       Opaque("anm_knight_open_visor", "anm_knight_open_visor_up"),
                       Start("anm_knight_open_visor", "open_visor"), Play("anm_knight_open_visor_up", "open_visor_up")},
            .end = {gloved, Show("spr_knight_mysticalmanipulator"), Takeable("spr_knight_mysticalmanipulator"),
                    Settle("anm_knight_open_visor_up", "anm_knight_open_visor"), Opaque("spr_storage_zz_knight_visor"),
                    Delete("anm_knight_body", "anm_knight_hh_arms2", "anm_knight_hh_arms", "anm_knight_hh_visor",
                           "anm_knight_use_arm2", "anm_knight_use_arm", "spr_storage_zz_knight_visor_close")},
            .then = {Say("bbt_knight_use_mittens_done")}});
    PickUp("mysticalmanipulator", knight,
           {.bar = {Glow("protectionamulet")}, .scene = {Delete("spr_storage_zz_knight_stone")}});
  }

  // A globe with a continent missing: the mitten lies by it, and the continent opens its door on a figurine.
  void Globe() {
    View& globe = CloseUp("globe", {.emptied_by = {"get_mitten2", "get_detectivefigurine", "get_collect2_item_14"}});
    PickUp("mitten2", globe, {.scene = {Delete("spr_storage_zz_globe_glove")}});
    Use("ornamentalcontinent", globe,
        {.sound = "level3/sfx/aud_use_ornamentalcontinent_storage",
         .action = {Transparent("anm_globe_hh_slot"), Opaque("anm_globe_globe_open"),
                    Play("anm_globe_globe_open", "globe_open")},
         .end = {Input("spr_globe_collect2_item_14"), Show("spr_globe_detectivefigurine"),
                 Takeable("spr_globe_detectivefigurine"),
                 Delete("anm_globe_hh_slot", "anm_globe_globe_open", "spr_storage_zz_globe_closeddoor")},
         .then = {Say("bbt_globe_use_ornamentalcontinent_done")},
         .feedback = {Play("anm_globe_hh_slot", "hh_slot")}});
    PickUp("detectivefigurine", globe, {.scene = {Delete("spr_storage_zz_globe_statuette")}});
    PuzzlePiece(14, globe);
  }

  // Zere Ruvi sets her device on the floor; it opens into panels of light, and once they are joined the stand and
  // the arch can be reached.
  void Device() {
    const Step skull = CutScene(
        "skull_5", here, {.bar = {OfferSkullTalk()}, .then = {ShowSkull(), Say("bbt_storage_after_see_skull_5")}});
    here.OnPreOpen({IfDone("win_device_lvl3", skull)});
    const Step puzzle = Embed("device_lvl3", here, MakeDevicePuzzle,
                              {.end = {Enable("gzz_storage_stand_lvl3", "gzz_storage_arch"),
                                       Delete(DEVICE_PANEL, "spr_storage_device_place", "obj_storage_clk_stand")},
                               .then = {skull}});

    const auto opens = [](Hub& hub, host::Callback go_on) {
      const host::Object panel = hub.scene[DEVICE_PANEL];
      panel.Animate(Property::Alpha, {{0, {}, 0}, {DEVICE_TURN_TIME, {}, 1}});
      panel.Animate(
          Pair::Position,
          {{0, {}, DEVICE_FOLDED_AT}, {DEVICE_TURN_TIME, {}, DEVICE_FOLDED_AT}, {DEVICE_ZOOM_TIME, {}, {0, 0}}});
      panel.Animate(Pair::Scale,
                    {{0, {}, {DEVICE_FOLDED_SCALE, DEVICE_FOLDED_SCALE}},
                     {DEVICE_TURN_TIME, {}, {DEVICE_FOLDED_SCALE, DEVICE_FOLDED_SCALE}},
                     {DEVICE_ZOOM_TIME, {}, {1, 1}}},
                    std::move(go_on));
    };
    Use("device_lvl3", here,
        {.guard = Done("see_storage_game_ziva_zada"),
         .sound = "level3/sfx/aud_use_enhancedamulet_device_lvl3",
         .action = {Step::Holding(opens)},
         .end = {Input("obj_storage_game"), Opaque(DEVICE_PANEL), MoveTo(DEVICE_PANEL, {0, 0}),
                 [this] { scene[DEVICE_PANEL].SetScale(1); }},
         .then = {puzzle}});
  }

  // The stand's spring-loaded drawer holds the continent and a ritual object; the vase's other half stands on it.
  void Stand() {
    const View& stand =
        CloseUp("stand_lvl3", {.emptied_by = {"get_ornamentalvase2", "get_ritualobject2", "get_ornamentalcontinent"}});
    PickUp("ornamentalvase2", stand, {.scene = {Delete("spr_storage_zz_stand_lvl3")}});
    // Until then the vase's other half is seen on the stand, and said to be out of reach.
    OnPress("obj_storage_clk_stand", {Say("bbt_storage_clk_stand")});
    Use("spring", stand,
        {.begin = {Delete("obj_stand_lvl3_use_spring_hh", "anm_stand_lvl3_xx_stand", "anm_stand_lvl3_red_light"),
                   Opaque("anm_stand_lvl3_open_stand")},
         .sound = "level3/sfx/aud_use_spring_storage",
         .action = {Play("anm_stand_lvl3_open_stand", "open_stand")},
         .end = {Show("spr_stand_lvl3_ritualobject2", "spr_stand_lvl3_ornamentalcontinent"),
                 Takeable("spr_stand_lvl3_ritualobject2", "spr_stand_lvl3_ornamentalcontinent"),
                 ToEnd("anm_stand_lvl3_open_stand")},
         .then = {Say("bbt_stand_lvl3_use_spring_done")},
         .feedback = {Play("anm_stand_lvl3_xx_stand", "xx_stand")},
         .feedback_area = "obj_stand_lvl3_use_spring_hh"});
    PickUp("ritualobject2", stand);
    PickUp("ornamentalcontinent", stand);
  }

  // The arch: the whole vase in its niche frees a ritual object and a weight and shows a wall of buttons; the shade's
  // hint and the agents' paper, laid on the wall, show three of its numbers; the code opens the cap on the monogram.
  void Arch() {
    View& arch = CloseUp("arch", {.emptied_by = {"get_weight", "get_ritualobject1", "get_shademonogram"}});
    Use("ornamentalvase1", arch,
        {.begin = {Delete("anm_arch_hh_vase"), Opaque("anm_arch_use_vase")},
         .sound = "level3/sfx/aud_use_ornamentalvase1_storage",
         .action = {Play("anm_arch_use_vase", "use_vase")},
         .end = {Show("spr_arch_ritualobject1", "spr_arch_weight"),
                 Takeable("spr_arch_ritualobject1", "spr_arch_weight"), ToEnd("anm_arch_use_vase"),
                 Opaque("anm_arch_hh_code_wall", "obj_arch_mmg_buttons", "anm_arch_hh_code_patch",
                        "spr_storage_zz_arch_cap"),
                 Input("obj_arch_mmg")},
         .then = {Say("bbt_arch_use_ornamentalvase1_done")},
         .feedback = {Play("anm_arch_hh_vase", "hh_vase")}});

    const Condition both_taken = Done("get_weight", "get_ritualobject1");
    const Step papers_ready = If(both_taken, {Input("obj_arch_use_hint_lvl3", "obj_arch_use_paper_lvl3")});
    PickUp("weight", arch, {.scene = {papers_ready}});
    PickUp("ritualobject1", arch, {.scene = {Delete("spr_storage_zz_arch_amulet_1"), papers_ready}});

    const Step lock =
        Embed("arch", arch, MakeArchPuzzle,
              {.hint = "obj_arch_hint",
               .style = {.buttons = false},
               .end = {Show("spr_arch_shademonogram"), Takeable("spr_arch_shademonogram"), NoInput("obj_arch_mmg"),
                       Settle("anm_arch_use_open_cap"),
                       Delete("spr_storage_zz_arch_cap_1", "obj_arch_mmg_buttons", "anm_arch_hh_code_wall")},
               .then = {Say("bbt_arch_win_arch")}});
    // A paper laid before the weight and the ritual object are out could open the cap on them and take the arch's way
    // in with it: both papers wait for them.
    // The first paper laid waits for the other; the second starts the lock.
    const auto paper = [&both_taken](const char* animation, const char* sequence, const char* sound, const char* other,
                                     const char* line) -> UseRow {
      return {.guard = both_taken,
              .begin = {Opaque(animation)},
              .sound = sound,
              .action = {Play(animation, sequence)},
              .end = {Frame(animation, host::LAST_FRAME)},
              .then = {Unless(other, Say(line))},
              .feedback = {Play("anm_arch_hh_code_wall", "hh_code_wall")},
              .feedback_text = "bbt_arch_use_hint_lvl3",
              .feedback_sound = "level3/sfx/aud_hh_use_hint_lvl3"};
    };
    UseSet(arch, {.uses = {{"hint_lvl3",
                            paper("anm_arch_use_code_paper", "use_code_paper2", "level3/sfx/aud_use_hint_lvl3_storage",
                                  "use_paper_lvl3", "bbt_arch_use_hint_lvl3_done")},
                           {"paper_lvl3", paper("anm_arch_use_code_paper1", "use_code_paper1",
                                                "level3/sfx/aud_use_paper_lvl3_storage", "use_hint_lvl3",
                                                "bbt_arch_use_paper_lvl3_done")}},
                  .end = {Input("obj_arch_mmg"),
                          Transparent("anm_arch_hh_code_4", "anm_arch_hh_code_6", "anm_arch_hh_code_2"),
                          Opaque("anm_arch_use_number_4", "anm_arch_use_number_2", "anm_arch_use_number_6",
                                 "spr_storage_zz_arch_paper")},
                  .then = {lock}});
    arch.OnPreOpen({If(Done("use_hint_lvl3", "use_paper_lvl3"), {lock})});
    PickUp("shademonogram", arch, {.scene = {Delete("spr_storage_zz_arch_amulet")}});
  }

  // Once the device is solved the skull calls; the ghost of Rizuzad raises his arm and leaves the ritual goblet.
  void Rizuzad() {
    const Condition all_objects = Done("get_ritualobject1", "get_ritualobject2", "get_ritualobject3");
    const Step goblet =
        PickUp("ritualgoblet", here, {.opens = true, .bar = {If(!all_objects, {Glow("ritualgoblet", false)})}});
    Dialogue("rizuzad_5", {.phrases = 3,
                           .by_skull = true,
                           .lip_sync = true,
                           .at_phrase = {{3,
                                          {Sound("level2/sfx/aud_see_ghost_act"),
                                           Gesture("anm_storage_arm_static_down", "anm_storage_arm_up", "arm_up",
                                                   {"anm_storage_arm_static_up"})}}},
                           .end = {Enable("spr_storage_ritualgoblet")},
                           .then = {goblet}});
  }

  // The finished goblet opens a way through the rain to the square.
  void Transition() {
    const Step leaves = Film("raincliffsquare_transition", {.video = "vid_raincliffsquare_transition",
                                                            .bar = {TakeAway("inv_ritualgoblet_done")},
                                                            .then = {Goto("rm_raincliffsquare")}});
    Entry("see_raincliffsquare_transition", leaves);
    here.OnOpen({IfDone("get_ritualgoblet_done", leaves)});
  }
};

}  // namespace

ModuleRow StorageRoom() { return {"rm_storage", MakeModule<Storage>}; }

}  // namespace casebook::level3
