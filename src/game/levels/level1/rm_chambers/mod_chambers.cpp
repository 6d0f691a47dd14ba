// The royal chambers, where James comes out of hiding and the tracker finds the queen's stash.
#include "game/kit/room.h"
#include "game/levels/level1/modules.h"
#include "game/levels/level1/rm_chambers/device_puzzle.h"
#include "game/levels/level1/rm_chambers/tracker.h"

namespace casebook::level1 {
namespace {

// Tutorial pages 22 and 25 hang on this, so they are not shown once the morph's object is gone
// from the room.
Condition MorphIsLeft() { return CollectorsEdition() && Exists("obj_chambers_morph"); }
// Asked for when the room opens and when the piano closes; it does nothing until the fiddlestick
// is taken.
Step PointOutMap() { return IfDone("get_fiddlestick", Tutorial(12)); }

// The parts of the room are tied together by the names of finished events. Using the working
// device leads to the switch to James, whose hunt with the lens ends in the fall of the ropes.
// That enables the lions' close-up, which holds the tiara for the boudoir's casket and, behind its
// lock, the royal stash. James's talks and the close-ups of the piano and the clock are registered
// beside this chain. Renaming an event means changing each place that waits for it.
class Chambers final : public Room {
 public:
  using Room::Room;

 private:
  // This sets up steps and conditions rather than running them. Done and If are weighed when their
  // step is reached, so a plain C++ if in their place would test the state too early.
  void Script() override {
    FirstVisit({Say("bbt_chambers_opn")});
    Morph(2);
    Ambient({"anm_chambers_light", "anm_chambers_2_plan", "anm_chambers_1_plan", "anm_chambers_tape_static",
             "anm_chambers_dust"});
    // The page on switching detectives is asked for as the device is used, which is kept at once; until the player
    // has switched, an opening asks for it again, so that a game closed before its answer does not lose it.
    here.OnOpen({If(Done("win_royalstash") && MorphIsLeft(), {Tutorial(25)}), PointOutMap(),
                 If(Done("use_workingdevice") && !Done("see_game_for_james"), {Tutorial(41)})});

    Tracker();
    James();
    Piano();
    Clock();
    Boudoir();
    Lions();
  }

  // The talk is built from its end, because each step takes the following one in its .then.
  // Played, the order is the first dialogue, the film of his memories, the second dialogue and
  // then the file.
  void James() {
    // What is to last stands in .end, which a restart brings back without playing .action. That is
    // why the hiding James is deleted in both.
    CutScene(
        "james_appear_1", here,
        {.area = "obj_chambers_clk_james_appear_1",
         .action = {Say("bbt_chambers_after_see_james_appear_1"), Delete("anm_chambers_james_hiding"),
                    Opaque("anm_chambers_james_coming_out"), Play("anm_chambers_james_coming_out", "james_coming_out")},
         .bar = {UnlockAgents(JAMES)},
         // His bubble, that says he has something to tell, comes back with him after a restart too.
         .end = {Delete("anm_chambers_james_coming_out", "anm_chambers_james_hiding"),
                 Restore("anm_chambers_james_stand", "anm_chambers_curtain"), Show("vid_james_appear1"),
                 Opaque("vid_james_appear1")},
         .then = {Voice("level1/voc/aud_see_james_appear_1_voc"), Say("bbt_chambers_see_james_appear_1"),
                  Speak("vid_james_appear1")}});

    const Step file = PickUp("jamesinfo", here);
    // He holds the file out at the second of the two phrases, just before it is picked up in
    // .then.
    const Step holds_out_file = Gesture("anm_chambers_dlg_arm_j_2", "anm_chambers_dlg_arm_give_j_2", "arm_give_j",
                                        {"anm_chambers_dlg_arm_give_breath_j_2"});
    const Step second_talk =
        Dialogue("james_2", {.phrases = 2,
                             .idle = "anm_chambers_james_stand",
                             .lip_sync = true,
                             .at_phrase = {{2, {holds_out_file}}},
                             .then = {file, Say("bbt_chambers_after_dlg_james_1"), NextTask("lvl1_2_dlg_james_1")}});
    const Step memories = Film("james_memories", {.video = "vid_chambers_james_memories",
                                                  .end = {Delete("vid_chambers_james_memories")},
                                                  .then = {second_talk}});
    // His bubble says that he has something to tell, and is pressed for it as readily as he is.
    Dialogue("james_1", {.phrases = 2,
                         .idle = "anm_chambers_james_stand",
                         .lip_sync = true,
                         .also = {"vid_james_appear1"},
                         .then = {memories}});
    // Takes up a talk that was cut short: with the first dialogue done it goes on to the film, and
    // with the film seen to the second dialogue.
    here.OnPreOpen({IfDone("dlg_chambers_james_1", memories), IfDone("see_james_memories", second_talk)});
  }

