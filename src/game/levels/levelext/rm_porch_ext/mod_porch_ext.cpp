// The porch of the mansion, where the bonus chapter begins. Ziva waits by the steps with a hat amulet; a box drifts in
// the puddle with the jack in it, James's car sags against the porch on the spray can, bees guard an old electric
// sign, and the entrance door's handle is live until a rubber glove pulls the wire off. The door leads into the
// living room, the car's back door to the car, and a taped gutter uncovers the junk heap of the broken camera.
#include "game/framework/event_queue.h"
#include "game/kit/room.h"
#include "game/levels/levelext/modules.h"
#include "game/rules/gates.h"
#include "game/rules/items.h"

namespace casebook::levelext {
namespace {

constexpr auto SIGN_LOOP = "levelext/env/aud_zz_sign_lvl4_env";
constexpr double SIGN_LOOP_FADE = 0.2;
constexpr double SPRAY_LOOP_FADE = 0.4;
constexpr double SPRAY_SOUND_FADE = 0.7;
constexpr double AMBIENCE_FADE = 0.2;
// Where Ziva stands, and the area that names her, once the falling wire has driven her back from the steps: under the
// sign, past the gutter, so that its crack stays in sight.
constexpr host::Vec2 ZIVA_BY_THE_SIGN{172, 455};
constexpr host::Vec2 ZIVA_AREA_BY_THE_SIGN{172, 450};

// "levelext/sfx/aud_use_<item>_porch_ext".
std::string UseSound(const std::string& item) { return "levelext/sfx/aud_use_" + item + "_porch_ext"; }

class Porch final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    Ambience({"levelext/env/aud_porch_env"}, AMBIENCE_FADE);
    Ambient({"obj_porch_ext_anim",
             "anm_porch_ext_zz_entrancedoor_plants",
             "anm_porch_ext_wires_before",
             "anm_porch_ext_wires_after",
             "obj_porch_ext_anim_1",
             "anm_porch_ext_zz_puddle_bush_1",
             "anm_porch_ext_zz_puddle_box_floating",
             "anm_porch_ext_zz_puddle_duck_floating",
             "anm_porch_ext_gutter_leak",
             "anm_porch_ext_first_plan",
             "anm_porch_ext_raven",
             "anm_porch_ext_light_all",
             "anm_entrancedoor_ext_door_back",
             "anm_entrancedoor_ext_back",
             "anm_entrancedoor_ext_plant",
             "anm_backdoor_ext_grass",
             "anm_backdoor_ext_grass_front",
             "anm_backdoor_ext_add",
             "anm_sign_lvl4_ext_bee",
             "anm_sign_lvl4_ext_fon",
             "anm_puddle_ext_water",
             "anm_puddle_ext_duck_floating",
             "anm_puddle_ext_box_floating",
             "anm_puddle_ext_fog",
             "anm_puddle_ext_static_shadow",
             "anm_puddle_ext_plant",
             "anm_puddle_ext_all_1st_plan",
             "anm_puddle_ext_zz_plant",
             "anm_puddle_ext_zz_add_all"});
    ChapterStarts();
    FirstVisit({HideSkull()}, {OfferSkullTalk(false)});
    Morph(23);
    Collectible(11);

    Ziva();
    EntranceDoor();
    BackDoor();
    Sign();
    Puddle();
    Raven();
  }

  void ChapterStarts() {
    On("beg_levelext", {BecomeAgent(BROWN)}, INSTANT);
    here.OnPreOpen({Once("beg_levelext", {MarkDone("beg_levelext"), Raise("beg_levelext")})});
    Intro("intro_lvl4", {.video = "vid_porch_ext_intro_4",
                         .voice = "levelext/voc/aud_vid_porch_ext_intro_4_voc",
                         .sound = "levelext/sfx/aud_vid_porch_ext_intro_4",
                         .task = "lvl4_1_get_inside_mansion",
                         .then = {Say("bbt_porch_ext_after_intro"), AgentCard()}});
  }

