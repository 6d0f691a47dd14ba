// The headquarters entrance, where chapter 3 begins. Brown takes over from Ziva, Ziva and James hand him the
// protection amulet and go ahead, and the alarm box by the gate keeps the way into the courtyard shut until its
// fuses are mended.
#include <array>

#include "game/framework/event_queue.h"
#include "game/hud/mod_interface.h"
#include "game/kit/room.h"
#include "game/levels/level3/modules.h"
#include "game/levels/level3/rm_entrancetoheadquarters/fuses_puzzle.h"
#include "game/rules/agents.h"
#include "game/rules/items.h"

namespace casebook::level3 {
namespace {

constexpr std::array START_ITEMS{"inv_rustybadge_lvl3", "inv_paper_lvl3", "inv_vessel_lvl3", "inv_device_lvl3"};
constexpr auto ALARM_LOOP = "level3/env/aud_zz_alarm_env";
constexpr host::Vec2 NOTE_DROPPED{-62, 150};

// "level3/sfx/aud_use_<item>_entrancetoheadquarters".
std::string UseSound(const std::string& item) { return "level3/sfx/aud_use_" + item + "_entrancetoheadquarters"; }

class EntranceToHeadquarters final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    ChapterStarts();
    FirstVisit({HideSkull()});
    Morph(19);
    WhenCloseUpCloses({RandomAmbience(
        {.period = 19.6, .clips = {1, 1, 2, 3, 3}, .lightning = "anm_entrancetoheadquarters_lightning"})});
    Ambient({"anm_entrancetoheadquarters_lightning", "anm_entrancetoheadquarters_tree_left",
             "anm_entrancetoheadquarters_zz_sewerage_leaves", "anm_entrancetoheadquarters_zz_emblem_back",
             "anm_entrancetoheadquarters_zz_bush_leaves", "anm_entrancetoheadquarters_rain_background",
             "anm_entrancetoheadquarters_bush", "anm_entrancetoheadquarters_leaf", "anm_entrancetoheadquarters_fog",
             "obj_entrancetoheadquarters_anim_1", "anm_entrancetoheadquarters_light"});

    BrownTakesOver();
    ZivaAndJames();
    Alarm();
    Sewerage();
    Spear();
    Bush();
    Emblem();
    Pedestal();
  }

  void ChapterStarts() {
    Steps start;
    for (const char* item : START_ITEMS) start += {Give(item)};
    start += {OfferSkullTalk(false), UnlockAgents(ZERE_RUVI), BecomeAgent(ZERE_RUVI)};
    On("beg_level3", start, INSTANT);
    here.OnPreOpen({Once("beg_level3", {MarkDone("beg_level3"), Raise("beg_level3")})});

    Intro("intro_3",
          {.video = "vid_entrancetoheadquarters_intro",
           .voice = "level3/voc/aud_vid_entrancetoheadquarters_intro_voc",
           .sound = "level3/sfx/aud_see_intro_3",
           .task = "lvl3_1_get_into",
           .bar = {OfferAgentSwitch()},
           .then = {Say("bbt_entrancetoheadquarters_after_see_intro_3"), Sound("level1/sfx/aud_detectives")}});
  }

  // Ziva has brought them here; it is Brown's turn, and until he takes over the room only says so, under the loupe of
  // a press that gets a line: nothing in it can be used yet. The talk's area comes with Ziva and James, and with it
  // the bubble over Ziva's head.
  void BrownTakesOver() {
    OnPress("obj_entrancetoheadquarters_clk_after_intro", {Say("bbt_entrancetoheadquarters_clk_after_intro")});
    const Step bracelet = PickUp("azazelbracelet", here);
    PlayAs("entrancetoheadquarters_game_braun",
           {.agent = BROWN,
            .action = {Sound("level3/sfx/aud_see_entrancetoheadquarters_game_braun"),
                       Delete("anm_entrancetoheadquarters_brown_static"),
                       Opaque("anm_entrancetoheadquarters_brown_change"),
                       Play("anm_entrancetoheadquarters_brown_change", "DoAnim")},
            .end = {Restore("anm_entrancetoheadquarters_james_all", "anm_entrancetoheadquarters_ziva_all"),
                    Enable("obj_entrancetoheadquarters_clk_ziva_and_james", "obj_entrancetoheadquarters_gates"),
                    Delete("anm_entrancetoheadquarters_brown_change", "anm_entrancetoheadquarters_brown_static",
                           "obj_entrancetoheadquarters_clk_after_intro")},
            .announce = {bracelet},
            // The amulet is given only in their talk, so Brown says at once that they are waiting for him.
            .then = {Say("bbt_entrancetoheadquarters_see_ziva_and_james")}});
  }

