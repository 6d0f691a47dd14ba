// The study, where chapter 2 begins. Rizuzad's ghost hands over a list of what a ritual needs, a broken gadget wants
// its seventeen tiles put right, and the drawn circle on the floor opens a portal to the hut.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "game/framework/event_queue.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/kit/carried.h"
#include "game/kit/room.h"
#include "game/kit/story_steps.h"
#include "game/levels/level2/modules.h"
#include "game/levels/level2/rm_study2/device_puzzle.h"
#include "game/rules/items.h"
#include "game/rules/narration.h"
#include "game/rules/progress.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level2 {
namespace {

constexpr std::array START_ITEMS{"inv_device_lvl2_0", "inv_rustybadge_lvl2", "inv_screwdriver_lvl2",
                                 "inv_paper_lvl2",    "inv_bandage_lvl2",    "inv_vessel_lvl2"};
constexpr std::array BROWN_POSES{"anm_study2_brown1", "anm_study2_brown2", "anm_study2_brown3"};
constexpr int POSE_BY_THE_CIRCLE = 1;  // Gone once the portal is open.
constexpr int POSE_AT_THE_DESK = 2;
constexpr int POSE_BY_THE_SHELVES = 3;

constexpr auto DEVICE_PANEL = "obj_study2_device_lvl2_mmg";
constexpr auto DEVICE_DUSK = "spr_study2_device_lvl2_dusk";
constexpr double DEVICE_SLIDE_TIME = 0.6;
constexpr double DEVICE_FADE_TIME = 0.3;
constexpr double RIZUZAD_FADE_TIME = 0.3;
constexpr auto PORTAL_AMBIENCE = "level2/env/aud_study2_portal_env";
constexpr double PORTAL_FADE_TIME = 0.2;
constexpr auto BROWN_VOICE = "level2/voc/aud_dbrown_1_2lvl_voc";
constexpr double BROWN_VOICE_FADE_TIME = 1;
constexpr double BROWN_REMARK_TIME = 6.38;
constexpr double WING_TIME = 0.8;  // Within the swan's own sequence.
constexpr std::array RITUAL_ITEMS{"inv_runestones", "inv_ancientcandles", "inv_losttimeclock"};

// The skull button comes with the chapter, at once and without its show.
Step SkullAtOnce() {
  return Step::AtOnce([](Hub& cmn) {
    cmn.ox_global.Common().skull = true;
    cmn.interface.ButtonSkullUpdate();
  });
}

constexpr auto BROOCH_PART = "spr_behindwall_broochpart2";
constexpr auto BROOCH_PATCH = "obj_behindwall_use_bird_patch";
constexpr auto BROOCH_PATCH_PICTURE = "spr_behindwall_bird_patch";
constexpr double BROOCH_LIFTED_DEPTH = 1000;
constexpr double BROOCH_DEPTH = 9;

// Kept with the search, in the record of its win: whether the brooch is whole, so that its bird can be found.
struct BroochState {
  bool used_bird_patch = false;

  template <class A>
  void Fields(A& a) {
    a("used_bird_patch", used_bird_patch);
  }
};

class Study2 final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    ChapterStarts();
    FirstVisit({}, {UnlockAgents(ZERE_RUVI), BecomeAgent(JAMES)});
    here.OnOpen({OfferSkullTalk(false)});
    Morph(14);
    Ambient({"obj_study2_anim", "obj_study2_anim_brown", "anm_study2_zz_underdesk_all"});