  void Tracker() {
    // The signal belongs to the time between getting the device and using it. Closing the room
    // stops its sound in any case, but pauses the device's animation only while the device is
    // still unused.
    here.OnPreOpen({If(Done("get_workingdevice") && !Done("use_workingdevice"), {TrackerSignal()})});
    here.OnPreClose({Unless("use_workingdevice", Pause("anm_workingdevice_all")), StopAmbience(TRACKER_AMBIENCE)});

    // His bubble gives way to the speaking video for the length of the line, 6 seconds, and is
    // swapped back afterwards. The line uses the same timer as the one on obj_chambers_agent
    // further down.
    OnPress("obj_chambers_use_workingdevice", {Transparent("vid_james_appear1"), Speak("vid_james_active1"),
                                               SpokenLine({.area = "obj_chambers_use_workingdevice",
                                                           .text = "sub_chambers_use_workingdevice_james",
                                                           .voice = "level1/voc/aud_james_active1_voc",
                                                           .time = 6,
                                                           .timer = "tmr_chambers_james_voc"}),
                                               Swap("vid_james_active1", "vid_james_appear1")});
    // Of the two answers for the unfinished device, the one with a condition comes first, since
    // the other has none and would fit every case.
    Use("workingdevice", here,
        {.wrong = {{.item = "inv_device", .text = "bbt_chambers_use_device_working", .when = Done("clk_device_3")},
                   {.item = "inv_device", .text = "bbt_chambers_use_device_flat"}},
         .bar = {OfferAgentSwitch()},
         .begin = {Delete("anm_chambers_james_stand"), Opaque("anm_chambers_james_use_device")},
         .action = {Tutorial(41), Play("anm_chambers_james_use_device", "james_use_device")},
         .end = {Delete("anm_chambers_james_use_device"), Restore("anm_chambers_james_device_static")},
         .then = {Sound("level1/sfx/aud_detectives")}});

    // Enables the close-up of the lions, so the way to the tiara and the stash depends on this
    // scene's .end. It is made before the pick-up and the hunt because each is handed to the next.
    const Step ropes_fall = CutScene(
        "chambers_open_zz", here,
        {.sound = "",
         .action = {SwapAndPlay("anm_chambers_tape_static", "anm_chambers_device_win", "device_win")},
         .end = {Delete("anm_chambers_tape_static"), Settle("anm_chambers_device_win"), Enable("gzz_chambers_lions")}});
    const Step device =
        PickUp("device2", here,
               {.picture = "assets/levels/level1/inv_deploy/inv_device/inv/inv_device", .then = {ropes_fall}});
    // Given with his card, James's task is told once the hunt is over, unless its note has been read meanwhile.
    const Condition james_task_unread(
        [](Hub& hub) { return hub.ox_global.task_unread && hub.ox_global.task_current == "lvl1_3_find_clue"; });
    // The puzzle starts the tracker's ambience when it is shown, and it is stopped here once the
    // hunt is over. The device is revealed in .end before the pick-up in .then takes it.
    const Step hunt =
        Embed("device_lvl1", here, MakeDevicePuzzle,
              {.end = {Delete("obj_chambers_mmg_device"), Reveal("spr_chambers_device2")},
               .then = {StopAmbience(TRACKER_AMBIENCE), device, If(james_task_unread, {AnnounceTask()})}});
    // For a game closed after the device was picked up but before the ropes had fallen; without it
    // the lions could stay out of reach.
    here.OnPreOpen({IfDone("get_device2", ropes_fall)});

    // The puzzle's object is made visible and revealed in .end, so that a restart after the switch
    // finds it in place, and the hunt then starts from .then. Deleting James's still picture in
    // both .action and .end serves the same purpose.
    PlayAs("game_for_james",
           {.agent = JAMES,
            .done_with_card = true,
            .action = {Delete("anm_chambers_james_device_static"), Opaque("anm_chambers_james_replace"),
                       Play("anm_chambers_james_replace", "DoAnim")},
            .end = {Delete("anm_chambers_james_replace", "anm_chambers_james_device_static"),
                    Opaque("obj_chambers_mmg_device"), Reveal("obj_chambers_mmg_device"),
                    Restore("anm_chambers_brown_static"), Input("obj_chambers_agent")},
            // The new task is James's from now, and its note waits for the tracker's hunt, which it would cover.
            .announce = {Say("bbt_chambers_after_see_game_for_james"), TakeTask("lvl1_3_find_clue")},
            .then = {hunt}});
    // The area gets its input in the .end of the switch to James above.
    OnPress("obj_chambers_agent", {SpokenLine({.area = "obj_chambers_agent",
                                               .text = "bbt_chambers_agent",
                                               .voice = "level1/voc/aud_brown_active_zone1_voc",
                                               .time = 7,
                                               .timer = "tmr_chambers_james_voc"})});
  }

