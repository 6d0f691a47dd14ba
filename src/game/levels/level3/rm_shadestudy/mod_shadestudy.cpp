// The shade's study, behind the courtyard. The shade hands over half a badge and a map of the dark passage; the filing
// cabinet opens to a pass key, its boxes to a handle and a monogram; the stash in the wall holds a glass cutter, a safe
// that the whole badge opens and a hook that a weight pulls down; the table's handle turns on a knob, and a figurine
// set on it shows the way into the shade's desk.
#include "game/kit/room.h"
#include "game/levels/level3/modules.h"
#include "game/rules/notes.h"

namespace casebook::level3 {
namespace {

constexpr double PAPER_SLIDE_TIME = 0.5;
constexpr double PAPER_IN_X = -157;
constexpr double PAPER_OUT_X = -200;
constexpr auto PAPER = "spr_stashinwall_paperclosed";
constexpr auto PAPER_OPEN = "spr_stashinwall_paperopen_big";

class ShadeStudy final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_shadestudy_opn")});
    Morph(21);
    RandomAmbience(
        {.period = 39.2, .clips = {1, 2, 3}, .lightning = "anm_shadestudy_lightning", .stops_at_close = true});

    // The window only answers a look.
    OnPress("obj_shadestudy_clk_window", {Say("bbt_shadestudy_clk_window")});

    Shade();
    FilingCabinet();
    StashInWall();
    Table();
  }

  // The shade speaks three phrases, raises his hand on the last, and leaves half a badge and the map.
  void Shade() {
    const Step badge = PickUp("badgepart1", here);
    const Step map = PickUp("map", here, {.object = "spr_shadestudy_badgepart_map_dlg"});
    Dialogue("shade", {.phrases = 3,
                       .idle = "anm_shadestudy_shade_static",
                       .lip_sync = true,
                       .at_phrase = {{3,
                                      {Gesture("anm_shadestudy_hand_left_static", "anm_shadestudy_hand_up", "hand_up",
                                               {"anm_shadestudy_hand_static"})}}},
                       .end = {Enable("spr_shadestudy_badgepart1")},
                       .then = {badge, map}});
  }

