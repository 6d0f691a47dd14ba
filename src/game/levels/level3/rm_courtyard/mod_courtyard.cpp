// The headquarters' courtyard: the third floor's locked door with its glass pane, a slope strewn with what the rain
// brought down, two boxes behind a barred gate and a torn banner. The ways on lead to the shade's study and, through
// the dark labyrinth, to the storage.
#include "game/kit/room.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

// "level3/sfx/aud_use_<item>_courtyard".
std::string UseSound(const std::string& item) { return "level3/sfx/aud_use_" + item + "_courtyard"; }

class Courtyard final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    restart_ambience_ =
        RandomAmbience({.period = 9.8, .clips = {1, 2, 3, 4, 5}, .lightning = "anm_courtyard_lighting"});
    FirstVisit({Say("bbt_courtyard_opn")});
    Morph(17);
    Collectible(9);
    Ambient({"obj_courtyard_anim", "obj_courtyard_anim_1", "obj_courtyard_zz_banner", "obj_courtyard_zz_slope",
             "obj_courtyard_zz_boxes"});

    ThirdFloor();
    Slope();
    Boxes();
    Banner();

    // The hatch low in the wall is drawn from the start, though the way down through it opens only from below: until
    // then a press on it gets a line, and the way, once shown, lies over it.
    OnPress("obj_courtyard_clk_hatch", {Say("bbt_courtyard_clk_hatch")});
  }

  // Each close-up starts the ambience afresh as it begins to close.
  View& CourtyardCloseUp(NameView name, Names emptied_by) {
    View& view = CloseUp(name, {.emptied_by = emptied_by});
    view.OnPreClose({restart_ambience_});
    return view;
  }

  // The latch part lies on the door's step; the glass cutter cuts a shard out of the door's pane, shown in a bubble
  // while it is there, and the picklock opens the door on the dark labyrinth.
  void ThirdFloor() {
    View& floor = CourtyardCloseUp("thirdfloor", {"use_picklock_lvl3", "get_latchpart", "get_shard_lvl3"});
    const Step fold_pane = Inset(floor, {.folded = {100, 300}, .open = {308, 0}, .until = "get_shard_lvl3"});

    PickUp("latchpart", floor, {.bar = {Glow("wallet")}});
    // The pane takes the cutter where the door shows it as well as in its bubble.
    Use("glasscutter", floor,
        {.also_place = "obj_thirdfloor_use_glasscutter_pane",
         .begin = {Delete("anm_thirdfloor_zz_hh_glass"),
                   Opaque("anm_thirdfloor_zz_use_glass_cutter", "anm_thirdfloor_zz_use_glass_cutter1")},
         .sound = UseSound("glasscutter"),
         .action = {Start("anm_thirdfloor_zz_use_glass_cutter", "use_glass_cutter"),
                    Play("anm_thirdfloor_zz_use_glass_cutter1", "use_glass_cutter1")},
         .end = {Delete("anm_thirdfloor_zz_use_glass_cutter", "anm_thirdfloor_zz_use_glass_cutter1"),
                 Opaque("spr_thirdfloor_shard_lvl3", "spr_thirdfloor_door_hole",
                        "spr_courtyard_zz_thirdfloor_door_hole"),
                 Takeable("spr_thirdfloor_shard_lvl3"), Restore("anm_thirdfloor_zz_use_glass_cutter_static")},
         .then = {Say("bbt_thirdfloor_use_glasscutter_done")},
         .feedback = {Play("anm_thirdfloor_zz_hh_glass", "hh_glass")}});
    PickUp("shard_lvl3", floor,
           {.scene = {Delete("spr_courtyard_zz_thirdfloor_door_glass_piece")}, .then = {fold_pane}});

    Use("picklock_lvl3", floor,
        {
            // The cutter, tried on the lock, is said to be for the glass.
            .wrong = {{.item = "inv_glasscutter", .text = "bbt_thirdfloor_use_glasscutter_on_lock"}},
            .begin = {Delete("anm_thirdfloor_hh_door"), Opaque("anm_thirdfloor_use_lockpick")},
            .sound = UseSound("picklock_lvl3"),
            .action = {Play("anm_thirdfloor_use_lockpick", "use_lockpick")},
            .end = {Enable("gmg_courtyard_labyrinths"),
                    Delete("spr_courtyard_zz_thirdfloor_door", "spr_courtyard_zz_thirdfloor_door_lock",
                           "spr_courtyard_zz_thirdfloor_door_hole", "spr_courtyard_zz_thirdfloor_door_glass_piece",
                           "obj_thirdfloor_door")},
            .then = {Say("bbt_thirdfloor_use_picklock_lvl3_done"), Goto("mg_labyrinths")},
            .feedback = {Play("anm_thirdfloor_hh_door", "hh_door")},
        });

    // Until the lock is picked, a press on the door anywhere round it says what opens it, and shakes its lock: a line
    // and nothing more, under the cursor that asks for something from the bag, as over the lock itself.
    OnPress("obj_thirdfloor_door",
            {Reaction({.text = "bbt_thirdfloor_door", .action = {Play("anm_thirdfloor_hh_door", "hh_door")}})},
            CURSOR_USE);
  }

  // Twelve things that the rain washed down the slope, asked for in turn, give the wallet; then the wrench opens the
  // little door at the top onto the shade's study.
  void Slope() {
    View& slope = CourtyardCloseUp("slope", {"use_wrench_lvl3"});
    // The search's card shows the wallet lying in the bird's nest that was found last.
    PickUp("wallet", slope,
           {.from = "spr_slope_win", .opens = true, .bar = {If(!Done("get_latchpart"), {Glow("wallet", false)})}});
    Search(slope, {.tasks = {{"object_1"},
                             {"object_2"},
                             {"object_3"},
                             {"object_4"},
                             {"object_5"},
                             {"object_6"},
                             {"object_7"},
                             {"object_8"},
                             {"object_9"},
                             {"object_10"},
                             {"object_11"},
                             {"object_12"}},
                   .icon_prefix = "assets/levels/level3/rm_courtyard/zz_slope/task/icon_",
                   // The card comes to rest against the slope's right edge, on bare ground clear of all twelve.
                   .panel_out = 400,
                   .panel_in = 270,
                   .reward = "get_wallet",
                   .end = {Reveal("obj_slope_use_wrench_lvl3"), Opaque("obj_slope_use_wrench_lvl3"),
                           Delete("spr_courtyard_zz_slope_staff")}});

    Use("wrench_lvl3", slope,
        {.guard = Done("win_slope"),
         .begin = {Delete("anm_slope_hh_door"),
                   Opaque("vid_slope_wrench", "anm_slope_open_door", "spr_slope_door_open")},
         .sound = UseSound("wrench_lvl3"),
         .action = {Video("vid_slope_wrench"), Play("anm_slope_open_door", "open_door")},
         .end = {OpenPassage("grm_courtyard_shadestudy"), ToEnd("anm_slope_open_door"),
                 Opaque("spr_courtyard_zz_slope_door2", "spr_slope_door_open"),
                 Delete("vid_slope_wrench", "spr_courtyard_zz_slope_door1")},
         .then = {Say("bbt_slope_use_wrench_lvl3_done")},
         .feedback = {Play("anm_slope_hh_door", "hh_door")}});
  }

  // Behind a barred gate: a box with a file-cut padlock, a box that a cat sleeps on, and the wrench on the wall.
  void Boxes() {
    const View& boxes = CourtyardCloseUp("boxes", {"get_cheese", "get_collect2_item_13", "get_wrench_lvl3",
                                                   "get_passkey", "get_ornamentalvase1", "get_mitten1"});
    // The latch part's brass hook is easily taken for the winch's missing handle: the winch says what it is instead.
    Use("crookedlever", boxes,
        {.wrong = {{.item = "inv_latchpart", .text = "bbt_boxes_use_crookedlever_latchpart"}},
         .begin = {Delete("anm_boxes_hh_gate", "obj_boxes_bars"), Opaque("anm_boxes_use_heandle")},
         .sound = UseSound("crookedlever"),
         .action = {Play("anm_boxes_use_heandle", "use_heandle")},
         .end = {Input("spr_boxes_collect2_item_13", "obj_boxes_use_foodamulet", "obj_boxes_use_file_lvl3"),
                 Takeable("spr_boxes_wrench_lvl3"), Settle("anm_boxes_use_heandle"),
                 Delete("spr_courtyard_zz_boxes_gate")},
         .then = {Say("bbt_boxes_use_crookedlever_done")},
         .feedback = {Play("anm_boxes_hh_gate", "hh_gate")},
         .feedback_area = "obj_boxes_bars"});
    PickUp("wrench_lvl3", boxes, {.scene = {Delete("spr_courtyard_zz_boxes_key")}});
    PuzzlePiece(13, boxes);

    Use("file_lvl3", boxes,
        {.begin = {Delete("anm_boxes_hh_safe"), Opaque("anm_boxes_use_file")},
         .sound = UseSound("file_lvl3"),
         .action = {Play("anm_boxes_use_file", "use_file")},
         .end = {Reveal("spr_boxes_passkey", "spr_boxes_ornamentalvase1", "spr_boxes_mitten1"),
                 Opaque("spr_boxes_passkey", "spr_boxes_ornamentalvase1", "spr_boxes_mitten1"),
                 Takeable("spr_boxes_passkey", "spr_boxes_ornamentalvase1", "spr_boxes_mitten1"),
                 Settle("anm_boxes_use_file"), Opaque("spr_courtyard_zz_boxes_box1_open2"),
                 Delete("spr_courtyard_zz_boxes_box1_closed1")},
         .then = {Say("bbt_boxes_use_file_lvl3_done")},
         .feedback = {Play("anm_boxes_hh_safe", "hh_safe")}});
    PickUp("passkey", boxes, {.scene = {Delete("spr_courtyard_zz_boxes_passkey")}});
    PickUp("ornamentalvase1", boxes, {.scene = {Delete("spr_courtyard_zz_boxes_ornamentalvase1")}});
    PickUp("mitten1", boxes, {.scene = {Delete("spr_courtyard_zz_boxes_mitten1")}});

    Use("foodamulet", boxes,
        {.begin = {Delete("anm_boxes_hh_box"), Opaque("anm_boxes_use_legchicken")},
         .sound = UseSound("foodamulet"),
         .action = {Play("anm_boxes_use_legchicken", "use_legchicken")},
         .end = {Reveal("spr_boxes_cheese"), Opaque("spr_boxes_cheese"), Takeable("spr_boxes_cheese"),
                 Settle("anm_boxes_use_legchicken"), Opaque("spr_courtyard_zz_boxes_box2_open"),
                 Delete("spr_courtyard_zz_boxes_cat")},
         .then = {Say("bbt_boxes_use_foodamulet_done")},
         .feedback = {Play("anm_boxes_hh_box", "hh_box")}});
    PickUp("cheese", boxes, {.scene = {Delete("spr_courtyard_zz_boxes_box2_open")}});
  }

  // The banner is nailed flat over a hollow in the wall; a sharp shard cuts it open on three things.
  void Banner() {
    const View& banner = CourtyardCloseUp("banner", {"get_flashlight", "get_file_lvl3", "get_badgepart2"});
    Use("shard_lvl3", banner,
        {.sound = UseSound("shard_lvl3"),
         .action = {Swap("anm_banner_back", "anm_banner_splinter"), Play("anm_banner_splinter", "splinter")},
         .end = {Reveal("spr_banner_file_lvl3", "spr_banner_badgepart2", "spr_banner_flashlight"),
                 Opaque("spr_banner_file_lvl3", "spr_banner_badgepart2", "spr_banner_flashlight"),
                 Takeable("spr_banner_file_lvl3", "spr_banner_badgepart2", "spr_banner_flashlight"),
                 Restore("anm_banner_back2"), Opaque("anm_courtyard_zz_banner_back2"),
                 Delete("anm_banner_back", "anm_banner_splinter", "anm_courtyard_zz_banner_back1")},
         .then = {Say("bbt_banner_use_shard_lvl3_done")},
         .feedback = {PlayInstead({"anm_banner_back"}, "anm_banner_hh", "hh")}});
    PickUp("flashlight", banner, {.scene = {Delete("spr_courtyard_zz_banner_flashlight")}});
    PickUp("file_lvl3", banner, {.scene = {Delete("spr_courtyard_zz_banner_rasp")}});
    PickUp("badgepart2", banner, {.scene = {Delete("spr_courtyard_zz_banner_badge")}});
  }

  Step restart_ambience_ = Nothing();
};

}  // namespace

ModuleRow CourtyardRoom() { return {"rm_courtyard", MakeModule<Courtyard>}; }

}  // namespace casebook::level3