  void Piano() {
    // The lion's head stands for the other finds too: it can be taken only after the key is used,
    // and the key's guard asks for the swan, the pencil and the fiddlestick. The puzzle piece is
    // not part of that guard, so its event is listed on its own.
    View& piano = CloseUp("piano", {.emptied_by = {"get_lionhead2", "get_collect2_item_4"}});
    piano.OnPreOpen({If(MorphIsLeft(), {Tutorial(22)})});
    piano.OnClose({PointOutMap()});
    Ambient({"anm_piano_add_light", "anm_piano_dust", "anm_piano_candle_smoke"});

    PickUp("fiddlestick", piano, {.scene = {Delete("spr_chambers_zz_piano_bow")}});
    PickUp("pencil", piano, {.bar = {Glow("crumpledphoto")}, .scene = {Delete("spr_chambers_zz_piano_pencil")}});
    PickUp("goldenswan", piano, {.scene = {Delete("anm_piano_add_cwan", "spr_chambers_zz_piano_swan")}});
    PuzzlePiece(4, piano, {Delete("spr_chambers_zz_piano_puzzle")});

    // The winding key is the other key the player holds by now, and the first one tried in the lid.
    Use("key", piano,
        {.guard = Done("get_goldenswan", "get_pencil", "get_fiddlestick"),
         .wrong = {{.item = "inv_windingkey", .text = "bbt_piano_use_windingkey_wrong"}},
         .begin = {Delete("obj_piano_use_key_1")},
         .action = {SwapAndPlay("anm_piano_cap_hh", "anm_piano_cap_open", "cap_open")},
         .end = {Takeable("spr_piano_lionhead2"), Opaque("spr_chambers_zz_piano_key"), Settle("anm_piano_cap_open"),
                 Delete("anm_piano_cap_hh")},
         .then = {Say("bbt_piano_use_key_done")},
         .feedback = {Play("anm_piano_cap_hh", "cap_hh")},
         .feedback_ready = "bbt_piano_use_key_cleared",
         .feedback_area = "obj_piano_use_key_1"});
    // The key's .end makes this sprite takeable, so the pick-up can be set up before there is
    // anything to take.
    PickUp("lionhead2", piano);
    OnPress("obj_piano_sheet", {Say("bbt_piano_sheet")});
  }