  // They give Brown the amulet and go on ahead; a game left before they are gone sees them go at the next visit.
  void ZivaAndJames() {
    const Step amulet = PickUp("protectionamulet", here, {.opens = true, .bar = {Glow("protectionamulet")}});
    const Step leaving = CutScene(
        "entrancetoheadquarters_after_dlg", here,
        {.begin = {Opaque("anm_entrancetoheadquarters_james_leaving", "anm_entrancetoheadquarters_ziva_leaving"),
                   Delete("anm_entrancetoheadquarters_james_all", "anm_entrancetoheadquarters_ziva_all")},
         .action = {Start("anm_entrancetoheadquarters_ziva_leaving", "ziva_leaving"),
                    Play("anm_entrancetoheadquarters_james_leaving", "james_leaving")},
         .end = {Delete("anm_entrancetoheadquarters_james_leaving", "anm_entrancetoheadquarters_ziva_leaving")}});
    here.OnPreOpen({IfDone("dlg_entrancetoheadquarters_ziva_and_james", leaving)});

    const Step hands_over = Gesture("anm_entrancetoheadquarters_arm_static", "anm_entrancetoheadquarters_arm_give_inv",
                                    "arm_give_inv", {"anm_entrancetoheadquarters_arm_give_static"});
    Dialogue("ziva_and_james", {.phrases = 3,
                                .idle = "obj_entrancetoheadquarters_anim_jamesziva",
                                .lip_sync = true,
                                .at_phrase = {{3, {hands_over}}},
                                .end = {Delete("obj_entrancetoheadquarters_clk_ziva_and_james"),
                                        Enable("spr_entrancetoheadquarters_protectionamulet")},
                                .then = {Say("bbt_entrancetoheadquarters_after_dlg_ziva_and_james"), amulet, leaving}});
  }

