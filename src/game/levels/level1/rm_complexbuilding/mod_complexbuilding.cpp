// The hall of the abandoned hospital. Its lift is the only way up to the study, and mending it springs a trap.
#include <array>

#include "game/kit/room.h"
#include "game/levels/level1/modules.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level1 {
namespace {

// Sets up the hospital hall and its close-ups as a chain of finds. Opening the lift door frees the
// key for the cell door, and the screwdriver frees the hospital symbol there; the symbol opens the
// cap on the stand, and the button found behind it goes back to the lift. Taped wires and a fitted
// button make the lift button work, and pressing it arms the trap film, which leads to the
// trapdeactivation game. Script() registers all of this, and what it registers runs later, as
// views open and close. Meanwhile Brown changes pose between looks.
constexpr std::array BROWN_POSES{"anm_complexbuilding_brown_reading", "anm_complexbuilding_brown_elevator",
                                 "anm_complexbuilding_brown_2"};
// Counted from 1, as AnimBroun() counts, so 2 is the second entry of BROWN_POSES. Reordering the
// array means changing this number too.
constexpr int POSE_AT_ELEVATOR = 2;
constexpr double CELL_DOOR_PAUSE = 0.1;

// The room has no fields of its own: progress lives in named marks built from a prefix and the
// short name given here. Click("elevator_button") yields clk_elevator_button, and PickUp("flask3")
// yields get_flask3. Renaming a step therefore means renaming its mark wherever it is tested.
class ComplexBuilding final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_complexbuilding_opn"), NextTask("lvl1_5_to_study")});
    Morph(8);
    Collectible(2);
    Ambient({"anm_complexbuilding_all", "anm_complexbuilding_dust"});

    CutScene("complexbuilding_agent", here,
             {.area = "obj_complexbuilding_clk_agent",
              .sound = "",
              .action = {Say("bbt_complexbuilding_agent"), Voice("level1/voc/aud_see_complexbuilding_agent_voc")}});