  // Sparks from a torn wire over the steps make Ziva jump back; then she can be spoken to, and she hands over the
  // first hat amulet. She goes into the house once the living room has been seen.
  void Ziva() {
    CutScene("porch_ext_anm_1", here,
             {.area = "obj_porch_ext_see_porch_ext_anm_1",
              .action = {Transparent("anm_porch_ext_wires_before", "anm_porch_ext_ziva"),
                         Opaque("anm_porch_ext_see_porch_ext_anm_1", "anm_porch_ext_see_porch_ext_anm_ziva",
                                "anm_porch_ext_see_porch_ext_anm_2"),
                         Start("anm_porch_ext_see_porch_ext_anm_ziva", "DoAnim_ziva"),
                         Start("anm_porch_ext_see_porch_ext_anm_2", "DoAnim_1"),
                         Play("anm_porch_ext_see_porch_ext_anm_1", "DoAnim")},
              // The wire that hung over the steps now lies on the front door's handle.
              .end = {Delete("anm_porch_ext_wires_before", "anm_porch_ext_see_porch_ext_anm_1",
                             "anm_porch_ext_see_porch_ext_anm_ziva", "anm_porch_ext_see_porch_ext_anm_2",
                             "spr_porch_ext_wire_hanging"),
                      Unless("use_rubberglove_lvl4_ext", Opaque("anm_entrancedoor_ext_back")),
                      Input("obj_entrancedoor_ext_use_rubberglove_lvl4_ext"), Enable("obj_porch_ext_clk_ziva_1"),
                      MoveTo("anm_porch_ext_ziva", ZIVA_BY_THE_SIGN),
                      MoveTo("obj_porch_ext_person_ziva", ZIVA_AREA_BY_THE_SIGN),
                      Opaque("anm_porch_ext_ziva", "anm_porch_ext_wires_after"), Activate("anm_porch_ext_wires_after")},
              .then = {Say("bbt_porch_see_ext_anm_1")}});

    const Step amulet = PickUp("hatamulet1_ext", here);
    const Step raises_arm =
        Gesture("anm_porch_ext_arm_right_static", "anm_porch_ext_arm_up", "arm_up", {"anm_porch_ext_arm_up_static"});
    Dialogue("ziva_1", {.phrases = 3,
                        .idle = "anm_porch_ext_ziva",
                        .lip_sync = true,
                        .at_phrase = {{3, {raises_arm}}},
                        .end = {Opaque("spr_porch_ext_hatamulet1_ext"), Takeable("spr_porch_ext_hatamulet1_ext")},
                        // The bar says what she gave, as the top hat flies to it.
                        .then = {amulet, Say("bbt_porch_ext_get_hatamulet1_ext")}});
    // She answers the pointer with her name, and a press with a line of hers whenever her dialogue does not take it:
    // once the front door stands open, she sends Brown in.
    OnPress(
        "obj_porch_ext_person_ziva",
        {If(Done("clk_entrancedoor"), {Say("bbt_porch_ext_clk_ziva_3")},
            {If(Done("dlg_porch_ext_ziva_1"), {Say("bbt_porch_ext_clk_ziva_2")}, {Say("bbt_porch_ext_clk_ziva")})})});
    On("opn_livingroom_ext", {Delete("anm_porch_ext_ziva", "obj_porch_ext_person_ziva")});
  }