  // The alarm box by the gate: seven things to find in turn, whose last gives the crowbar; then the rubber glove
  // against its live wires, the two fuses, and seven segments to seat before the gate opens.
  void Alarm() {
    View& alarm = CloseUp("alarm", {.emptied_by = {"win_fuses"}});
    alarm.OnPreOpen({Unless("use_fuse1", StartAmbience(ALARM_LOOP))});

    PickUp("crowbar", alarm, {.from = "spr_alarm_win"});
    Search(alarm,
           {.tasks =
                {{"subject"}, {"subject_1"}, {"subject_2"}, {"subject_3"}, {"subject_4"}, {"subject_5"}, {"subject_6"}},
            .icon_prefix = "assets/levels/level3/rm_entrancetoheadquarters/zz_alarm/layers/icon_",
            .panel_out = -437,
            .panel_in = -261,
            .reward = "get_crowbar",
            .end = {Reveal("obj_alarm_use_fuse1", "obj_alarm_use_rubberglove"),
                    Opaque("obj_alarm_use_fuse1", "obj_alarm_use_rubberglove"),
                    Delete("spr_entrancetoheadquarters_zz_alarm_mmg_2")}});

    for (const char* thing : {"wrench", "thread", "rule", "screwdriver"}) {
      OnPress("spr_alarm_ho_items_" + std::string(thing), {Reaction({.text = "bbt_alarm_ho_items"})});
    }
    // The crowbar that the search gives lies in the box from the start, pinned under the bulb that the search asks
    // for; once the bulb is found it lies free, yet stays until the search is done.
    const Condition pinned([](Hub& cmn) { return cmn.scene["spr_alarm_ho_subject_5_1"].Visible(); });
    OnPress("spr_alarm_ho_items_crowbar", {If(pinned, {Reaction({.text = "bbt_alarm_ho_items_crowbar"})},
                                              {Reaction({.text = "bbt_alarm_ho_items_crowbar_free"})})});
    // The holder and the wires say what they want while the search is on, as their places do after it.
    OnPress("obj_alarm_ho_items_holder", {Reaction({.text = "bbt_alarm_use_fuse1"})});
    OnPress("obj_alarm_ho_items_wires", {Reaction({.text = "bbt_alarm_use_rubberglove"})});

    const Step pruners = PickUp("pruners", alarm);
    Use("rubberglove", alarm,
        {.guard = Done("win_alarm"),
         .begin = {Delete("anm_alarm_glove_hh"), Opaque("vid_alarm_glowe")},
         .sound = UseSound("rubberglove"),
         .action = {Video("vid_alarm_glowe")},
         .end = {Opaque("spr_alarm_pruners"), Takeable("spr_alarm_pruners"), Input("obj_alarm_clk_wires"),
                 Delete("vid_alarm_glowe", "spr_alarm_pruners_behind", "spr_entrancetoheadquarters_zz_alarm_pruner")},
         // The take clears what the bar says, so the line follows it.
         .then = {pruners, Say("bbt_alarm_use_rubberglove_done")},
         .feedback = {PlayAndVanish("anm_alarm_glove_hh", "glove_hh")}});
    // The wires are as live as before once the pruners are out: a press says so, anything tried on them is answered,
    // and the pruners, which a player may well think of cutting them with, get a line of their own.
    OnPress("obj_alarm_clk_wires", {Reaction({.text = "bbt_alarm_clk_wires"})});
    cmn.items.AddUse(Name(), "pruners_on_wires", [this, &alarm] {
      if (!alarm.Dropped("inv_pruners", "obj_alarm_clk_wires")) return false;
      Run({Say("bbt_alarm_wires_pruners")});
      return true;
    });

    const Step fuses = Embed(
        "fuses", alarm, MakeFusesPuzzle,
        {.end = {OpenPassage("grm_entrancetoheadquarters_courtyard"), Opaque("spr_entrancetoheadquarters_zz_alarm_mmg"),
                 Delete("spr_entrancetoheadquarters_zz_alarm_mmg_1", "obj_entrancetoheadquarters_clk_gate")}});
    Use("fuse1", alarm,
        {.guard = Done("win_alarm"),
         .begin = {StopAmbience(ALARM_LOOP), Delete("anm_alarm_fuses_all", "anm_alarm_fuses_hh"),
                   Opaque("anm_alarm_fuses_use")},
         .sound = UseSound("fuse1"),
         .action = {Play("anm_alarm_fuses_use", "fuses_use")},
         .end = {ToEnd("anm_alarm_fuses_use"), Enable("obj_alarm_mmg"),
                 Delete("spr_entrancetoheadquarters_zz_alarm_cap")},
         .then = {fuses, Say("bbt_alarm_use_fuse1_done")},
         .feedback = {Play("anm_alarm_fuses_hh", "fuses_hh")}});

    // Until then the shut gate says what holds it.
    OnPress("obj_entrancetoheadquarters_clk_gate", {Say("bbt_entrancetoheadquarters_clk_gate")});

    // Once the player has stepped back from the box, the stone guard by the gate lets his spear fly into the tree
    // when the crowbar is out, and the gate opens when the fuses are in. Both are for the room in front: while any
    // close-up, opened item or the map covers it they wait for the next close-up to close, and what was cut short plays
    // at the next visit. An item or the map opened over the box closes it, so its closing is no step back.
    const Step spear_flies =
        CutScene("entrancetoheadquarters_spear", here,
                 {.sound = "level3/sfx/aud_see_spear_entrancetoheadquarters",
                  .action = {Play("anm_entrancetoheadquarters_spear", "spear")},
                  .end = {Opaque("anm_entrancetoheadquarters_spear_hh"), Delete("anm_entrancetoheadquarters_spear")},
                  .then = {Say("bbt_entrancetoheadquarters_see_spear")}});
    const Step gate_opens = CutScene("entrancetoheadquarters_open_gate", here,
                                     {.sound = "",
                                      .action = {Play("anm_entrancetoheadquarters_open_gate", "open_gate")},
                                      .end = {ToEnd("anm_entrancetoheadquarters_open_gate")},
                                      .then = {Say("bbt_entrancetoheadquarters_see_open_gate")}});
    const Condition room_in_front([](Hub& hub) {
      return !hub.subroom.IsInSubRoom() && hub.interface.GetCurrentInv().empty() && !hub.interface.IsInMap();
    });
    WhenCloseUpCloses({If(room_in_front, {IfDone("win_fuses", gate_opens), IfDone("get_crowbar", spear_flies)})});
    here.OnPreOpen({If(room_in_front, {IfDone("get_crowbar", spear_flies), IfDone("win_fuses", gate_opens)})});
  }

