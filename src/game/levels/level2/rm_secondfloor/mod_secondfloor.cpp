// The hotel's second floor. A fallen chandelier bars the door to the terrible room, the crest over the corridor
// wants its wing and its eye back, and a cracked wall at the end of the corridor hides the distorted hall.
#include "game/kit/room.h"
#include "game/kit/story_steps.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

// Registers what the player can do on this floor as step lists keyed by item and scene-object
// names; the class has no fields of its own. Script calls one method for each spot, and the spots
// feed each other. The window yields the double hook for the chandelier and the second logo part
// for the crest, and the table's globe yields the wrench part that the window wants. Order is kept
// in two ways: a guard reads a recorded name such as "use_dynamite", or the end of one step gives
// input to the next object. Renaming an item therefore means changing every "use_" and "get_" name
// built on it.
class SecondFloor final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({NextTask("lvl2_5_find_collector")});
    Morph(13);
    Ambient({"anm_secondfloor_add_left", "anm_secondfloor_all", "anm_secondfloor_add_all", "obj_secondfloor_zz_window",
             "obj_secondfloor_zz_fallenchandelier", "anm_fallenchandelier_fon_chain", "anm_fallenchandelier_add",
             "anm_stainedglasswindow_light_web", "anm_coffeetable_all_add", "anm_window_leaves",
             "anm_window_first_plan", "anm_window_light_cap", "anm_hotelcrest_red_light", "anm_hotelcrest_back"});

    FallenChandelier();
    HungChandelier();
    HotelCrest();
    StainedGlassWindow();
    CoffeeTable();
    Window();
    CrackedWall();
  }

  void FallenChandelier() {
    // Nothing is picked up in this close-up, so the hook's own use is what empties it.
    const View& chandelier = CloseUp("fallenchandelier", {.emptied_by = {"use_doublehook"}});
    // Both opening animations are made opaque first, then "open2" is started just ahead of "open"
    // so that the two run together. The end opens the passage to the terrible room and swaps the
    // room's pictures of the blocked door for the cleared ones. It also gives input to
    // obj_secondfloor_chandelier, on which the press in HungChandelier depends.
    Use("doublehook", chandelier,
        {.begin = {Delete("anm_fallenchandelier_hh", "anm_fallenchandelier_fon_chain"),
                   Opaque("anm_fallenchandelier_open", "anm_fallenchandelier_open2")},
         .action = {Start("anm_fallenchandelier_open2", "open2"), Play("anm_fallenchandelier_open", "open")},
         .end = {OpenPassage("grm_secondfloor_terribleroom"), Opaque("spr_secondfloor_zz_fallenchandelier_add"),
                 Input("obj_secondfloor_chandelier"),
                 Restore("anm_secondfloor_zz_fallenchandeliers_anm_door",
                         "anm_secondfloor_zz_fallenchandeliers_anm_chand"),
                 Delete("spr_secondfloor_zz_fallenchandelier_door_closed",
                        "anm_secondfloor_zz_fallenchandeliers_anm_chains", "anm_fallenchandelier_open2")},
         .then = {Say("bbt_fallenchandelier_use_doublehook_done")},
         .feedback = {Play("anm_fallenchandelier_hh", "hh")}});
  }

  // The object gets its input from the end of the double hook's use, so this line belongs to the
  // chandelier after it has been raised.
  void HungChandelier() { OnPress("obj_secondfloor_chandelier", {Reaction({.text = "bbt_secondfloor_chandelier"})}); }

  // The two parts of the hotel's logo wake the crest, and the second opens the way into it.
  void HotelCrest() {
    // Both parts must be in before the crest counts as emptied; they may come in either order.
    const View& crest = CloseUp("hotelcrest", {.look = Frameless({527, 463}, {512, 384}, {182, -167}),
                                               .emptied_by = {"use_hotellogopart1", "use_hotellogopart2"}});
    const Steps crest_feedback = {Play("anm_hotelcrest_hh", "hh")};
    constexpr auto CREST_FEEDBACK_SOUND = "level2/sfx/aud_hh_use_hotellogopart2";
    // Each part speaks its line only while the other is still missing. With the wing first,
    // "use_hotellogopart2" is not done and the wing's line is said; the eye then finds
    // "use_hotellogopart1" done, stays silent, and the finale leads on to mg_crest. The crest's
    // minigame object is revealed in the end steps, before the Goto.
    UseSet(crest, {.uses = {{"hotellogopart1",
                             {.action = {Play("anm_hotelcrest_wing", "wing")},
                              .end = {ToEnd("anm_hotelcrest_wing"), Opaque("spr_secondfloor_zz_hotelcrest_wing")},
                              .then = {Unless("use_hotellogopart2", Say("bbt_hotelcrest_use_hotellogopart1_done"))},
                              .feedback = crest_feedback,
                              .feedback_sound = CREST_FEEDBACK_SOUND}},
                            {"hotellogopart2",
                             {.action = {Play("anm_hotelcrest_eye", "eye")},
                              .end = {ToEnd("anm_hotelcrest_eye"), Opaque("spr_secondfloor_zz_hotelcrest_eye")},
                              .then = {Unless("use_hotellogopart1", Say("bbt_hotelcrest_use_hotellogopart2_done"))},
                              .feedback = crest_feedback,
                              .feedback_sound = CREST_FEEDBACK_SOUND}}},
                   .sound = "level2/sfx/aud_see_hotellogo",
                   .finale = {Delete("anm_hotelcrest_red_light"), Play("anm_hotelcrest_mmg_activate", "mmg_activate")},
                   .end = {ToEnd("anm_hotelcrest_mmg_activate"), Reveal("gmg_secondfloor_crest"),
                           Delete("anm_hotelcrest_red_light")},
                   .then = {Goto("mg_crest")}});
  }

  // Three panes are missing; once the window is whole it opens on the amulet gun.
  void StainedGlassWindow() {
    // The panes alone do not empty the window; the gun behind them has to be taken.
    const View& window = CloseUp("stainedglasswindow", {.emptied_by = {"get_amuletgun"}});
    // Builds one pane's entry for the set. The text name is put together from the item, so
    // "stainedglasswindowpart1" asks for
    // "bbt_stainedglasswindow_use_stainedglasswindowpart1_done", and a renamed item needs a
    // renamed text.
    const auto pane = [](NameView item, NameView animation, NameView sequence) {
      return SetUse{item,
                    {.action = {Play(animation, sequence)},
                     .end = {ToEnd(animation)},
                     .then = {Say("bbt_stainedglasswindow_use_" + std::string(item) + "_done")},
                     .feedback = {Play("anm_stainedglasswindow_hh_stainedglass", "hh_stainedglass")},
                     .feedback_sound = "level2/sfx/aud_hh_use_stainedglasswindowpart"}};
    };
    // Unlike the crest's parts, the panes speak unconditionally, so the last one has its own line
    // as well as the line for the whole set. The gun becomes takeable only in the set's end steps.
    UseSet(window,
           {.uses = {pane("stainedglasswindowpart1", "anm_stainedglasswindow_use_stainedglass_part_1",
                          "use_stainedglass_part_1"),
                     pane("stainedglasswindowpart2", "anm_stainedglasswindow_use_stainedglass_part_2",
                          "use_stainedglass_part_2"),
                     pane("stainedglasswindowpart3", "anm_stainedglasswindow_use_stainedglass_part_3",
                          "use_stainedglass_part_3")},
            .sound = "level2/sfx/aud_see_amuletgun",
            .finale = {Play("anm_stainedglasswindow_open_stainedglass", "open_stainedglass")},
            .end = {Takeable("spr_stainedglasswindow_amuletgun"), ToEnd("anm_stainedglasswindow_open_stainedglass"),
                    Opaque("spr_secondfloor_zz_stainedglasswindow_glass")},
            .then = {Say("bbt_stainedglasswindow_use_all_done")}});
    PickUp("amuletgun", window);
  }

  // The dynamite stick, a fuse tied up with a wick, and a globe that opens with the activator and three presses.
  void CoffeeTable() {
    // The stick need not be listed here: the wrench part lies behind the activator, whose guard
    // already asks for the stick.
    const View& table = CloseUp("coffeetable", {.emptied_by = {"get_wrenchpart", "get_collect2_item_7"}});
    PuzzlePiece(7, table);
    // Taking the stick gives input to the place where the activator goes.
    PickUp("dynamitestick", table, {.opens = true, .scene = {Input("obj_coffeetable_use_activatorpart")}});

    // The shard also serves elsewhere, so it is spent only when both named uses are done; one of
    // them is not enough. The cut makes the fuse takeable for the pickup below.
    Use("sharpshard", table,
        {.spent = Done("use_sharpshard2", "use_matches2"),
         .begin = {Delete("anm_coffeetable_wick_hh"), Opaque("anm_coffeetable_shard_using")},
         .action = {Play("anm_coffeetable_shard_using", "shard_using")},
         .end = {Takeable("spr_coffeetable_fuse"), ToEnd("anm_coffeetable_shard_using")},
         .then = {Say("bbt_coffeetable_use_sharpshard_done")},
         .feedback = {Play("anm_coffeetable_wick_hh", "wick_hh")}});
    PickUp("fuse", table, {.bar = {Glow("dynamitestick")}});

    // The globe object that merely answers a press is deleted as the activator goes in, which
    // retires that reaction. The first of the three presses gets its input only at the end.
    Use("activatorpart", table,
        {.guard = Done("get_dynamitestick"),
         .begin = {Delete("anm_coffeetable_hh_glob", "obj_coffeetable_globe"), Opaque("anm_coffeetable_key_using")},
         .action = {Play("anm_coffeetable_key_using", "key_using")},
         .end = {Input("obj_coffeetable_clk_globthing1"), ToEnd("anm_coffeetable_key_using"),
                 Opaque("spr_secondfloor_zz_coffeetable_globe2"), Delete("spr_secondfloor_zz_coffeetable_globe")},
         .then = {Say("bbt_coffeetable_use_activatorpart_done")},
         .feedback = {Play("anm_coffeetable_hh_glob", "hh_glob")}});
    // The presses form a chain: the end of each one gives input to the next, so they can only be
    // made in the order 1, 2, 3.
    Click("globthing1", table,
          {.action = {Play("anm_coffeetable_click_1", "click_1")},
           .end = {ToEnd("anm_coffeetable_click_1"), Input("obj_coffeetable_clk_globthing2")}});
    Click("globthing2", table,
          {.action = {Play("anm_coffeetable_click_2", "click_2")},
           .end = {ToEnd("anm_coffeetable_click_2"), Input("obj_coffeetable_clk_globthing3")}});
    // The last press gives input to nothing further; it shows the wrench part and makes it
    // takeable.
    Click("globthing3", table,
          {.action = {Play("anm_coffeetable_button_3", "press"), Play("anm_coffeetable_click_3", "click_3")},
           .end = {Takeable("spr_coffeetable_wrenchpart"), Opaque("spr_coffeetable_wrenchpart"),
                   ToEnd("anm_coffeetable_button_3"), ToEnd("anm_coffeetable_click_3")}});
    // Until the activator wakes it, the globe only answers, and the pointer asks for something from the bag.
    OnPress("obj_coffeetable_globe",
            {Reaction({.text = "bbt_coffeetable_globe",
                       .sound = "level2/sfx/aud_hh_use_activatorpart",
                       .action = {Play("anm_coffeetable_hh_glob", "hh_glob")}})},
            CURSOR_USE);
    PickUp("wrenchpart", table);
  }

  // The double hook on the curtain, a box without its pommel and a wrench without its jaw.
  void Window() {
    const View& window = CloseUp("window", {.emptied_by = {"get_wrench2"}});
    PickUp("doublehook", window);

    // The hint and the glint on the cap go before the lid opens, so neither hangs over the moving
    // lid. The logo part that appears is the one HotelCrest wants.
    Use("boxpommel", window,
        {.begin = {Delete("anm_window_hh_cap", "anm_window_light_cap"), Opaque("anm_window_open_cap")},
         .action = {Play("anm_window_open_cap", "open_cap")},
         .end = {Takeable("spr_window_hotellogopart2"), Opaque("spr_window_hotellogopart2"),
                 ToEnd("anm_window_open_cap"), Opaque("spr_secondfloor_zz_window_balerina"),
                 Delete("spr_secondfloor_zz_window_lid")},
         .then = {Say("bbt_window_use_boxpommel_done")},
         .feedback = {Play("anm_window_hh_cap", "hh_cap")}});
    PickUp("hotellogopart2", window);

    // Only the first picture is made takeable. The second gets plain input, because its press is
    // bound by hand below.
    Use("wrenchpart", window,
        {.begin = {Delete("anm_window_hh_wrech"), Opaque("spr_window_wrench2", "anm_window_use_part_wrench")},
         .action = {Play("anm_window_use_part_wrench", "use_part_wrench")},
         .end = {Takeable("spr_window_wrench2"), Input("spr_window_wrench2_2"), ToEnd("anm_window_use_part_wrench")},
         .then = {Say("bbt_window_use_wrenchpart_done")},
         .feedback = {Play("anm_window_hh_wrech", "hh_wrech")}});
    // The wrench lies in two pictures, and either takes it.
    const Step wrench = PickUp("wrench2", window, {.scene = {Delete("spr_window_wrench2_2")}});
    // Reuses the step that PickUp returned, so both pictures lead to the same "get_wrench2". That
    // step also deletes this second picture, leaving nothing to press once the wrench is taken.
    OnPress("spr_window_wrench2_2", {wrench});
  }

  // The dynamite goes into the crack, and the matches light it.
  void CrackedWall() {
    // The dynamite is dropped on the room itself, not in a close-up. The explosion's video is made
    // opaque before the dynamite's is deleted, so the wall is not left bare between them, and the
    // matches get their place only now.
    Use("dynamite", here,
        {.begin = {Opaque("vid_secondfloor_dynamite")},
         .action = {Video("vid_secondfloor_dynamite")},
         .end = {Opaque("vid_secondfloor_explosion"), Input("obj_secondfloor_use_matchesreal"),
                 Delete("vid_secondfloor_dynamite")},
         .then = {Say("bbt_secondfloor_use_dynamite_done")},
         .feedback = {Play("anm_secondfloor_hh", "hh")}});
    // The matches count only after the dynamite is in. The blast opens the passage to the
    // distorted hall, shows the opening, and removes the crack's hint animation along with the
    // finished video.
    Use("matchesreal", here,
        {.guard = Done("use_dynamite"),
         .action = {Video("vid_secondfloor_explosion")},
         .end = {OpenPassage("grm_secondfloor_distortedhall"), Restore("anm_secondfloor_add_left"),
                 Opaque("spr_secondfloor_opening"), Delete("vid_secondfloor_explosion", "anm_secondfloor_hh")},
         .then = {Say("bbt_secondfloor_use_matchesreal_done")},
         .feedback = {Nothing()}});
  }
};

}  // namespace

// The class is hidden in the unnamed namespace, so this row is how the rest of the program reaches
// it, under the name "rm_secondfloor".
ModuleRow SecondFloorRoom() { return {"rm_secondfloor", MakeModule<SecondFloor>}; }

}  // namespace casebook::level2