  // A locked cabinet of three boxes: the pass key opens it, the shelf box slides out, the handle and the monogram open
  // the other two.
  void FilingCabinet() {
    View& cabinet = CloseUp("fillingcabinet", {.emptied_by = {"get_badgepart3", "get_hint_lvl3", "get_ritualobject3"}});
    Note("spr_fillingcabinet_narrative");
    // The note lies in the shelf box, and takes the pointer only once the box is open, after a load as well.
    cabinet.OnClose({IfDone("clk_shadeshelves", CloseNote("spr_fillingcabinet_narrative"))});

    Use("passkey", cabinet,
        {.begin = {Delete("anm_fillingcabinet_hh_gate"), Opaque("anm_fillingcabinet_use_card_gate")},
         .sound = "level3/sfx/aud_use_passkey_shadestudy",
         .action = {Play("anm_fillingcabinet_use_card_gate", "use_card_gate")},
         .end = {Input("obj_fillingcabinet_use_shademonogram", "obj_fillingcabinet_use_drawer_handle",
                       "obj_fillingcabinet_clk_shadeshelves"),
                 ToEnd("anm_fillingcabinet_use_card_gate"),
                 Opaque("spr_shadestudy_zz_fillingcabinet_gateopen", "spr_fillingcabinet_lamp_open"),
                 Delete("spr_shadestudy_zz_fillingcabinet_gateclosed", "spr_fillingcabinet_lamp_closed",
                        "obj_fillingcabinet_clk_locked")},
         .then = {Say("bbt_fillingcabinet_use_passkey_done")},
         .feedback = {Play("anm_fillingcabinet_hh_gate", "hh_gate")}});
    // Until then a box answers a press, and what opens it, with the lock that holds them all.
    const Steps locked{Say("bbt_fillingcabinet_clk_locked")};
    OnPress("obj_fillingcabinet_clk_locked", locked);

    Click("shadeshelves", cabinet,
          {.action = {Play("anm_fillingcabinet_open_box_1", "open_box_1")},
           .end = {Show("spr_fillingcabinet_badgepart3"), Takeable("spr_fillingcabinet_badgepart3"),
                   ToEnd("anm_fillingcabinet_open_box_1"), Opaque("spr_shadestudy_zz_fillingcabinet_box1"),
                   Input("spr_fillingcabinet_narrative")},
           .then = {Say("bbt_fillingcabinet_clk_shadeshelves_done")}});
    PickUp("badgepart3", cabinet);

    Use("drawer_handle", cabinet,
        {.guard = Done("use_passkey"),
         .refused = locked,
         .refused_at = "obj_fillingcabinet_clk_locked",
         .begin = {Delete("anm_fillingcabinet_hh_box_2"), Opaque("anm_fillingcabinet_use_card_2")},
         .sound = "level3/sfx/aud_use_drawer_handle_shadestudy",
         .action = {Play("anm_fillingcabinet_use_card_2", "use_card_2")},
         .end = {Show("spr_fillingcabinet_hint_lvl3"), Takeable("spr_fillingcabinet_hint_lvl3"),
                 ToEnd("anm_fillingcabinet_use_card_2"), Opaque("spr_shadestudy_zz_fillingcabinet_box2")},
         .then = {Say("bbt_fillingcabinet_use_drawer_handle_done")},
         .feedback = {Play("anm_fillingcabinet_hh_box_2", "hh_box_2")}});
    PickUp("hint_lvl3", cabinet);

    Use("shademonogram", cabinet,
        {.guard = Done("use_passkey"),
         .refused = locked,
         .refused_at = "obj_fillingcabinet_clk_locked",
         .begin = {Delete("anm_fillingcabinet_hh_box_3"), Opaque("anm_fillingcabinet_use_s_3")},
         .sound = "level3/sfx/aud_use_shademonogram_shadestudy",
         .action = {Play("anm_fillingcabinet_use_s_3", "use_s_3")},
         .end = {Show("spr_fillingcabinet_ritualobject3"), Takeable("spr_fillingcabinet_ritualobject3"),
                 ToEnd("anm_fillingcabinet_use_s_3"), Opaque("spr_shadestudy_zz_fillingcabinet_box3")},
         .then = {Say("bbt_fillingcabinet_use_shademonogram_done")},
         .feedback = {Play("anm_fillingcabinet_hh_box_3", "hh_box_3")}});
    PickUp("ritualobject3", cabinet);
  }