  // The grate of the drain: a knight lies on it, the crowbar lifts it, and a mouse and a lever arm guard the rest.
  void Sewerage() {
    const View& sewer = CloseUp("sewerage", {.emptied_by = {"get_spring", "get_collect2_item_11"}});
    PickUp("knightfigurine1", sewer, {.scene = {Delete("spr_entrancetoheadquarters_zz_sewerage_soldier")}});

    Use("crowbar", sewer,
        {.begin = {Transparent("anm_sewerage_web", "obj_sewerage_gate"), Opaque("anm_sewerage_mounting")},
         .sound = UseSound("crowbar"),
         .action = {Play("anm_sewerage_mounting", "mounting")},
         .end = {Takeable("spr_sewerage_slingshot"), Enable("obj_sewerage_use_cheese", "obj_sewerage_use_wedge"),
                 Opaque("spr_entrancetoheadquarters_zz_sewerage_latticceopen"), ToEnd("anm_sewerage_mounting"),
                 Input("spr_sewerage_collect2_item_11"),
                 Delete("obj_sewerage_gate", "spr_entrancetoheadquarters_zz_sewerage_latticceclosed")},
         .then = {Say("bbt_sewerage_use_crowbar_done")},
         .feedback = {PlayInstead({"anm_sewerage_web"}, "anm_sewerage_hhgate", "hhgate")}});
    PickUp("slingshot", sewer, {.scene = {Delete("spr_entrancetoheadquarters_zz_sewerage_slingshoot")}});
    PuzzlePiece(11, sewer);

    Use("wedge", sewer,
        {.begin = {Transparent("anm_sewerage_hhleverarm"), Opaque("anm_sewerage_wedge")},
         .sound = UseSound("wedge"),
         .action = {Play("anm_sewerage_wedge", "wedge")},
         .end = {Opaque("spr_sewerage_crookedlever"), Takeable("spr_sewerage_crookedlever"),
                 Opaque("anm_sewerage_wedgelast1"), Delete("anm_sewerage_hhleverarm", "anm_sewerage_wedge")},
         .then = {Say("bbt_sewerage_use_wedge_done")},
         .feedback = {Play("anm_sewerage_hhleverarm", "hhleverarm")}});
    // Pulled out, the lever lets the wedge drop down the drain: nothing is left there to take again.
    PickUp("crookedlever", sewer,
           {.scene = {Delete("spr_entrancetoheadquarters_zz_sewerage_heandle", "anm_sewerage_wedgelast1")}});

    Use("cheese", sewer,
        {.begin = {Transparent("anm_sewerage_mouse"), Opaque("anm_sewerage_cheese")},
         .sound = UseSound("cheese"),
         .action = {Play("anm_sewerage_cheese", "cheese")},
         .end = {Takeable("spr_sewerage_spring"), Restore("anm_sewerage_cheesstatical"),
                 Delete("anm_sewerage_mouse", "anm_sewerage_cheese", "spr_entrancetoheadquarters_zz_sewerage_mouse")},
         .then = {Say("bbt_sewerage_use_cheese_done")},
         .feedback = {PlayInstead({"anm_sewerage_mouse"}, "anm_sewerage_hhmouse", "hhmouse")}});
    PickUp("spring", sewer);
  }

  // The spear that the stone guard let fly hangs in the tree, and the slingshot brings it down. It is the bush knight's
  // to hold: the guard, given it back, says so, and once the knight holds it, says that.
  void Spear() {
    OnPress("obj_entrancetoheadquarters_clk_guard",
            {If(Done("use_spear"), {Say("bbt_entrancetoheadquarters_clk_guard_given")},
                {If(Done("see_entrancetoheadquarters_spear"), {Say("bbt_entrancetoheadquarters_clk_guard_empty")},
                    {Say("bbt_entrancetoheadquarters_clk_guard")})})});
    Use("slingshot", here,
        {.begin = {Delete("anm_entrancetoheadquarters_spear_hh"), Opaque("anm_entrancetoheadquarters_use_slingshot")},
         .sound = UseSound("slingshot"),
         .action = {Start("anm_entrancetoheadquarters_use_slingshot_1st", "use_slingshot_1st"),
                    Play("anm_entrancetoheadquarters_use_slingshot", "use_slingshot")},
         .end = {Opaque("spr_entrancetoheadquarters_spear"), Takeable("spr_entrancetoheadquarters_spear"),
                 ToEnd("anm_entrancetoheadquarters_use_slingshot"),
                 Delete("anm_entrancetoheadquarters_use_slingshot_1st")},
         .then = {Say("bbt_entrancetoheadquarters_use_slingshot_done")},
         .feedback = {Play("anm_entrancetoheadquarters_spear_hh", "spear_hh")}});
    // Taken up, it lies at the foot of the tree no more.
    PickUp("spear", here, {.scene = {Delete("anm_entrancetoheadquarters_use_slingshot")}});
    cmn.items.AddUse(Name(), "give_spear_to_guard", [this] {
      if (!here.Dropped("inv_spear", "obj_entrancetoheadquarters_clk_guard")) return false;
      Run({Say("bbt_entrancetoheadquarters_guard_spear")});
      return true;
    });
  }