  // The front door: a pole leans by it, and a torn wire lies live on its handle.
  void EntranceDoor() {
    const View& door = CloseUp("entrancedoor_ext", {.emptied_by = {"clk_entrancedoor"}});
    PickUp("pole_ext", door, {.scene = {Delete("spr_porch_ext_zz_entrancedoor_ext_pillar")}});
    Use("rubberglove_lvl4_ext", door,
        {.sound = UseSound("rubberglove_lvl4_ext"),
         .action = {Say("bbt_entrancedoor_ext_use_rubberglove_lvl4_ext_done"), Transparent("anm_entrancedoor_ext_back"),
                    Opaque("vid_entrancedoor_ext_glowe"), Video("vid_entrancedoor_ext_glowe")},
         .end = {Enable("obj_entrancedoor_ext_clk_entrancedoor"),
                 Delete("vid_entrancedoor_ext_glowe", "anm_entrancedoor_ext_back", "anm_entrancedoor_ext_hh",
                        "anm_porch_ext_wires_after")},
         .feedback = {PlayInstead({"anm_entrancedoor_ext_back"}, "anm_entrancedoor_ext_hh", "hh")}});
    // The door and the fern answer a press that nothing else takes.
    OnPress("obj_entrancedoor_ext_door", {If(Done("see_porch_ext_anm_1"), {Say("bbt_entrancedoor_ext_clk_door_wire")},
                                             {Say("bbt_entrancedoor_ext_clk_door")})});
    OnPress("obj_entrancedoor_ext_plant", {Say("bbt_entrancedoor_ext_clk_plant")});
    Click("entrancedoor", door,
          {.area = "obj_entrancedoor_ext_clk_entrancedoor",
           .action = {Transparent("anm_entrancedoor_ext_door_back"), Opaque("anm_entrancedoor_ext_open_door"),
                      Play("anm_entrancedoor_ext_open_door", "open_door")},
           .end = {OpenPassage("grm_porch_ext_livingroom_ext"), Settle("anm_entrancedoor_ext_open_door"),
                   Opaque("spr_porch_ext_zz_entrancedoor_door_open"), Delete("anm_entrancedoor_ext_door_back")},
           .then = {Say("bbt_entrancedoor_ext_clk_entrancedoor")}});
  }