    Elevator();
    CellDoor();
    Cart();
    Stand();
    // Stays last: it hooks the close-ups that CloseUps() returns, and those are created by the
    // calls above. One created after it would not make Brown move.
    Brown();
  }

  // He moves about whenever the player looks away, until he follows them up to the study.
  void Brown() {
    // The guard is checked at each run, not here. It matters because the same mark deletes the
    // three animations below, and AnimBroun() must not reach for them after that.
    const Step brown_moves =
        Unless("see_game_for_ziva_zada", [this] { AnimBroun(cmn.engine.random.Between(1, BROWN_POSES.size())); });
    // Until opn_complexbuilding is done he stands at the elevator; from then on the pose is drawn
    // anew before the hall opens. The draw does not exclude the current pose, so he may stay where
    // he was.
    here.OnPreOpen({If(Done("opn_complexbuilding"), {brown_moves}, {[this] { AnimBroun(POSE_AT_ELEVATOR); }})});
    for (View* close_up : CloseUps()) close_up->OnPreClose({brown_moves});
    On("see_game_for_ziva_zada", {Delete(BROWN_POSES[0], BROWN_POSES[1], BROWN_POSES[2])});
  }

  // Shows one pose and switches off the others, so that he is never seen twice. With pose 2,
  // number runs 1, 2, 3 and only the second animation becomes active and visible. A pose outside 1
  // to 3 would hide him altogether.
  void AnimBroun(int pose) {
    for (int number = 0; const char* animation : BROWN_POSES) {
      const bool chosen = ++number == pose;
      scene[animation].SetActive(chosen).SetVisible(chosen);
    }
  }

  void Elevator() {
    // The first press on the lift in the hall plays this scene, and its end enables the gate to
    // the close-up.
    CutScene("complexbuilding_elevator", here,
             {.area = "obj_complexbuilding_clk_elevator",
              .hinted = false,
              .sound = "level1/sfx/aud_see_complexbuilding_1",
              .action = {SwapAndPlay("anm_complexbuilding_elevator", "anm_complexbuilding_elevator_click",
                                     "elevator_click")},
              .end = {Opaque("anm_complexbuilding_elevator_2"), Resume("anm_complexbuilding_elevator_2"),
                      Enable("gzz_complexbuilding_elevator"),
                      Delete("anm_complexbuilding_elevator", "anm_complexbuilding_elevator_click")}});

    View& elevator = CloseUp("elevator", {.emptied_by = {"clk_elevator_button"}});
    Ambient({"anm_elevator_wire_static", "anm_elevator_door_all", "anm_elevator_light", "anm_elevator_dust"});
    // The name is a std::string so that it can be joined to the prefixes: press_1 gives
    // obj_elevator_press_1, its sound and its animation. A new button needs scene and sound names
    // of the same pattern.
    for (const std::string press : {"press_1", "press_g"}) {
      OnPress(
          "obj_elevator_" + press,
          {Reaction({.sound = "level1/sfx/aud_elevator_" + press, .action = {Play("anm_elevator_" + press, press)}})});
    }

    // What lies behind the door wakes only when it has opened: the area for the tape starts to
    // take input, and the key and the lock part become takeable.
    Click("elevator", elevator,
          {.action = {SwapAndPlay("anm_elevator_door_all", "anm_elevator_door_away", "door_away")},
           .end = {Delete("anm_elevator_door_all", "anm_elevator_door_away", "spr_complexbuilding_zz_elevator_door1"),
                   Input("obj_elevator_use_adhesivetape"),
                   Takeable("spr_elevator_pairedkey1", "spr_elevator_boxlockpart1"),
                   Opaque("spr_complexbuilding_zz_elevator_door2")}});
    PickUp("pairedkey1", elevator, {.scene = {Delete("spr_elevator_pairedkey1_over")}});
    PickUp("boxlockpart1", elevator, {.scene = {Delete("spr_elevator_boxlockpart1_over")}});

    // The suffix in the name fits neither the item nor the area, so both are spelt out. The
    // screwdriver is never spent here and stays with the player.
    Use("screwdriver_1", elevator,
        {.item = "inv_screwdriver",
         .place = "obj_elevator_use_screwdriver",
         .spent = Never(),
         .begin = {Delete("anm_elevator_screwdriver_hh")},
         .action = {Opaque("vid_elevator_screwdriver"), Video("vid_elevator_screwdriver")},
         .end = {Takeable("spr_elevator_hospitalsymbol"),
                 Delete("vid_elevator_screwdriver", "spr_complexbuilding_zz_elevator_dooclosed")},
         .then = {Say("bbt_elevator_use_screwdriver_done")},
         .feedback = {Play("anm_elevator_screwdriver_hh", "screwdriver_hh")},
         .feedback_sound = "level1/sfx/aud_hh_use_screwdriver"});
    PickUp("hospitalsymbol", elevator, {.scene = {Delete("spr_elevator_hospitalsymbol_over")}});

    MendingTheElevator(elevator);
    Trap(elevator);
  }

  void MendingTheElevator(const View& elevator) {
    // Shared by the tape's feedback and by a press on the empty button socket.
    const Steps sparks{PlayInstead({"anm_elevator_wire_static"}, "anm_elevator_wire_hh", "wire_hh")};

    // Two uses with one common end: the lift button takes input only when both the tape and the
    // button are in place. Neither entry has a guard that makes it wait for the other.
    UseSet(elevator,
           {.uses = {{"adhesivetape",
                      {.begin = {Delete("anm_elevator_wire_static", "anm_elevator_wire_hh"),
                                 Opaque("anm_elevator_wire_use_tape")},
                       .action = {Play("anm_elevator_wire_use_tape", "wire_use_tape")},
                       .end = {ToEnd("anm_elevator_wire_use_tape")},
                       .then = {Say("bbt_elevator_use_adhesivetape_done")},
                       .feedback = sparks}},
                     {"button",
                      {.action = {Play("anm_elevator_button_2_use", "button_2_use")},
                       .end = {Opaque("anm_elevator_button_2_press", "spr_complexbuilding_zz_elevator_button"),
                               Delete("anm_elevator_button_2_use")},
                       .then = {Say("bbt_elevator_use_button_done")}}}},
            .end = {Input("obj_elevator_clk_elevator_button")},
            .then = {Say("bbt_elevator_use_all_done")}});
    // Using the tape deletes both wire animations that the sparks need, so after it a press brings
    // only the line.
    OnPress("obj_elevator_use_button", {If(Done("use_adhesivetape"), {Say("bbt_elevator_use_button")},
                                           {Reaction({.text = "bbt_elevator_use_button",
                                                      .sound = "level1/sfx/aud_hh_use_adhesivetape",
                                                      .action = sparks})})});

    Click("elevator_button", elevator, {.action = {Play("anm_elevator_button_2_press", "button_2_press")}});
  }

  void Trap(View& elevator) {
    // One step hung on two hooks. Normally it runs when the lift close-up closes after the button
    // press; the hall's own opening catches a player who pressed the button but left before the
    // film.
    const Step trap =
        Film("ziva_zada_trap", {.video = "vid_complexbuilding_ziva_zada_trap",
                                .bar = {LockOnMap("pier"), LockOnMap("complexbuilding")},
                                .end = {Reveal("gmg_complexbuilding_trapdeactivation")},
                                .then = {Say("bbt_complexbuilding_after_see_ziva_zada_trap"),
                                         NextTask("lvl1_6_out_trap"), Blacken(Name()), Goto("mg_trapdeactivation")}});
    elevator.OnClose({IfDone("clk_elevator_button", trap)});
    here.OnOpen({IfDone("clk_elevator_button", trap)});
  }

  void CellDoor() {
    const View& door = CloseUp("celldoor", {.emptied_by = {"see_close_zz_celldoor"}});
    Ambient({"anm_celldoor_dust", "anm_celldoor_add", "anm_celldoor_back"});

    Use("pairedkey1", door,
        {.action = {PlayAndVanish("anm_celldoor_keys", "keys"),
                    SwapAndPlay("anm_celldoor_hh_door", "anm_celldoor_open_door", "open_door")},
         .end = {Settle("anm_celldoor_open_door"), Enable("gzz_celldoor_celldoor_2"),
                 Delete("anm_celldoor_keys", "anm_celldoor_hh_door", "spr_complexbuilding_zz_celldoor_door")},
         .then = {Say("bbt_celldoor_use_pairedkey1_done")},
         .feedback = {Play("anm_celldoor_hh_door", "hh_door")},
         .feedback_sound = "level1/sfx/aud_hh_use_pairedkey"});

    View& cell = CloseUp(
        "celldoor_2",
        {.inside = &door, .look = Frameless({434, 333}, {190, 290}, {181, -167}), .emptied_by = {"get_flask3"}});
    Ambient({"anm_celldoor_2_dust", "anm_celldoor_2_back", "anm_celldoor_2_add"});

    // The box can be taken before or after its lock parts, two of which come from the lift and the
    // cart. Its glow in the bar is therefore set either way at the moment it is taken.
    PickUp("prisonerbox", cell,
           {.bar = {If(Done("get_boxlockpart1", "get_boxlockpart2", "get_boxlockpart3"), {Glow("prisonerbox")},
                       {Glow("prisonerbox", false)})},
            .scene = {Delete("spr_celldoor_box", "spr_complexbuilding_zz_celldoor_box")}});
    Use("stone", cell,
        {.begin = {Delete("anm_celldoor_2_hh")},
         .action = {Opaque("anm_celldoor_2_rock"), Play("anm_celldoor_2_rock", "rock")},
         .end = {Takeable("spr_celldoor_2_flask3"), Settle("anm_celldoor_2_rock"), Delete("spr_celldoor_window")},
         .then = {Say("bbt_celldoor_2_use_stone_done")},
         .feedback = {Play("anm_celldoor_2_hh", "hh")},
         .feedback_text = "bbt_celldoor_use_stone"});
    PickUp("flask3", cell);

    // The fade goes from 1 to 1, so nothing changes on screen and it only holds for
    // CELL_DOOR_PAUSE. The scene is there for its mark, see_close_zz_celldoor, which empties the
    // outer close-up.
    const Step shut = CutScene("close_zz_celldoor", door,
                               {.sound = "", .action = {Fade("obj_celldoor_crop", 1, 1, CELL_DOOR_PAUSE)}});
    // Leaving the cell without flask3 does nothing, and the player can come back. Leaving with it
    // runs the scene above, so the door close-up is finished along with the cell inside it.
    cell.OnClose({IfDone("get_flask3", shut)});
  }

  void Cart() {
    const View& cart = CloseUp("cart", {.emptied_by = {"get_improvisedhandle", "get_boxlockpart2"}});
    Ambient({"anm_cart_dust", "anm_cart_light"});
    PickUp("improvisedhandle", cart, {.scene = {Delete("spr_complexbuilding_zz_cart_handle")}});
    PickUp("boxlockpart2", cart, {.scene = {Delete("spr_complexbuilding_zz_cart_mosaic_part")}});
  }

  void Stand() {
    View& stand = CloseUp("stand", {.look = Frameless({434, 333}, {512, 384}, {182, -165}),
                                    .emptied_by = {"get_button", "get_flask1", "get_collect2_item_2"}});
    stand.OnClose({Glimpse("complexbuilding_new", "anm_complexbuilding_new", "DoAnim")});
    Ambient({"anm_stand_light", "anm_stand_dust"});
    PuzzlePiece(2, stand, {Delete("spr_complexbuilding_zz_stand_puzzle")});

    // The swap takes the frame away while the symbol is fitted; the frame then returns together
    // with the opening cap, and the fitting animation is hidden.
    Use("hospitalsymbol", stand,
        {.action = {SwapAndPlay("spr_stand_frame", "anm_stand_use_swan", "use_swan"),
                    Transparent("anm_stand_cap_hh", "anm_stand_use_swan"),
                    Opaque("anm_stand_open_cap", "spr_stand_frame"), Play("anm_stand_open_cap", "open_cap")},
         .end = {Takeable("spr_stand_button", "spr_stand_flask1"), Settle("anm_stand_use_swan", "anm_stand_open_cap"),
                 Opaque("spr_complexbuilding_zz_stand_door2"),
                 Delete("anm_stand_cap_hh", "spr_complexbuilding_zz_stand_door1")},
         .then = {Say("bbt_stand_use_hospitalsymbol_done")},
         .feedback = {Play("anm_stand_cap_hh", "cap_hh")}});
    PickUp("button", stand);
    PickUp("flask1", stand, {.scene = {Delete("spr_complexbuilding_zz_stand_flask")}});
  }
};

}  // namespace

// The class is local to this file, so this row is how the rest of the game gets at the room.
ModuleRow ComplexBuildingRoom() { return {"rm_complexbuilding", MakeModule<ComplexBuilding>}; }

}  // namespace casebook::level1