  // The bush by the wall hides a second stone figure, a knight with crossed arms, and behind the thorns a door into
  // the garden. Given the guard's spear, he holds it up, in the room's picture of the bush too. Cut free, the door is
  // seen to open before the close-up, with nothing left in it, closes.
  void Bush() {
    View& bush = CloseUp("bush", {.emptied_by = {"use_pruners"}});
    bush.OnClose({CloseNote("spr_bush_narrative")});
    Note("spr_bush_narrative");
    PickUp("knightfigurine2", bush,
           {.scene = {Delete("spr_entrancetoheadquarters_zz_bush_knights"), Input("obj_bush_use_spear")}});

    Use("spear", bush,
        {.guard = Done("get_knightfigurine2"),
         .begin = {Transparent("anm_bush_hh_spear"), Opaque("anm_bush_open_arms", "anm_bush_spear")},
         .sound = UseSound("spear"),
         .action = {Start("anm_bush_spear", "raise"), Play("anm_bush_open_arms", "open_arms")},
         .end = {Reveal("spr_bush_narrative"), Takeable("spr_bush_shield"),
                 Settle("anm_bush_open_arms", "anm_bush_spear"),
                 Opaque("spr_entrancetoheadquarters_zz_bush_spear", "spr_entrancetoheadquarters_zz_bush_arms_raised"),
                 Delete("anm_bush_hh_spear", "spr_entrancetoheadquarters_zz_bush_arm3",
                        "spr_entrancetoheadquarters_zz_bush_arm1")},
         .then = {Say("bbt_bush_use_spear_done")},
         .feedback = {Play("anm_bush_hh_spear", "hh_spear")}});
    // The note that was tucked behind the shield drops with it into the grass at the knight's feet, where it hides
    // nothing of him.
    PickUp(
        "shield", bush,
        {.scene = {Delete("spr_entrancetoheadquarters_zz_bush_shield"), MoveTo("spr_bush_narrative", NOTE_DROPPED)}});

    Use("pruners", bush,
        {.begin = {Transparent("anm_bush_hh_pruner"), Opaque("anm_bush_pruner")},
         .sound = UseSound("pruners"),
         .action = {Play("anm_bush_pruner", "pruner"), Opaque("anm_bush_door_open"),
                    Play("anm_bush_door_open", "open")},
         .end = {Enable("gho_entrancetoheadquarters_agencygarden"), Settle("anm_bush_pruner", "anm_bush_door_open"),
                 Opaque("spr_entrancetoheadquarters_zz_bush_door1"),
                 Delete("anm_bush_hh_pruner", "spr_entrancetoheadquarters_zz_bush_doorclosed",
                        "spr_entrancetoheadquarters_zz_bush_thorns")},
         .then = {Say("bbt_bush_use_pruners_done")},
         .feedback = {Play("anm_bush_hh_pruner", "hh_pruner")}});
  }