  // James's car by the porch: it sags on a flat wheel over the spray can, and its back door is locked. A stash on the
  // wall beside it has two hat-shaped slots, and the rubber glove inside; its latch rod is pinned under the can.
  void BackDoor() {
    const View& back = CloseUp("backdoor_ext", {.emptied_by = {"use_carkey_ext"}});
    Use("jack_lvl4_ext", back,
        {.begin = {Delete("anm_backdoor_ext_spray_hh"), Opaque("spr_backdoor_ext_spray_ext")},
         .sound = UseSound("jack_lvl4_ext"),
         .action = {Transparent("spr_backdoor_ext_car_down"), Opaque("vid_backdoor_ext_jack"),
                    Video("vid_backdoor_ext_jack")},
         .end = {Takeable("spr_backdoor_ext_spray_ext"), Enable("obj_backdoor_ext_use_carkey_ext"),
                 Opaque("spr_backdoor_ext_car_up", "spr_backdoor_ext_jack_in_place", "anm_backdoor_ext_door_hh",
                        "spr_porch_ext_zz_backdoor_ext_car_up", "spr_porch_ext_zz_backdoor_ext_jack"),
                 Delete("vid_backdoor_ext_jack", "spr_backdoor_ext_car_down",
                        "spr_porch_ext_zz_backdoor_ext_car_down")},
         .then = {Say("bbt_backdoor_ext_use_jack_lvl4_ext_done")},
         .feedback = {Play("anm_backdoor_ext_spray_hh", "spray_hh")},
         .feedback_sound = "levelext/sfx/aud_hh_use_jack_ext"});
    PickUp("spray_ext", back,
           {.scene = {Delete("spr_porch_ext_zz_backdoor_ext_spray", "spr_backdoor_ext_latch_rod",
                             "spr_backdoor_ext_latch_pinned"),
                      Opaque("spr_backdoor_ext_latch_rod_up", "spr_backdoor_ext_latch_free"),
                      Enable("obj_backdoor_ext_use_hatamulet1_ext", "obj_backdoor_ext_use_hatamulet2_ext")}});

    // The amulets go in either way round; the second opens the stash.
    const NameView stash_looks[] = {"anm_backdoor_ext_hh_hat_1", "anm_backdoor_ext_hh_hat_2",
                                    "anm_backdoor_ext_insert_hat1", "anm_backdoor_ext_insert_hat2"};
    UseSet(
        back,
        {.uses =
             {{"hatamulet1_ext",
               {.guard = Done("get_spray_ext"),
                // The top hat comes first, from Ziva, while the slots are not yet live: the lid says so.
                .refused = {Say("bbt_backdoor_ext_use_hatamulet1_ext_early")},
                .refused_at = "obj_backdoor_ext_stash",
                .sound = UseSound("hatamulet1_ext"),
                .action = {Opaque("anm_backdoor_ext_insert_hat1"), Play("anm_backdoor_ext_insert_hat1", "insert_hat1")},
                .end = {Settle("anm_backdoor_ext_insert_hat1"), Opaque("spr_porch_ext_zz_backdoor_ext_hat2")},
                .then = {Say("bbt_backdoor_ext_use_hatamulet1_ext_done")},
                .feedback = {Play("anm_backdoor_ext_hh_hat_1", "hh_hat_1")}}},
              {"hatamulet2_ext",
               {.guard = Done("get_spray_ext"),
                .sound = UseSound("hatamulet2_ext"),
                .action = {Opaque("anm_backdoor_ext_insert_hat2"), Play("anm_backdoor_ext_insert_hat2", "insert_hat2")},
                .end = {Settle("anm_backdoor_ext_insert_hat2"), Opaque("spr_porch_ext_zz_backdoor_ext_hat1")},
                .then = {Say("bbt_backdoor_ext_use_hatamulet2_ext_done")},
                .feedback = {PlayInstead({"anm_backdoor_ext_hh_hat_1"}, "anm_backdoor_ext_hh_hat_2", "hh_hat_2")}}}},
         .sound = "levelext/sfx/aud_use_hatamulet3_ext_porch_ext",
         // The hats sit in the lid's slots and come off with it, all three together.
         .finale = {Transparent(stash_looks[0], stash_looks[1]), Opaque("anm_backdoor_ext_stash_open"),
                    Meanwhile({Play("anm_backdoor_ext_stash_open", "stash_open")}),
                    Meanwhile({Play(stash_looks[2], "stash_open")}), Play(stash_looks[3], "stash_open")},
         .end = {Opaque("spr_backdoor_ext_rubberglove_lvl4_ext"), Takeable("spr_backdoor_ext_rubberglove_lvl4_ext"),
                 NoInput("obj_backdoor_ext_stash"), Opaque("spr_porch_ext_zz_backdoor_ext_glove"),
                 Settle("anm_backdoor_ext_stash_open"), Opaque("spr_porch_ext_zz_backdoor_ext_cap_2"),
                 Delete(stash_looks[0], stash_looks[1], stash_looks[2], stash_looks[3],
                        "spr_porch_ext_zz_backdoor_ext_cap_1", "spr_porch_ext_zz_backdoor_ext_hat1",
                        "spr_porch_ext_zz_backdoor_ext_hat2")},
         .then = {Say("bbt_backdoor_ext_use_hatamulets_ext_done")}});
    PickUp("rubberglove_lvl4_ext", back,
           {.scene = {Delete("spr_porch_ext_zz_backdoor_ext_glove"), Input("obj_backdoor_ext_stash")}});
    // The lid around the slots, and the stash once it is bare. The open stash leaves the press to the glove.
    OnPress("obj_backdoor_ext_stash",
            {If(Done("get_rubberglove_lvl4_ext"), {Say("bbt_backdoor_ext_clk_stash_empty")},
                {If(Done("use_hatamulet1_ext") || Done("use_hatamulet2_ext"), {Say("bbt_backdoor_ext_clk_stash_half")},
                    {Say("bbt_backdoor_ext_clk_stash")})})});

    Use("carkey_ext", back,
        {.sound = UseSound("carkey_ext"),
         .action = {Transparent("anm_backdoor_ext_door_hh"), Opaque("anm_backdoor_ext_door_open"),
                    Play("anm_backdoor_ext_door_open", "door_open")},
         .end = {OpenPassage("grm_porch_ext_jamescar_ext"), Settle("anm_backdoor_ext_door_open"),
                 Opaque("spr_porch_ext_zz_backdoor_ext_door_open"), Delete("anm_backdoor_ext_door_hh")},
         .then = {Say("bbt_backdoor_ext_use_carkey_ext_done")},
         .feedback = {Play("anm_backdoor_ext_door_hh", "door_hh")}});
  }