  // The stash: a glass cutter, a hook that wants a weight to give up the knob, and a safe with a badge for a lock.
  void StashInWall() {
    View& stash = CloseUp("stashinwall", {.emptied_by = {"get_glasscutter", "get_picklock_lvl3", "get_turningknob"}});
    Note(PAPER, PAPER_OPEN);
    stash.OnClose({IfDone("use_badgepart1", CloseNote(PAPER, PAPER_OPEN))});

    PickUp("glasscutter", stash, {.scene = {Delete("spr_shadestudy_zz_stashinwall_glasscutter")}});

    Use("weight", stash,
        {.begin = {Transparent("anm_stashinwall_hookstatical"), Opaque("anm_stashinwall_weight")},
         .sound = "level3/sfx/aud_use_weight_shadestudy",
         .action = {Play("anm_stashinwall_weight", "weight")},
         .end = {Show("spr_stashinwall_turningknob"), Takeable("spr_stashinwall_turningknob"),
                 Frame("anm_stashinwall_weight", host::LAST_FRAME),
                 Opaque("spr_shadestudy_zz_stashinwall_door", "spr_shadestudy_zz_stashinwall_heandle"),
                 Delete("anm_stashinwall_hookstatical", "anm_stashinwall_hhhook", "obj_stashinwall_clk_hole",
                        "spr_shadestudy_zz_stashinwall_hook")},
         .then = {Say("bbt_stashinwall_use_weight_done")},
         .feedback = {PlayInstead({"anm_stashinwall_hookstatical"}, "anm_stashinwall_hhhook", "hhhook")}});
    // Until the weight pulls the hook, the dark hole below it only tells what is missing.
    OnPress("obj_stashinwall_clk_hole", {Say("bbt_stashinwall_clk_hole")});
    PickUp("turningknob", stash, {.scene = {Delete("spr_shadestudy_zz_stashinwall_heandle")}});

    Use("badgepart1", stash,
        {.begin = {Transparent("anm_stashinwall_add", "anm_stashinwall_hhsafe"), Opaque("anm_stashinwall_onebsafe")},
         .sound = "level3/sfx/aud_use_badgepart1_shadestudy",
         .action = {Play("anm_stashinwall_onebsafe", "onebsafe")},
         .end = {Input("obj_stashinwall_clk_paper"), Frame("anm_stashinwall_onebsafe", host::LAST_FRAME),
                 Opaque("anm_stashinwall_onebsafe", "spr_shadestudy_zz_stashinwall_door2open"),
                 Delete("anm_stashinwall_hhsafe", "anm_stashinwall_add", "spr_shadestudy_zz_stashinwall_door2closed",
                        "anm_shadestudy_zz_stashinwall")},
         .then = {Say("bbt_stashinwall_use_badgepart1_done")},
         .feedback = {PlayInstead({"anm_stashinwall_add"}, "anm_stashinwall_hhsafe", "hhsafe")}});

    // The paper in the open safe slides aside, opens, and uncovers the pick-lock.
    Click("paper", stash,
          {.sound = "level3/sfx/aud_use_paperinthebox_shadestudy",
           .action = {Animate(PAPER, host::Property::X, {{0, {}, PAPER_IN_X}, {PAPER_SLIDE_TIME, {}, PAPER_OUT_X}})},
           .end = {Takeable("spr_stashinwall_picklock_lvl3"), Set(PAPER, host::Property::X, PAPER_OUT_X), Input(PAPER)},
           .then = {[this] { cmn.notes.NoteScale(PAPER, PAPER_OPEN); }}});
    PickUp("picklock_lvl3", stash);
  }

  // The table: its handle turns on the knob and lets the food amulet out, and the figurine set on it opens the desk.
  void Table() {
    // A close-up that ends with a use keeps its gate until what lies in it has been taken too.
    const View& table =
        CloseUp("table_lvl3", {.look = UnderFrame(), .emptied_by = {"use_detectivefigurine", "get_foodamulet"}});

    Use("turningknob", table,
        {.begin = {Delete("anm_table_lvl3_handle_hh"), Opaque("anm_table_lvl3_handle_using")},
         .sound = "level3/sfx/aud_use_turningknob_shadestudy",
         .action = {Play("anm_table_lvl3_handle_using", "handle_using")},
         .end = {Show("spr_table_lvl3_foodamulet"), Takeable("spr_table_lvl3_foodamulet"),
                 Frame("anm_table_lvl3_handle_using", host::LAST_FRAME), Delete("obj_table_lvl3_clk_drawer")},
         .then = {Say("bbt_table_lvl3_use_turningknob_done")},
         .feedback = {Play("anm_table_lvl3_handle_hh", "handle_hh")}});
    // Until the handle turns, the drawer tells what opens it.
    OnPress("obj_table_lvl3_clk_drawer", {Say("bbt_table_lvl3_clk_drawer")});
    PickUp("foodamulet", table);

    Use("detectivefigurine", table,
        {.begin = {Transparent("anm_table_lvl3_figure_hh"), Opaque("anm_table_lvl3_figure_using")},
         .sound = "level3/sfx/aud_use_detectivefigurine_shadestude",
         .action = {Play("anm_table_lvl3_figure_using", "figure_using")},
         .end = {Frame("anm_table_lvl3_figure_using", host::LAST_FRAME), Enable("gho_shadestudy_shadedesk"),
                 Opaque("spr_shadestudy_ho_shadedesk", "spr_shadestudy_zz_table_lvl3_figure"),
                 Delete("anm_table_lvl3_figure_hh")},
         .then = {Say("bbt_table_lvl3_use_detectivefigurine_done")},
         .feedback = {Play("anm_table_lvl3_figure_hh", "figure_hh")}});
  }
};

}  // namespace

ModuleRow ShadeStudyRoom() { return {"rm_shadestudy", MakeModule<ShadeStudy>}; }

}  // namespace casebook::level3