  void Clock() {
    // The swan and the magnifier appear together when the door opens and can be taken in either
    // order, so both events are needed to call the clock empty.
    const View& clock = CloseUp("clock", {.emptied_by = {"get_solverswan", "get_magnifier"}});
    Ambient({"anm_clock_web", "anm_clock_dust", "anm_clock_add_light"});

    // The closed door that answers a wrong try and the door that opens are two animations in the
    // same place, so .begin removes one as it shows the other. ToEnd leaves the door open without
    // playing it again.
    Use("windingkey", clock,
        {.begin = {Delete("anm_clock_door_hh"), Show("anm_clock_door_open")},
         .action = {Play("anm_clock_door_open", "door_open")},
         .end = {Delete("spr_clock_closed_door"), Takeable("spr_clock_solverswan", "spr_clock_magnifier"),
                 Opaque("spr_chambers_zz_clockclock_patch"), ToEnd("anm_clock_door_open")},
         .then = {Say("bbt_clock_use_windingkey_done")},
         .feedback = {Play("anm_clock_door_hh", "door_hh")}});
    PickUp("solverswan", clock, {.scene = {Delete("spr_chambers_zz_clockclock_silver_swan")}});
    PickUp("magnifier", clock,
           {.bar = {Glow("crumpledphoto")}, .scene = {Delete("spr_chambers_zz_clockclock_magnifier")}});
  }

  void Boudoir() {
    // The comb is the end of the longest chain here: the mosaic, the search behind it, the drawer,
    // and the casket that the tiara opens.
    View& boudoir = CloseUp("boudoir", {.emptied_by = {"get_sharpcomb"}});
    Ambient({"anm_boudoir_curtains", "anm_boudoir_dust", "anm_boudoir_add_light", "anm_boudoir_2_dust",
             "anm_boudoir_add_light_round"});
    JewelBox(boudoir);
    Cabinet(boudoir);
    Drawer(boudoir);

    // An item's close-up that the player opens from the bar closes the boudoir, and the stone waits for it to close.
    const Step stone = IfDone("get_battery2", AfterItemView(), StoneThroughWindow());
    // The same step hangs on two moments: the boudoir's closing, soon after the second battery is
    // taken, and the room's opening, for a game that was left in between.
    boudoir.OnClose({stone});
    here.OnPreOpen({stone});
  }

  void JewelBox(View& boudoir) {
    const Step fright = CutScene("boudoir_horror", boudoir,
                                 {.action = {Play("anm_boudoir_arm", "arm")}, .end = {Delete("anm_boudoir_arm")}});
    // The swan's .then plays the fright at once; this line asks for it again when the boudoir
    // opens, in case the game was closed before it was seen.
    boudoir.OnOpen({IfDone("use_swan", fright)});

    // Needed twice. In .action it changes the latch for the opening box between the two
    // animations, and in .end it gives the same result where .action has not been played, before
    // ToEnd sets the box open.
    const Step unlatch =
        Meanwhile({Delete("anm_boudoir_box_amulet_swan", "anm_boudoir_box_hh"), Show("anm_boudoir_box_open")});
    Use("swan", boudoir,
        {.sound = "level1/sfx/aud_use_goldenswan",
         .action = {Play("anm_boudoir_box_amulet_swan", "box_amulet_swan"), unlatch,
                    Play("anm_boudoir_box_open", "box_open")},
         .end = {unlatch, ToEnd("anm_boudoir_box_open"), Takeable("spr_boudoir_battery1", "spr_boudoir_paintbrush"),
                 Opaque("spr_chambers_zz_boudoir_jewel_box_cap")},
         .then = {fright, Say("bbt_boudoir_use_swan")},
         .feedback = {Play("anm_boudoir_box_hh", "box_hh")},
         .feedback_text = "bbt_boudoir_use_solverswan",
         .feedback_sound = "level1/sfx/aud_hh_use_solverswan"});
    PickUp("battery1", boudoir, {.scene = {Delete("spr_chambers_zz_boudoir_battery")}});
    PickUp("paintbrush", boudoir);
  }