  // An old electric sign: bees nest on the second hat amulet, a box with a keyhole in the shape of the sign's missing
  // part holds a gear and a lever, and a flat battery keeps a little door shut on a tape. The last of the tape and the
  // puzzle piece closes it for good; the gear is listed too, since nothing else calls for it before then.
  void Sign() {
    View& sign = CloseUp("sign_lvl4_ext", {.emptied_by = {"get_gear1_ext", "get_tape_ext", "get_collect2_item_17"}});
    sign.OnPreOpen({Unless("use_spray_ext", StartAmbience(SIGN_LOOP, SIGN_LOOP_FADE))});
    sign.OnPreClose({StopAmbience(SIGN_LOOP, SIGN_LOOP_FADE)});

    Use("spray_ext", sign,
        {.sound = "",
         .action = {Sound(UseSound("spray_ext"), SPRAY_SOUND_FADE), Transparent("anm_sign_lvl4_ext_bee"),
                    Opaque("anm_sign_lvl4_ext_bee_death"), Start("anm_sign_lvl4_ext_bee_death", "bee_death"),
                    Opaque("vid_sign_lvl4_ext_spray"), Video("vid_sign_lvl4_ext_spray"),
                    StopAmbience(SIGN_LOOP, SPRAY_LOOP_FADE)},
         .end = {Takeable("spr_sign_lvl4_ext_hatamulet2_ext"),
                 Delete("anm_sign_lvl4_ext_bee_death", "anm_sign_lvl4_ext_bee_hh", "anm_sign_lvl4_ext_bee",
                        "vid_sign_lvl4_ext_spray", "spr_porch_ext_zz_sign_lvl4_ext_bee")},
         .then = {Say("bbt_sign_lvl4_ext_use_spray_ext_done")},
         .feedback = {PlayAndVanish("anm_sign_lvl4_ext_bee_hh", "bee_hh")}});
    PickUp("hatamulet2_ext", sign, {.scene = {Delete("spr_porch_ext_zz_sign_lvl4_ext_hat")}});

    // The lid lifts off and is gone, so that what the box holds is in plain sight, and the sign part stays in its
    // keyhole. A hat tried on the keyhole is told apart from the piece that it is shaped for.
    const auto hat_on_keyhole = [](NameView hat) {
      return WrongItem{.item = hat, .text = "bbt_sign_lvl4_ext_use_signpart_ext_wrong"};
    };
    // The sign, fitted whole in its keyhole, answers a press with a word.
    OnPress("obj_sign_lvl4_ext_clk_signpart", {Say("bbt_sign_lvl4_ext_clk_signpart")});
    Use("signpart_ext", sign,
        {.wrong = {hat_on_keyhole("inv_hatamulet1_ext"), hat_on_keyhole("inv_hatamulet2_ext")},
         .begin = {Delete("anm_sign_lvl4_ext_hh_key")},
         .sound = UseSound("signpart_ext"),
         .action = {Opaque("anm_sign_lvl4_ext_use_key"), Play("anm_sign_lvl4_ext_use_key", "use_key")},
         .end = {Opaque("spr_sign_lvl4_ext_gear1_ext", "spr_sign_lvl4_ext_lever_lvl4_ext",
                        "spr_sign_lvl4_ext_signpart"),
                 Input("obj_sign_lvl4_ext_clk_signpart"),
                 Takeable("spr_sign_lvl4_ext_gear1_ext", "spr_sign_lvl4_ext_lever_lvl4_ext"),
                 Delete("anm_sign_lvl4_ext_use_key", "spr_porch_ext_zz_sign_lvl4_ext_lid"),
                 Opaque("spr_porch_ext_zz_sign_lvl4_ext_box", "spr_porch_ext_zz_sign_lvl4_ext_key",
                        "spr_porch_ext_zz_sign_lvl4_ext_mechanism", "spr_porch_ext_zz_sign_lvl4_ext_lever")},
         .then = {Say("bbt_sign_lvl4_ext_use_signpart_ext_done")},
         .feedback = {Play("anm_sign_lvl4_ext_hh_key", "hh_key")}});
    PickUp("gear1_ext", sign, {.scene = {Delete("spr_porch_ext_zz_sign_lvl4_ext_mechanism")}});
    PickUp("lever_lvl4_ext", sign, {.scene = {Delete("spr_porch_ext_zz_sign_lvl4_ext_lever")}});

    // The little door that the battery opens only says so until it does.
    OnPress("obj_sign_lvl4_ext_clk_door", {Say("bbt_sign_lvl4_ext_clk_door")});
    Use("chargedbattery_ext", sign,
        {.sound = UseSound("chargedbattery_ext"),
         // The charged battery takes the flat one's place in the holder.
         .action = {Transparent("spr_sign_lvl4_ext_flatbattery"),
                    Opaque("anm_sign_lvl4_ext_use_battery", "spr_sign_lvl4_ext_tape_ext"),
                    Start("anm_sign_lvl4_ext_door", "door_open"), Play("anm_sign_lvl4_ext_use_battery", "use_battery")},
         .end = {Opaque("spr_sign_lvl4_ext_tape_ext"), Takeable("spr_sign_lvl4_ext_tape_ext"),
                 Settle("anm_sign_lvl4_ext_use_battery"), Delete("spr_sign_lvl4_ext_flatbattery"),
                 Opaque("spr_porch_ext_zz_sign_lvl4_ext_battery", "spr_porch_ext_zz_sign_lvl4_ext_dooropen",
                        "spr_porch_ext_zz_sign_lvl4_ext_cassete"),
                 Delete("anm_sign_lvl4_ext_door", "obj_sign_lvl4_ext_clk_door",
                        "spr_porch_ext_zz_sign_lvl4_ext_doorclosed")},
         .then = {Say("bbt_sign_lvl4_ext_use_chargedbattery_ext_done")},
         .feedback = {Play("anm_sign_lvl4_ext_hh_battery", "hh_battery")}});
    PickUp("tape_ext", sign, {.scene = {Delete("spr_porch_ext_zz_sign_lvl4_ext_cassete")}});
    PuzzlePiece(17, sign);
  }