  // The headquarters' emblem: the shield turns it and shows two badge slots; both badges open the wall behind it.
  void Emblem() {
    const View& emblem =
        CloseUp("emblem", {.emptied_by = {"use_rustybadge_lvl3", "use_shiningbadge", "get_fuse1", "get_rubberglove"}});
    // The old badge, tried in the shield's outline before the shield is in, is told what the slot waits for.
    Use("shield", emblem,
        {.wrong = {{.item = "inv_rustybadge_lvl3", .text = "bbt_emblem_use_shield_rustybadge_lvl3"}},
         .begin = {Delete("anm_emblem_hh_emblem"), Opaque("anm_emblem_emblem")},
         .sound = UseSound("shield"),
         .action = {Play("anm_emblem_emblem", "emblem")},
         .end = {Opaque("spr_emblem_fuse1", "spr_emblem_rubberglove"),
                 Takeable("spr_emblem_fuse1", "spr_emblem_rubberglove"), ToEnd("anm_emblem_emblem"),
                 Opaque("obj_emblem_slot_rustybadge_lvl3", "obj_emblem_slot_shiningbadge"),
                 Input("obj_emblem_use_rustybadge_lvl3", "obj_emblem_use_shiningbadge"),
                 Delete("spr_entrancetoheadquarters_zz_emblem_slot_shield"),
                 Opaque("spr_entrancetoheadquarters_zz_emblem_shield", "spr_entrancetoheadquarters_zz_emblem_slots")},
         .then = {Say("bbt_emblem_use_shield_done")},
         .feedback = {Play("anm_emblem_hh_emblem", "hh_emblem")},
         .feedback_sound = "level3/sfx/aud_hh_use_shield3"});
    PickUp("fuse1", emblem);
    PickUp("rubberglove", emblem);

    UseSet(
        emblem,
        {.uses = {{"rustybadge_lvl3",
                   {.guard = Done("use_shield"),
                    .wrong = {{.item = "inv_shiningbadge", .text = "bbt_emblem_use_shiningbadge_wrong"}},
                    .sound = UseSound("rustybadge_lvl3"),
                    .action = {Play("anm_emblem_badge2", "badge2")},
                    .end = {ToEnd("anm_emblem_badge2"), Opaque("spr_entrancetoheadquarters_zz_emblem_rust_bage")},
                    .then = {Unless("use_shiningbadge", Say("bbt_emblem_use_rustybadge_lvl3_done"))},
                    .feedback = {Play("anm_emblem_hh_rust_badge", "hh_badge2")}}},
                  {"shiningbadge",
                   {.guard = Done("use_shield"),
                    .wrong = {{.item = "inv_rustybadge_lvl3", .text = "bbt_emblem_use_rustybadge_lvl3_wrong"}},
                    .sound = UseSound("shiningbadge"),
                    .action = {Play("anm_emblem_badge1", "badge1")},
                    .end = {ToEnd("anm_emblem_badge1"), Opaque("spr_entrancetoheadquarters_zz_emblem_bage")},
                    .then = {Unless("use_rustybadge_lvl3", Say("bbt_emblem_use_shiningbadge_done"))},
                    .feedback = {Play("anm_emblem_hh_badge", "hh_badge")}}}},
         .sound = "level3/sfx/aud_opn_stonedoor_entrancetoheadquarters",
         .finale = {Play("anm_emblem_wall", "wall")},
         .end = {Enable("gmg_entrancetoheadquarters_mgemblem"),
                 // The emblem and its badges go with the wall that they are set in.
                 Delete("spr_emblem_secret_wall", "anm_emblem_emblem", "anm_emblem_badge1", "anm_emblem_badge2",
                        "obj_emblem_slot_rustybadge_lvl3", "obj_emblem_slot_shiningbadge",
                        "spr_entrancetoheadquarters_zz_emblem_secret_wall",
                        "spr_entrancetoheadquarters_zz_emblem_shield", "spr_entrancetoheadquarters_zz_emblem_slots",
                        "spr_entrancetoheadquarters_zz_emblem_rust_bage", "spr_entrancetoheadquarters_zz_emblem_bage")},
         .then = {Say("bbt_emblem_use_badges_done"), Goto("mg_mgemblem")}});
  }

  // A horse on a pedestal, with three empty places for the knights; whole, they open its side on the second fuse.
  void Pedestal() {
    const View& pedestal =
        CloseUp("pedestal", {.look = Frameless({595, 421}, {512, 384}, {180, -136}), .emptied_by = {"get_fuse2"}});
    Use("knightfigurine1", pedestal,
        {.begin = {Opaque("anm_pedestal_figures_using")},
         .sound = UseSound("knightfigurine1"),
         .action = {Play("anm_pedestal_figures_using", "figures_using")},
         .end = {Opaque("spr_pedestal_fuse2", "anm_pedestal_lf", "spr_pedestal_side_open",
                        "spr_entrancetoheadquarters_zz_pedestal_horse_open",
                        "spr_entrancetoheadquarters_zz_pedestal_riders"),
                 Takeable("spr_pedestal_fuse2"),
                 Delete("anm_pedestal_figures_using", "spr_pedestal_side_closed",
                        "spr_entrancetoheadquarters_zz_pedestal_horse_closed")},
         .then = {Say("bbt_pedestal_use_knightfigurine1_done")},
         .feedback = {Play("anm_pedestal_hh", "hh")}});
    PickUp("fuse2", pedestal);
  }
};

}  // namespace

ModuleRow EntranceToHeadquartersRoom() { return {"rm_entrancetoheadquarters", MakeModule<EntranceToHeadquarters>}; }

}  // namespace casebook::level3