  void Cabinet(View& boudoir) {
    // The battery comes from the search's prize sprite, and the event of this pick-up is the one
    // the search below names as its reward.
    PickUp("battery2", boudoir, {.from = "spr_boudoir_win"});
    // Six kinds of things are looked for, 13 in all: three lions and two each of the rest. The
    // search is open only with the mosaic in place, and its .end brings out the drawer that Drawer
    // waits for.
    const Step search = Search(
        boudoir, {.enabled = Done("use_mosaicpart"),
                  .tasks = {{"lion", 3}, {"apple", 2}, {"brush", 2}, {"bug", 2}, {"perfume", 2}, {"battery", 2}},
                  .icon_prefix = "assets/levels/level1/rm_chambers/zz_boudoir/layers/icon_",
                  .panel_out = -362,
                  .panel_in = -182,
                  .reward = "get_battery2",
                  .end = {Opaque("obj_boudoir_drawer"), Reveal("obj_boudoir_drawer"),
                          Delete("spr_chambers_zz_boudoir_apple", "spr_chambers_zz_boudoir_lion",
                                 "spr_chambers_zz_boudoir_bug", "spr_boudoir_ho_lion_1", "spr_boudoir_ho_perfume_1")}});
    // The items to be searched are revealed in .end, before .then starts the search among them.
    Use("mosaicpart", boudoir,
        {.begin = {Delete("anm_boudoir_mosaic_hh"), Show("anm_boudoir_mosaic")},
         .action = {Play("anm_boudoir_mosaic", "mosaic")},
         .end = {Reveal("obj_boudoir_ho_items", "anm_boudoir_animtag_cover"),
                 Opaque("spr_chambers_zz_boudoir_boudoir_cap"), Delete("anm_boudoir_mosaic")},
         .then = {Say("bbt_boudoir_use_mosaicpart"), search},
         .feedback = {Play("anm_boudoir_mosaic_hh", "mosaic_hh")},
         .feedback_text = "bbt_boudoir_use_mosaicpart1",
         .feedback_sound = "level1/sfx/aud_hh_use_mosaicpart1"});
  }

  void Drawer(View& boudoir) {
    // The drawer reveals the way into the casket's close-up, and the tiara's guard below asks for
    // this same event.
    Click("drawer", boudoir,
          {.area = "obj_boudoir_drawer",
           .action = {Play("anm_boudoir_box_3", "box_3")},
           .end = {ToEnd("anm_boudoir_box_3"), Reveal("gzz_boudoir_boudoir_2")}});

    // This close-up lies inside the boudoir's and gets its address, so boudoir must be the view
    // itself and not a copy, which is why these methods take it by reference.
    const View& casket =
        CloseUp("boudoir_2", {.inside = &boudoir, .look = Frameless({720, 478}, {442, 389}, {182, -165})});
    Use("tiara", casket,
        {.place = "obj_boudoir_use_tiara",
         .guard = Done("clk_drawer"),
         .begin = {Delete("anm_boudoir_box_2_hh"), Show("anm_boudoir_box_2")},
         .action = {Play("anm_boudoir_box_2", "box_2")},
         .end = {Takeable("spr_boudoir_sharpcomb"), ToEnd("anm_boudoir_box_2"), Delete("spr_boudoir_casket"),
                 Opaque("spr_boudoir_casket_open")},
         .then = {Say("bbt_boudoir_2_use_tiara_done")},
         .feedback = {Play("anm_boudoir_box_2_hh", "box_2_hh")}});
    // The view is called boudoir_2 but the sprite's name says only boudoir, so the object is given
    // outright.
    PickUp("sharpcomb", casket, {.object = "spr_boudoir_sharpcomb"});
  }