  // The puddle: a box drifts out of reach, and the pole brings it in; under its cap lie six small things to find in
  // turn, the last of which gives the jack. Above it, in a bubble, a cracked gutter pours onto a heap of junk, and the
  // tape stops it, so that the junk can be searched.
  void Puddle() {
    View& puddle = CloseUp("puddle_ext", {.emptied_by = {"use_tape_ext"}});
    Inset(puddle, {.folded = {23, 241}, .open = {-326, -150}, .until = "use_tape_ext"});
    OnPress("obj_puddle_ext_clk_leaf", {Say("bbt_puddle_ext_clk_leaf")});
    OnPress("obj_puddle_ext_clk_duck", {Say("bbt_puddle_ext_clk_duck")});
    // Until the tape stops the gutter, the junk heap under it only has a word to say.
    OnPress("obj_porch_ext_clk_junk", {Say("bbt_porch_ext_clk_junk")});

    Use("pole_ext", puddle,
        {.begin = {Delete("anm_puddle_ext_box_floating", "anm_puddle_ext_box_hh")},
         .sound = UseSound("pole_ext"),
         .action = {Opaque("anm_puddle_ext_stick_using"), Play("anm_puddle_ext_stick_using", "stick_using")},
         .end = {Input("obj_puddle_ext_clk_cap_ext"),
                 Opaque("spr_puddle_ext_box_big", "anm_puddle_ext_cap_opening", "spr_porch_ext_zz_paddle_ext_box",
                        "spr_porch_ext_zz_paddle_ext_cap"),
                 Delete("anm_puddle_ext_stick_using", "anm_porch_ext_zz_puddle_box_floating")},
         .then = {Say("bbt_puddle_ext_use_pole_ext_done")},
         .feedback = {PlayInstead({"anm_puddle_ext_box_floating"}, "anm_puddle_ext_box_hh", "box_hh")}});

    PickUp("jack_lvl4_ext", puddle, {.from = "spr_puddle_ext_win", .scene = {Delete("spr_puddle_ext_jack_in_box")}});
    const Step search = Search(
        puddle, {.enabled = Done("clk_cap_ext"),
                 .tasks = {{"subject"}, {"subject_1"}, {"subject_2"}, {"subject_3"}, {"subject_4"}, {"subject_5"}},
                 .icon_prefix = "assets/levels/levelext/rm_porch_ext/zz_puddle_ext/tasks/icon_",
                 .panel_out = 400,
                 .panel_in = 215,
                 .reward = "get_jack_lvl4_ext",
                 .end = {Delete("spr_porch_ext_zz_paddle_ext_mini_ho")}});
    Click(
        "cap_ext", puddle,
        {.area = "obj_puddle_ext_clk_cap_ext",
         .keeps_area = true,  // Until the cap is off, under the lock.
         .sound = "levelext/sfx/aud_clk_cap",
         .action = {Play("anm_puddle_ext_cap_opening", "cap_opening")},
         .end = {Opaque("obj_puddle_ext_ho", "spr_porch_ext_zz_paddle_ext_opened_cap"), Input("obj_puddle_ext_ho"),
                 Delete("obj_puddle_ext_clk_cap_ext", "anm_puddle_ext_cap_opening", "spr_porch_ext_zz_paddle_ext_cap")},
         .then = {Say("bbt_puddle_ext_clk_cap_ext_done"), search}});

    Use("tape_ext", puddle,
        {.begin = {Delete("anm_puddle_ext_zz_tape_hh")},
         .sound = "levelext/sfx/aud_use_tape_porch",
         .action = {Opaque("anm_puddle_ext_zz_tape_using", "anm_puddle_ext_zz_tape_over_frame"),
                    Start("anm_puddle_ext_zz_tape_over_frame", "tape_over_frame"),
                    Play("anm_puddle_ext_zz_tape_using", "tape_using")},
         .end = {Enable("gho_porch_ext_brokencamera_ext"), Settle("anm_puddle_ext_zz_tape_over_frame"),
                 Delete("anm_puddle_ext_zz_tape_using", "anm_porch_ext_gutter_leak", "obj_porch_ext_clk_junk",
                        "obj_porch_ext_gutter"),
                 Opaque("spr_porch_ext_gutter_tape"),
                 Opaque("spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_garbage",
                        "spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_ho2",
                        "spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_ho1")},
         .then = {Say("bbt_puddle_ext_use_tape_ext_done")},
         .feedback = {Play("anm_puddle_ext_zz_tape_hh", "tape_hh")}});
    // The crack seen on the porch's own gutter opens the puddle's close-up, where the gutter is near enough to mend: a
    // press there does, as a way in, and so does the tape brought to it, which goes back to the bar until then.
    cmn.items.AddUse(Name(), "tape_on_gutter", [this] {
      if (IsDone("use_tape_ext") || !here.Dropped("inv_tape_ext", "obj_porch_ext_gutter")) return false;
      cmn.gates.GotoZz("zz_puddle_ext");
      Run({Say("bbt_use_up_close")});
      return true;
    });
  }