    Rizuzad();
    Device();
    DrawnCircle();
    BehindWall();
    Swans();
    UnderDesk();
    Brown();
  }

  void ChapterStarts() {
    Steps start_items;
    for (const char* item : START_ITEMS) start_items += {Give(item)};
    On("beg_level2", start_items, INSTANT);
    here.OnPreOpen({Once("beg_level2", {MarkDone("beg_level2"), Raise("beg_level2")})});

    Intro("intro_2", {.video = "vid_study2_intro",
                      .voice = "level2/voc/aud_vid_study2_intro_voc",
                      .task = "lvl2_1_find_out",
                      .then = {SkullAtOnce(), AgentCard(), Say("bbt_study2_after_see_intro_2")}});
  }

  // The ghost gives the list and fades away; the broken device can then be laid on its place.
  void Rizuzad() {
    const Condition nothing_for_the_list =
        !(Done("get_runestones") || Done("get_ancientcandles") || Done("get_losttimeclock"));
    const Step list = PickUp("list", here, {.opens = true, .bar = {If(nothing_for_the_list, {Glow("list", false)})}});
    const Step leaves = CutScene("study2_rizuzad_leave", here,
                                 {.sound = "",
                                  .action = {Fade("anm_study2_rizuzad_3", 1, 0, RIZUZAD_FADE_TIME)},
                                  .end = {Delete("anm_study2_rizuzad_3")}});
    here.OnPreOpen({IfDone("dlg_study2_rizuzad_3", leaves)});

    const Step lowers_arm = Meanwhile({Sound("level2/sfx/aud_see_ghost_out"),
                                       Gesture("anm_study2_rizuzad_3_arm_static_up", "anm_study2_rizuzad_3_arm_down",
                                               "arm_down", {"anm_study2_rizuzad_3_arm_static_down"})});
    Dialogue("rizuzad_3",
             {.phrases = 3,
              .lip_sync = true,
              .at_phrase = {{3, {GhostHoldsOut("study2_rizuzad_3", "anm_study2_rizuzad_3_diary")}}, {4, {lowers_arm}}},
              .end = {Input("obj_study2_use_device_lvl2_0")},
              .then = {list, Meanwhile({leaves}), Resume("anm_device_lvl2_0_all"), NextTask("lvl2_2_carry_out"),
                       Say("bbt_study2_after_dlg_rizuzad_3")}});
  }

  // The device's tiles slide over the room, and once they are in order it folds up and is taken.
  void Device() {
    const Step device = PickUp("device_lvl2", here, {.opens = true});
    const Step puzzle =
        Embed("device_lvl2", here, MakeDevicePuzzle,
              {.hint = "spr_study2_device_lvl2_aside",  // Only shown while the panel is put aside.
               .style = {.counts_win = false},          // It is no minigame for the achievements.
               .end = {Delete(DEVICE_PANEL, DEVICE_DUSK), Enable("obj_study2_gates", "gzz_study2_drawncircle"),
                       Opaque("obj_study2_zz_drawncircle"), Reveal("spr_study2_device_lvl2")},
               .then = {device, Locked({Play("anm_study2_mmg_device", "DoAnim")}), Say("bbt_study2_win_device_lvl2")}});

    here.OnPreOpen({If(Done("get_list") && !Done("use_device_lvl2_0"), {Resume("anm_device_lvl2_0_all")})});
    Use("device_lvl2_0", here,
        {.guard = Done("get_list"),
         .sound = "level2/sfx/aud_use_device_lvl2",
         .action = {Meanwhile({Animate(DEVICE_PANEL, host::Property::Alpha, {{DEVICE_FADE_TIME, {}, 1}})}),
                    Meanwhile({Animate(DEVICE_DUSK, host::Property::Alpha, {{DEVICE_FADE_TIME, {}, 1}})}),
                    Animate(DEVICE_PANEL, host::Pair::Position, {{DEVICE_SLIDE_TIME, {}, {0, 0}}})},
         .end = {Conceal("obj_study2_gates"), Deactivate("obj_study2_gates"), MoveTo(DEVICE_PANEL, {0, 0}),
                 Opaque(DEVICE_PANEL, DEVICE_DUSK), Input(DEVICE_PANEL)},
         .then = {puzzle}});
  }

  void DrawnCircle() {
    const View& circle = CloseUp("drawncircle", {.emptied_by = {"use_listandritualstuff"}});
    Ambient({"anm_drawncircle_candles", "anm_drawncircle_add_light"});

    const Step ritual_ready = If(Done("get_lever1", "get_feather1"), {Input("obj_drawncircle_use_listandritualstuff")});
    PickUp("lever1", circle, {.scene = {Delete("spr_study2_zz_drawncircle_2"), ritual_ready}});
    PickUp("feather1", circle, {.scene = {Delete("spr_study2_zz_drawncircle_3"), ritual_ready}});

    OnPress("obj_drawncircle_clk_holder", {Reaction({.text = "bbt_drawncircle_holder"})});
    // What the rite needs is laid on the list's page, and the list is laid here with it: brought here one by one, each
    // of them gets a line that says so rather than a bare refusal.
    cmn.items.AddUse(Name(), "ritual_item_on_circle", [this, &circle] {
      const auto brought = [&](const char* item) {
        return circle.Dropped(item, "obj_drawncircle_clk_holder") ||
               circle.Dropped(item, "obj_drawncircle_use_listandritualstuff");
      };
      if (!std::ranges::any_of(RITUAL_ITEMS, brought)) return false;
      Run({Say("bbt_drawncircle_ritual_item_alone")});
      return true;
    });
    OnPress("obj_study2_clk_candle", {Reaction({.text = "bbt_study2_candle"})});

    here.OnPreOpen({IfDone("use_listandritualstuff", StartAmbience(PORTAL_AMBIENCE, PORTAL_FADE_TIME))});
    // The list is laid here only once it is taken up from its page, full; laid as it is, it says what it still needs.
    const Condition list_full = Done("use_runestones", "use_ancientcandles", "use_losttimeclock");
    Use("listandritualstuff", circle,
        {.wrong = {{.item = "inv_list", .text = "bbt_drawncircle_use_list_untaken", .when = list_full},
                   {.item = "inv_list", .text = "bbt_drawncircle_use_list_unready"}},
         .begin = {Delete("anm_drawncircle_candles_hh", "anm_drawncircle_candles")},
         // The list's candle is set in the empty holder as the list is laid, and lit as the portal opens.
         .action = {Meanwhile({Play("anm_drawncircle_ritual_candle", "set")}),
                    Play("anm_drawncircle_inv_list", "inv_list"),
                    Meanwhile({Play("anm_drawncircle_ritual_flame", "flare")}),
                    Play("anm_drawncircle_portal_open", "portal_open")},
         .end = {ToEnd("anm_drawncircle_inv_list", "anm_drawncircle_ritual_candle", "anm_drawncircle_ritual_flame"),
                 Restore("anm_drawncircle_portal"), Enable("anm_study2_drawncircle"),
                 Opaque("spr_study2_zz_drawncircle_1", "spr_study2_zz_drawncircle_candle"),
                 Input("obj_study2_clk_candle"), OpenPassage("grm_study2_hut2"), Delete("anm_drawncircle_portal_open")},
         .then = {StartAmbience(PORTAL_AMBIENCE, PORTAL_FADE_TIME), Say("bbt_drawncircle_use_listandritualstuff_done")},
         .feedback = {Play("anm_drawncircle_candles_hh", "candles_hh")}});
  }

  // The niche behind the wall: a search for seven things, then a sealed door and a cap screwed to the wall.
  void BehindWall() {
    View& wall = CloseUp("behindwall", {.emptied_by = {"get_trebleclef", "get_runestones", "get_lever2"}});
    Ambient({"anm_behindwall_layer1_web", "anm_behindwall_layer2_web", "anm_behindwall_layer3_web",
             "anm_behindwall_add_all"});

    PickUp("feather2", wall, {.from = "spr_behindwall_win", .scene = {Delete("spr_study2_zz_behindwall_feather")}});
    const Condition brooch_whole([](Hub& cmn) { return WholeBrooch(cmn); });
    Search(wall, {.first_ready = brooch_whole,
                  .waiting_hint = BROOCH_PART,
                  .waiting_hint2 = BROOCH_PATCH,
                  .tasks = {{"bird"}, {"book"}, {"chess"}, {"clock"}, {"microscop"}, {"pendulum"}, {"feather"}},
                  .icon_prefix = "assets/levels/level2/rm_study2/zz_behindwall/taskpanel/icon_",
                  .panel_out = -421,
                  .panel_in = -241,
                  .reward = "get_feather2",
                  .end = {Transparent("spr_behindwall_ho_clock_1"), Conceal("spr_behindwall_ho_clock_1"),
                          Opaque("obj_behindwall_use_chisel"), Reveal("obj_behindwall_use_chisel"),
                          Delete("obj_study2_zz_behindwall_ho")}});
    LooseBrooch(wall, brooch_whole);
    // The search's card is only drawn; here it takes a press, anywhere on it, and says what it is.
    const host::Object card = scene["spr_behindwall_panel"];
    card.SetInputRect(card.InputRect());
    OnPress(card.Name(), {Reaction({.text = "bbt_behindwall_panel"})});
    // The odds and ends are not sought, and outlast the search; the card that their line points to does not.
    for (const char* thing : {"vase", "lamp", "flask"}) {
      OnPress("spr_behindwall_ho_items_" + std::string(thing),
              {If(Done("win_behindwall"), {Reaction({.text = "bbt_behindwall_ho_items_after"})},
                  {Reaction({.text = "bbt_behindwall_ho_items"})})});
    }

    // The chisel is seen chipping the lime away as the door comes loose.
    Use("chisel", wall,
        {.guard = Done("win_behindwall"),
         .begin = {Delete("anm_behindwall_hh_door"), Opaque("anm_behindwall_chisel_using", "anm_behindwall_chisel")},
         .action = {Meanwhile({Play("anm_behindwall_chisel", "chip")}),
                    Play("anm_behindwall_chisel_using", "chisel_using")},
         .end = {Opaque("spr_behindwall_runestones", "spr_behindwall_lever2"),
                 Takeable("spr_behindwall_runestones", "spr_behindwall_lever2"), ToEnd("anm_behindwall_chisel_using"),
                 Delete("spr_study2_zz_behindwall_lime", "spr_study2_zz_behindwall_door", "anm_behindwall_chisel"),
                 Opaque("spr_study2_zz_behindwall_opened")},
         .then = {Say("bbt_behindwall_use_chisel_done")},
         .feedback = {Play("anm_behindwall_hh_door", "hh_door")}});
    // The room's niche shows the rune stone and the lever arm apart, as each is taken.
    PickUp("runestones", wall, {.bar = {Glow("list")}, .scene = {Delete("spr_study2_zz_behindwall_runestone")}});
    PickUp("lever2", wall, {.scene = {Delete("spr_study2_zz_behindwall_leverarmrune")}});

    Use("wrench", wall,
        {.begin = {Delete("anm_behindwall_hh_cap"), Opaque("vid_behindwall_wrench", "anm_behindwall_cap_falling")},
         .sound = "level2/sfx/aud_use_wrench_study2",
         .action = {Video("vid_behindwall_wrench"), Play("anm_behindwall_cap_falling", "cap_falling")},
         .end = {Opaque("spr_behindwall_trebleclef"), Takeable("spr_behindwall_trebleclef"),
                 Delete("vid_behindwall_wrench", "anm_behindwall_cap_falling", "spr_study2_zz_behindwall_cap")},
         .then = {Say("bbt_behindwall_use_wrench_done")},
         .feedback = {Play("anm_behindwall_hh_cap", "hh_cap")}});
    PickUp("trebleclef", wall, {.scene = {Delete("spr_study2_zz_behindwall_key")}});
  }

  // The bird of the search is half a brooch, whose other half lies loose in the niche until it is laid on its place.
  void LooseBrooch(View& wall, const Condition& whole) {
    const Steps gone{Delete(BROOCH_PART, BROOCH_PATCH, BROOCH_PATCH_PICTURE)};
    wall.OnPreOpen({If(whole, gone)});
    // As the other places of a use.
    OnPress(BROOCH_PATCH, {Reaction({.text = "bbt_behindwall_use_bird_patch"})}, CURSOR_USE);
    const host::Object part = scene[BROOCH_PART];
    const auto hand = std::make_shared<Carried>(cmn, part);
    // Taken up like anything else to take: with its sound and a line that says what it is.
    part.On(host::Event::DragStart, Steps{Sound("aud_take_inventory"), Say("bbt_behindwall_broochpart2"),
                                          Attach(BROOCH_PART, "obj_behindwall_crop"),
                                          Depth(BROOCH_PART, BROOCH_LIFTED_DEPTH), [hand] { hand->TakeUp(); }}
                                        .Bound(cmn));
    part.On(host::Event::Drop, [this, part, hand, gone, &wall] {
      const bool hit = part.DroppedOn(BROOCH_PATCH);
      const bool moved = hand->PutDown();
      if (hit) {
        WholeBrooch(cmn) = true;
        // The line says what the card, still at the bird, now asks, and takes the place of any line before it.
        return Run(Steps{Sound("level2/sfx/aud_use_bird_branch"), Say("bbt_behindwall_brooch_whole")} + gone +
                   Steps{RedrawSearch(wall)});
      }
      if (moved) cmn.narration.WrongApply();
      Run({Attach(BROOCH_PART, "obj_behindwall_ho"), Depth(BROOCH_PART, BROOCH_DEPTH)});
    });
  }

  static bool& WholeBrooch(Hub& cmn) {
    return cmn.progress.Record("win_behindwall").State<BroochState>().used_bird_patch;
  }

  // The relief of the swans: a lever opens its cap, the white swan wants its feathers, the black ones their places.
  void Swans() {
    const View& swans =
        CloseUp("swans", {.emptied_by = {"get_vaseline", "get_chisel", "get_ancientcandles", "get_losttimeclock"}});
    Ambient({"anm_swans_all", "anm_swans_spiderweb"});

    // The mended lever is seen turning in the socket, which swings aside with the cap and keeps it.
    Use("lever", swans,
        {.begin = {Delete("spr_swans_cap", "anm_swans_hh_open2"), Opaque("anm_swans_open2", "anm_swans_lever")},
         .action = {Play("anm_swans_lever", "turn"), Meanwhile({Play("anm_swans_lever", "out")}),
                    Play("anm_swans_open2", "open2")},
         .end = {Opaque("spr_swans_losttimeclock"), Takeable("spr_swans_losttimeclock"),
                 Input("obj_swans_use_blackswan1", "obj_swans_use_blackswan2"),
                 Opaque("anm_swans_open_3_1", "anm_swans_open_3_2", "anm_swans_hh3"), ToEnd("anm_swans_open2"),
                 Opaque("spr_study2_zz_swans_opened_cap", "spr_swans_lever_set"), Delete("anm_swans_lever")},
         .then = {Say("bbt_swans_use_lever_done")},
         .feedback = {PlayInstead({"spr_swans_cap"}, "anm_swans_hh_open2", "hh_open2")}});
    PickUp("losttimeclock", swans, {.bar = {Glow("list")}});

    // The feathers give the swan its wing back.
    Use("feather", swans,
        {.begin = {Delete("anm_swans_swanhh")},
         .action = {Meanwhile({Fade("spr_swans_swan_wing", 0, 1, WING_TIME)}), Play("anm_swans_swan", "swan")},
         .end = {Opaque("spr_swans_ancientcandles", "spr_swans_chisel", "spr_swans_hollow", "spr_swans_swan_wing"),
                 Takeable("spr_swans_ancientcandles", "spr_swans_chisel"), Input("obj_swans_swan", "obj_swans_hollow"),
                 ToEnd("anm_swans_swan"), Opaque("spr_study2_zz_swans_feather", "spr_study2_zz_swans_small_drawer")},
         .then = {Say("bbt_swans_use_feather_done")},
         .feedback = {PlayInstead({"anm_swans_swan"}, "anm_swans_swanhh", "swanhh")}});
    PickUp("ancientcandles", swans, {.bar = {Glow("list")}});
    PickUp("chisel", swans);
    // Once whole, the swan and the hollow under it still answer a press.
    OnPress("obj_swans_swan", {Reaction({.text = "bbt_swans_swan"})});
    OnPress("obj_swans_hollow", {If(Done("get_ancientcandles", "get_chisel"), {Reaction({.text = "bbt_swans_hollow"})},
                                    {Reaction({.text = "bbt_swans_hollow_full"})})});

    // Whichever black swan comes second opens the drawer, now and at every load.
    for (const int swan : {1, 2}) {
      const std::string number = std::to_string(swan);
      const std::string other = "use_blackswan" + std::to_string(3 - swan);
      const std::string sitting = "anm_swans_open_3_" + number;
      Use("blackswan" + number, swans,
          {.guard = Done("use_lever"),
           .sound = swan == 1 ? "level2/sfx/aud_use_blackswan" : "level2/sfx/aud_use_blackswan2",
           .action = {Play(sitting, "open_3_" + number),
                      IfDone(other, Swap("spr_swans_drawer", "anm_swans_open3"), Play("anm_swans_open3", "open3"))},
           // The drawer drawn open takes the shut one's place, here and on the room's relief.
           .end = {ToEnd(sitting), Opaque("spr_study2_zz_swans_blackswan" + number),
                   IfDone(other, Opaque("anm_swans_open3", "spr_swans_vaseline"), ToEnd("anm_swans_open3"),
                          Transparent("spr_swans_drawer"), Opaque("spr_study2_zz_swans_drawer_open"),
                          Takeable("spr_swans_vaseline"), Delete("obj_swans_clk_drawer"))},
           .then = {If(Done(other), {Say("bbt_swans_use_blackswan_done")}, {Say("bbt_swans_use_blackswan_first")})},
           .feedback = {Play("anm_swans_hh3", "hh3")},
           .feedback_sound = "level2/sfx/aud_hh_use_blackswan"});
    }
    PickUp("vaseline", swans);
    // The two places above the drawer are drawn only once the lever has opened the cap: until then the line has none.
    const auto drawer = [](const char* text) {
      return Reaction({.text = text, .sound = "level2/sfx/aud_hh_use_blackswan"});
    };
    OnPress("obj_swans_clk_drawer",
            {If(Done("use_lever"), {drawer("bbt_swans_drawer")}, {drawer("bbt_swans_drawer_shut")})});
  }

  void UnderDesk() {
    const View& desk = CloseUp("underdesk", {.emptied_by = {"get_wrench", "get_collect2_item_6", "get_feather3"}});
    Ambient({"anm_underdesk_add_all", "anm_underdesk_all", "anm_underdesk_reflection"});

    Use("screwdriver_lvl2", desk,
        {.begin = {Delete("anm_underdesk_hh_plate"),
                   Opaque("anm_underdesk_plate_falling", "vid_underdesk_screwdriver")},
         .action = {Video("vid_underdesk_screwdriver"), Play("anm_underdesk_plate_falling", "plate_falling")},
         .end = {Opaque("spr_underdesk_feather3"), Takeable("spr_underdesk_feather3"),
                 ToEnd("anm_underdesk_plate_falling"),
                 Delete("vid_underdesk_screwdriver", "spr_study2_zz_underdesk_desktop")},
         .then = {Say("bbt_underdesk_use_screwdriver_lvl2_done")},
         .feedback = {Play("anm_underdesk_hh_plate", "hh_plate")}});
    PickUp("feather3", desk, {.scene = {Delete("spr_study2_zz_underdesk_knib")}});

    Use("knob", desk,
        {.begin = {Delete("anm_underdesk_drawer_opening1", "anm_underdesk_reflection"),
                   Opaque("anm_underdesk_drawer_opening", "spr_underdesk_drawer_knob")},
         .sound = "level2/sfx/aud_use_knob_study2",
         .action = {Play("anm_underdesk_drawer_opening", "drawer_opening")},
         .end = {Opaque("spr_underdesk_collect2_item_6", "spr_underdesk_wrench", "spr_underdesk_drawer_knob"),
                 Input("spr_underdesk_collect2_item_6"), Takeable("spr_underdesk_wrench"),
                 ToEnd("anm_underdesk_drawer_opening"), Delete("spr_study2_zz_underdesk_cap"),
                 Opaque("spr_study2_zz_underdesk_drawer_open")},
         .then = {Say("bbt_underdesk_use_knob_done")},
         .feedback = {Play("anm_underdesk_drawer_opening1", "drawer_opening1")}});
    PickUp("wrench", desk, {.scene = {Delete("spr_study2_zz_underdesk_key")}});
    PuzzlePiece(6, desk, {Delete("spr_study2_zz_underdesk_puzzle")});
  }

  // Brown stands somewhere else whenever the player looks away.
  void Brown() {
    const Step moves = [this] { AnimBroun(); };
    here.OnPreOpen({moves});
    for (View* close_up : CloseUps()) close_up->OnPreClose({moves});
    here.OnPreClose({StopVoice(BROWN_VOICE, BROWN_VOICE_FADE_TIME)});
    OnPress("obj_study2_brown1", {SpokenLine({.area = "obj_study2_brown1",
                                              .text = "bbt_study2_brown1_info",
                                              .voice = BROWN_VOICE,
                                              .time = BROWN_REMARK_TIME,
                                              .timer = "tmr_study2_brown1",
                                              .restart_fade = 0})});
    // Away from the circle he is busy with the room, and a press on him says so.
    OnPress("obj_study2_brown2", {Reaction({.text = "bbt_study2_brown2_info"})});
    OnPress("obj_study2_brown3", {Reaction({.text = "bbt_study2_brown3_info"})});
  }

  // By the circle only until the portal opens, and in his third pose only once the wrench is taken.
  void AnimBroun() {
    std::vector<int> poses{POSE_BY_THE_CIRCLE, POSE_AT_THE_DESK, POSE_BY_THE_SHELVES};
    if (IsDone("use_listandritualstuff")) poses.erase(poses.begin());
    const int range = static_cast<int>(poses.size()) - (IsDone("get_wrench") ? 0 : 1);
    const int pose = poses.at(cmn.engine.random.Between(1, range) - 1);
    for (int number = 0; const char* animation : BROWN_POSES) {
      const bool chosen = ++number == pose;
      scene[animation].SetActive(chosen).SetVisible(chosen);
    }
    scene["obj_study2_brown1"].SetVisible(pose == POSE_BY_THE_CIRCLE).SetInput(pose == POSE_BY_THE_CIRCLE);
    scene["obj_study2_brown2"].SetInput(pose == POSE_AT_THE_DESK);
    scene["obj_study2_brown3"].SetInput(pose == POSE_BY_THE_SHELVES);
  }
};

}  // namespace

ModuleRow Study2Room() { return {"rm_study2", MakeModule<Study2>}; }

}  // namespace casebook::level2