  // The stone is wrapped in a note of two pages. Answers with the step that throws it.
  Step StoneThroughWindow() {
    constexpr NameView NOTE = "spr_chambers_stone_nar";
    constexpr NameView OPEN_NOTE = "spr_chambers_stone_nar_big";
    constexpr NameView FIRST_PAGE = "spr_chambers_stone_narrative1";
    constexpr NameView SECOND_PAGE = "spr_chambers_stone_narrative2";

    Note(NOTE);
    // Leaving the room with the note still open closes it. Once the second page has been pressed
    // the note is deleted, and there is nothing left to close.
    here.OnPreClose({If(Done("see_chambers_window") && !Done("clk_stone_narrative2"), {CloseNote(NOTE)})});
    // The pages can be read only in order: the second gets its input here, as the first is
    // deleted. Both clicks are set up as soon as this method is called, while the scene that
    // reveals the note is only returned.
    Click("stone_narrative1", here,
          {.area = FIRST_PAGE,
           .hinted = false,
           .keeps_area = true,
           .sound = "",
           .action = {CrossFade(FIRST_PAGE, SECOND_PAGE, 0.5)},
           .end = {Opaque(SECOND_PAGE), Input(SECOND_PAGE), Delete(FIRST_PAGE)}});
    // Closes the note and fades its large picture over 0.4 seconds; .end then deletes both
    // objects, so the note does not come back after a restart.
    Click("stone_narrative2", here,
          {.area = SECOND_PAGE,
           .hinted = false,
           .keeps_area = true,
           .sound = "level1/sfx/aud_clk_stone_narrative1",
           .action = {CloseNote(NOTE), Hide(NOTE), Fade(OPEN_NOTE, 1, 0, 0.4)},
           .end = {Delete(OPEN_NOTE, NOTE)}});

    // James and the curtains are made transparent while the stone flies, and .end restores them
    // along with the broken view of the window. The note is revealed only there, so it cannot be
    // opened during the flight.
    return CutScene(
        "chambers_window", here,
        {.action = {Say("bbt_chambers_window"), Voice("level1/voc/aud_see_chambers_window_voc"),
                    Opaque("anm_chambers_stone"), Transparent("anm_chambers_james_stand", "anm_chambers_curtains"),
                    Play("anm_chambers_stone", "stone")},
         .end = {Delete("anm_chambers_stone"), Reveal(NOTE), Opaque("anm_chambers_window"),
                 Restore("anm_chambers_james_stand", "anm_chambers_curtains")}});
  }

  void Lions() {
    // The lock's click is enough to call this view empty: it needs the lion's head in place, and
    // the head's guard needs the tiara taken.
    const View& lions = CloseUp("lions", {.emptied_by = {"clk_lionhead_lock"}});
    Ambient({"anm_lions_add_light", "anm_lions_dust"});

    PickUp("tiara", lions, {.scene = {Delete("spr_chambers_zz_lions_diadema")}});
    // The cap is shown already in .begin but stays shut; it plays only when the lock is pressed,
    // and .end is what enables that press.
    Use("lionhead", lions,
        {.guard = Done("get_tiara"),
         .begin = {Show("anm_lions_cap_open"), Opaque("spr_chambers_zz_lions_lions"), Delete("anm_lions_lion_hh")},
         .sound = "level1/sfx/aud_use_lionhead1",
         .action = {Play("anm_lions_lion_1", "lion_1")},
         .end = {ToEnd("anm_lions_lion_1"), Enable("obj_lions_clk_lionhead_lock")},
         .then = {Say("bbt_lions_use_lionhead_done")},
         .feedback = {Play("anm_lions_lion_hh", "lion_hh")},
         .feedback_text = "bbt_lions_use_lionhead1",
         .feedback_sound = "level1/sfx/aud_hh_use_lionhead1"});
    // The last step of the close-up, which reveals the way into the hidden-object scene of the
    // royal stash.
    Click("lionhead_lock", lions,
          {.sound = "level1/sfx/aud_clk_drawer",
           .action = {Play("anm_lions_cap_open", "cap_open")},
           .end = {ToEnd("anm_lions_cap_open"), Opaque("spr_chambers_zz_lions_open_ho_stash"),
                   Reveal("gho_chambers_royalstash")}});
    // The searched stash shows emptied in the room.
    On("win_royalstash", {IfDone("win_royalstash", Opaque("spr_chambers_zz_lions_searched_ho_stash"))});
  }
};

}  // namespace

ModuleRow ChambersRoom() { return {"rm_chambers", MakeModule<Chambers>}; }

}  // namespace casebook::level1