  // A raven sits on the roof over the third gear piece and will not be shooed; a flare sends it off for good.
  void Raven() {
    const Step calmer = AmbienceOnceDone("use_loadedflaregun_ext", {"levelext/env/aud_porch_env_2"});
    // The gun from the car stays in the bar as it is until it is taken up loaded from its own view, so tried on the
    // raven it is told what it still wants: a flare, or once the flare is in, to be taken up.
    const Steps raven_stays{PlayInstead({"anm_porch_ext_raven"}, "anm_porch_ext_hh_raven", "hh_raven")};
    Use("loadedflaregun_ext", here,
        {.wrong = {{.item = "inv_flaregun_ext",
                    .action = raven_stays,
                    .text = "bbt_porch_ext_use_loadedflaregun_ext_loaded",
                    .when = Done("use_flare_ext")},
                   {.item = "inv_flaregun_ext",
                    .action = raven_stays,
                    .text = "bbt_porch_ext_use_loadedflaregun_ext_empty"}},
         .begin = {Delete("anm_porch_ext_hh_raven", "anm_porch_ext_raven"), Opaque("anm_porch_ext_use_signal_pistol")},
         .sound = UseSound("loadedflaregun_ext"),
         .action = {calmer, Play("anm_porch_ext_use_signal_pistol", "use_signal_pistol")},
         .end = {Opaque("spr_porch_ext_gear3_ext"), Takeable("spr_porch_ext_gear3_ext"),
                 Delete("anm_porch_ext_use_signal_pistol")},
         .then = {Say("bbt_porch_ext_use_loadedflaregun_ext_done")},
         .feedback = raven_stays});
    PickUp("gear3_ext", here);
  }
};

}  // namespace

ModuleRow PorchRoom() { return {"rm_porch_ext", MakeModule<Porch>}; }

}  // namespace casebook::levelext
