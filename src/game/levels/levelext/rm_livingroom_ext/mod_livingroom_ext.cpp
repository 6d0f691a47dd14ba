// The living room of the house where Christine lived: a hanged man's door, a shelf of strange toys with a box and a
// track in it, a broken statue, a portrait and a table laid for a ritual. Ziva waits by the window, and once the three
// ritual items lie on the table the player goes on as her, into the garden.
#include <string>

#include "game/kit/room.h"
#include "game/levels/levelext/modules.h"
#include "game/levels/levelext/rm_livingroom_ext/livingroom_puzzles.h"

namespace casebook::levelext {
namespace {

constexpr auto GARDEN_GATE = "grm_livingroom_ext_garden_ext";
constexpr auto PORCH_ZIVA = "anm_porch_ext_ziva";
constexpr auto PORCH_ZIVA_AREA = "obj_porch_ext_person_ziva";
constexpr auto PORCH = "rm_porch_ext";

// "levelext/sfx/aud_use_<item>_livingroom_ext".
std::string UseSound(const std::string& item) { return "levelext/sfx/aud_use_" + item + "_livingroom_ext"; }

class LivingRoom final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_livingroom_ext_opn"), NextTask("lvl4_2_find_out"), Raise("opn_livingroom_ext_ziva")});
    // Ziva has come in with the player: the porch no longer shows her. (The porch sees to it at a load.)
    On("opn_livingroom_ext_ziva", {Delete(PORCH_ZIVA, PORCH_ZIVA_AREA)}, PORCH);
    Ambience({"levelext/env/aud_livingroom_env"}, 0.2);
    Morph(24);
    Collectible(12);
    Ambient({"anm_livingroom_ext_all", "anm_livingroom_ext_butterflys", "obj_livingroom_ext_anim_1",
             "anm_hangman_ext_foreground", "anm_strangetoys_ext_light", "anm_brokenstatue_ext_anm_all",
             "anm_portrait_lvl4_ext_all", "anm_table_lvl4_ext_anm", "anm_table_lvl4_ext_anm_list",
             "anm_table_lvl4_ext_all_add"});

    // The straw man that the first line speaks of has a word of its own, and points at the door below it.
    OnPress("obj_livingroom_ext_clk_strawman", {Say("bbt_livingroom_ext_clk_strawman")});

    Hangman();
    StrangeToys();
    BrokenStatue();
    Portrait();
    Table();
  }

  // The door under the hanged man: a sign part, a part of a statue and, behind its boards, a record; the screwdriver
  // takes the door off and shows the lamp board behind it.
  void Hangman() {
    const View& hangman = CloseUp("hangman_ext", {.emptied_by = {"use_screwdriver_lvl4_ext"}});
    PickUp("signpart1_ext", hangman,
           {.scene = {Delete("spr_livingroom_ext_zz_hangman_ext_signboard")},
            .then = {Start("anm_hangman_ext_hand", "hand")}});
    PickUp("statuepart_ext", hangman, {.scene = {Delete("spr_livingroom_ext_zz_hangman_ext_partstatue")}});
    // The straw man on his rope sways when pressed, and says that he hides nothing.
    OnPress("obj_hangman_ext_clk_hand",
            {Reaction({.text = "bbt_hangman_ext_clk_hand", .action = {Play("anm_hangman_ext_hand", "hand")}})});
    PickUp("record_ext", hangman, {.opens = true, .scene = {Delete("spr_livingroom_ext_zz_hangman_ext_paper")}});

    Use("knife_lvl4_ext", hangman,
        {.sound = UseSound("knife_lvl4_ext"),
         .action = {Transparent("anm_hangman_ext_hhrazor"), Opaque("anm_hangman_ext_userazor"),
                    Play("anm_hangman_ext_userazor", "userazor")},
         .end = {Opaque("spr_hangman_ext_record_ext"), Takeable("spr_hangman_ext_record_ext"),
                 Settle("anm_hangman_ext_userazor"), Opaque("spr_livingroom_ext_zz_hangman_ext_hole"),
                 Delete("anm_hangman_ext_hhrazor", "spr_livingroom_ext_zz_hangman_ext_boards")},
         .then = {Say("bbt_hangman_ext_use_knife_lvl4_ext_done")},
         .feedback = {Play("anm_hangman_ext_hhrazor", "hhrazor")}});
    Use("screwdriver_lvl4_ext", hangman,
        {.sound = UseSound("screwdriver_lvl4_ext"),
         .action = {Transparent("anm_hangman_ext_hhdoor"), Opaque("vid_hangman_ext_screwdriver"),
                    Video("vid_hangman_ext_screwdriver")},
         .end = {Enable("gmg_livingroom_ext_behindhangman_ext"),
                 Opaque("spr_livingroom_ext_zz_hangman_ext_door_open", "spr_livingroom_ext_zz_hangman_ext_gameclosed",
                        "spr_livingroom_ext_zz_hangman_ext_magnifier"),
                 Delete("vid_hangman_ext_screwdriver", "anm_hangman_ext_hhdoor",
                        "spr_livingroom_ext_zz_hangman_ext_door_closed", "spr_livingroom_ext_zz_hangman_ext_plate")},
         .then = {Goto("mg_behindhangman_ext")},
         .feedback = {Play("anm_hangman_ext_hhdoor", "hhdoor")}});
  }

  // A shelf of strange toys: a doll without a head that holds the car key, a box with four buttons that the password
  // opens, and behind a panel a track that the whole gear drives and that lets a blade out with the knife.
  void StrangeToys() {
    View& toys = CloseUp("strangetoys_ext", {.emptied_by = {"get_ritualitem1_ext"}});
    // The track's view is as large as the toys' own and rests on it, however it is opened: off to one side, it
    // hung half over the toys with a close button of each showing.
    View& track =
        CloseUp("strangetoys_ext_2", {.inside = &toys, .look = UnderFrame(), .emptied_by = {"win_strangetoys_1_ext"}});

    PickUp("carkey_ext", toys);
    PickUp("knife_lvl4_ext", toys);
    // Ziva's areas hear the pointer only from then on, so that her battery does not come before the story needs it.
    PickUp("ritualitem1_ext", toys, {.scene = {Input("obj_livingroom_ext_clk_ziva_2")}});
    Use("dollhead_lvl4_ext", toys,
        {.begin = {Delete("anm_strangetoys_ext_xx_dool")},
         .sound = UseSound("dollhead_lvl4_ext"),
         .action = {Opaque("anm_strangetoys_ext_dool"), Play("anm_strangetoys_ext_dool", "dool")},
         .end = {Opaque("spr_strangetoys_ext_carkey_ext"), Takeable("spr_strangetoys_ext_carkey_ext"),
                 Settle("anm_strangetoys_ext_dool"), Opaque("spr_livingroom_ext_zz_strangetoys_ext_doll"),
                 Delete("spr_livingroom_ext_zz_strangetoys_ext_headless")},
         .then = {Say("bbt_strangetoys_ext_dollhead_back")},
         .feedback = {Play("anm_strangetoys_ext_xx_dool", "xx_dool")},
         .feedback_sound = "levelext/sfx/aud_hh_use_dollhead_ext"});

    const Step box = Embed(
        "strangetoys_2_ext", toys, MakeToyBox,
        {.hint = "obj_strangetoys_ext_hint",
         .style = {.buttons = false, .counts_win = false},
         .end = {Opaque("spr_strangetoys_ext_ritualitem1_ext"), Takeable("spr_strangetoys_ext_ritualitem1_ext"),
                 Settle("anm_strangetoys_ext_open_paper"), Opaque("spr_livingroom_ext_zz_strangetoys_ext_openbox"),
                 Delete("spr_strangetoys_ext_cap", "obj_strangetoys_ext_hint",
                        "spr_livingroom_ext_zz_strangetoys_ext_closebox")},
         .then = {Say("bbt_strangetoys_2_ext_solved")}});
    // The buttons take presses only once the slip lies on them. A player who has read the order on it in the record is
    // told so, and the record itself tried on the box is told that the slip is to be taken out of it.
    Use("password_ext", toys,
        {.also_place = "obj_strangetoys_ext_use_password_ext_2",
         .guard = Done("clk_record_2"),
         .wrong = {{.item = "inv_record_ext", .text = "bbt_strangetoys_ext_use_password_ext_record_open"}},
         .sound = UseSound("password_ext"),
         .action = {Opaque("anm_strangetoys_ext_paper"), Play("anm_strangetoys_ext_paper", "paper")},
         .end = {Input("obj_strangetoys_ext_button"), Opaque("anm_strangetoys_ext_open_paper"),
                 Opaque("spr_livingroom_ext_zz_strangetoys_ext_paper"),
                 Delete("anm_strangetoys_ext_paper", "anm_strangetoys_ext_xx_paper")},
         .then = {Say("bbt_strangetoys_ext_use_password_ext_done"), box},
         .feedback = {Play("anm_strangetoys_ext_xx_paper", "xx_paper")},
         .feedback_ready = "bbt_strangetoys_ext_use_password_ext_known"});

    // The gear turns nothing out here; it goes in behind the panel.
    OnPress("obj_strangetoys_ext_use_gear_ext",
            {Reaction({.text = "bbt_strangetoys_ext_use_gear_ext",
                       .sound = "levelext/sfx/aud_hh_use_gear_ext",
                       .action = {Play("anm_strangetoys_ext_xx_blade", "xx_blade")}})});
    const Step run =
        Embed("strangetoys_1_ext", track, MakeToyTrack,
              {.hint = "zz_strangetoys_ext_2",
               .end = {Opaque("anm_strangetoys_ext_blade"), Settle("anm_strangetoys_ext_blade"),
                       Opaque("spr_strangetoys_ext_knife_lvl4_ext", "spr_strangetoys_ext_arm"),
                       Takeable("spr_strangetoys_ext_knife_lvl4_ext"),
                       Delete("obj_strangetoys_ext_use_gear_ext", "anm_strangetoys_ext_xx_blade")},
               // Back among the toys, the blade swings out and lets the knife go.
               .then = {Locked({Play("anm_strangetoys_ext_blade", "blade")}), Say("bbt_strangetoys_1_ext_solved")}});
    Use("gear_ext", track,
        {.begin = {Delete("anm_strangetoys_ext_2_xx_gear", "obj_strangetoys_ext_2_clk_track")},
         .action = {Opaque("anm_strangetoys_ext_2_gear"), Play("anm_strangetoys_ext_2_gear", "gear")},
         .end = {Input("obj_strangetoys_ext_2_mg"),
                 Opaque("anm_strangetoys_ext_2_finalgear", "spr_strangetoys_ext_gear",
                        "spr_livingroom_ext_zz_strangetoys_ext_gear"),
                 Delete("anm_strangetoys_ext_2_gear")},
         .then = {Say("bbt_strangetoys_ext_2_use_gear_ext_done"), run},
         .feedback = {Play("anm_strangetoys_ext_2_xx_gear", "xx_gear")},
         .feedback_sound = "levelext/sfx/aud_hh_use_gear2_ext"});
    // The still track gives the axle's answer, but takes no gear itself: the pointer over it only offers a line.
    OnPress("obj_strangetoys_ext_2_clk_track",
            {Reaction({.text = "bbt_strangetoys_ext_2_use_gear_ext",
                       .sound = "levelext/sfx/aud_hh_use_gear2_ext",
                       .action = {Play("anm_strangetoys_ext_2_xx_gear", "xx_gear")}})});

    Ziva(toys);
  }

  // Ziva talks of the ritual once the first of its items is found, and hands over her battery. Until then she only
  // watches the window, and the battery is not drawn: lying on the floor, it would look free to take.
  void Ziva(View& toys) {
    const Step battery = PickUp("portablebattery_ext", here, {.object = "spr_livingroom_portablebattery_ext"});
    const Step talk =
        Dialogue("ziva_2", {.phrases = 3,
                            .idle = "anm_livingroom_ext_ziva",
                            .lip_sync = true,
                            .at_phrase = {{3,
                                           {Gesture("anm_livingroom_ext_arm_right_static", "anm_livingroom_ext_arm_up",
                                                    "arm_up", {"anm_livingroom_ext_arm_up_static"})}}},
                            .end = {Delete(PORCH_ZIVA, PORCH_ZIVA_AREA), Opaque("spr_livingroom_portablebattery_ext"),
                                    Takeable("spr_livingroom_portablebattery_ext")},
                            .then = {battery, Say("bbt_livingroom_ext_get_portablebattery_ext")}});
    const Step due = If(Done("get_ritualitem1_ext"), {talk});
    toys.OnClose({due});
    here.OnOpen({due});
    // She answers the pointer with her name, and a press with a line of hers whenever her dialogue does not take it.
    OnPress("obj_livingroom_ext_person_ziva",
            {If(Done("dlg_livingroom_ext_ziva_2"), {Say("bbt_livingroom_ext_clk_ziva_2")},
                {Say("bbt_livingroom_ext_clk_ziva")})});
  }

  // The broken statue: a sign part at its foot, a cracked top that the glue and the statue part make whole, which then
  // lifts aside off the valve, and a little door that the hood plate opens on the acid.
  void BrokenStatue() {
    const View& statue = CloseUp("brokenstatue_ext", {.emptied_by = {"get_acid_lvl4_ext"}});
    PickUp("signpart2_ext", statue, {.scene = {Delete("spr_livingroom_ext_zz_brokenstatue_ext_signpart2")}});
    PickUp("acid_lvl4_ext", statue, {.scene = {Delete("spr_livingroom_ext_zz_brokenstatue_ext_acid")}});
    PickUp("valve_lvl4_ext", statue,
           {.scene = {Delete("spr_brokenstatue_ext_valve_lvl4_extpart2", "spr_brokenstatue_ext_valve_lvl4_extshadow",
                             "spr_livingroom_ext_zz_brokenstatue_ext_valve_lvl4")}});

    // The glue and the statue part share their answer. The part brought to the cracked top before the glue is told
    // that it belongs there, rather than that it does not.
    const Steps pineapple_shakes{Play("anm_brokenstatue_ext_anm_xx_pineapple", "anm_xx_pineapple")};
    Use("glue_ext", statue,
        {.wrong = {{.item = "inv_statuepart_ext",
                    .sound = "levelext/sfx/aud_hh_use_statuepart_ext",
                    .action = pineapple_shakes,
                    .text = "bbt_brokenstatue_ext_use_statuepart_ext_wrong"}},
         .sound = "levelext/sfx/aud_use_glue_extlivingroom_ext",
         .action = {Opaque("anm_brokenstatue_ext_anm_glue"), Play("anm_brokenstatue_ext_anm_glue", "anm_glue")},
         .end = {Enable("obj_brokenstatue_ext_use_statuepart_ext"), Settle("anm_brokenstatue_ext_anm_glue")},
         .then = {Say("bbt_brokenstatue_ext_use_glue_ext_done")},
         .feedback = pineapple_shakes});
    Use("statuepart_ext", statue,
        {.guard = Done("use_glue_ext"),
         .sound = UseSound("statuepart_ext"),
         .action = {Transparent("anm_brokenstatue_ext_anm_glue", "anm_brokenstatue_ext_anm_xx_pineapple"),
                    Opaque("anm_brokenstatue_ext_anm_open_pineapple"),
                    Play("anm_brokenstatue_ext_anm_open_pineapple", "anm_open_pineapple")},
         .end = {Opaque("spr_brokenstatue_ext_valve_lvl4_ext"), Takeable("spr_brokenstatue_ext_valve_lvl4_ext"),
                 Settle("anm_brokenstatue_ext_anm_open_pineapple"),
                 // The room shows it as the close-up does: whole, beside the stand, and the valve on the stand.
                 Opaque("spr_livingroom_ext_zz_brokenstatue_ext_pineapple_open",
                        "spr_livingroom_ext_zz_brokenstatue_ext_valve_lvl4"),
                 Delete("anm_brokenstatue_ext_anm_glue", "anm_brokenstatue_ext_anm_xx_pineapple",
                        "spr_livingroom_ext_zz_brokenstatue_ext_pineapple")},
         .then = {Say("bbt_brokenstatue_ext_use_statuepart_ext_done")},
         .feedback = pineapple_shakes});
    // The statue's own broken piece is the first thing a player tries in the hollow.
    Use("hoodplate_ext", statue,
        {.wrong = {{.item = "inv_statuepart_ext",
                    .action = {Play("anm_brokenstatue_ext_anm_xx_door", "anm_xx_door")},
                    .text = "bbt_brokenstatue_ext_use_hoodplate_ext_statuepart"}},
         .begin = {Delete("anm_brokenstatue_ext_anm_xx_door")},
         .sound = UseSound("hoodplate_ext"),
         .action = {Opaque("anm_brokenstatue_ext_anm_open_door"),
                    Play("anm_brokenstatue_ext_anm_open_door", "anm_open_door")},
         .end = {Opaque("spr_brokenstatue_ext_acid_lvl4_ext"), Takeable("spr_brokenstatue_ext_acid_lvl4_ext"),
                 Opaque("anm_brokenstatue_ext_anm_open_door"), Settle("anm_brokenstatue_ext_anm_open_door"),
                 MoveTo("spr_brokenstatue_ext_door", {77, 73}),
                 // The room shows it as the close-up does: the plate in the hollow, slid aside with the little door,
                 // and the acid in the niche that it leaves bare.
                 Opaque("spr_livingroom_ext_zz_brokenstatue_ext_plate", "spr_livingroom_ext_zz_brokenstatue_ext_acid"),
                 MoveTo("spr_livingroom_ext_zz_brokenstatue_ext_door", {918, 477}),
                 MoveTo("spr_livingroom_ext_zz_brokenstatue_ext_plate", {918, 478})},
         .then = {Say("bbt_brokenstatue_ext_use_hoodplate_ext_done")},
         .feedback = {Play("anm_brokenstatue_ext_anm_xx_door", "anm_xx_door")}});
  }

  // The portrait: the lever, once in its slot, lifts it off a door with a wheel hole and shows the doll's head; the
  // valve opens the door.
  void Portrait() {
    const View& portrait = CloseUp("portrait_lvl4_ext", {.emptied_by = {"get_goldenknob_ext", "get_gear2_ext"}});
    PickUp("goldenknob_ext", portrait, {.scene = {Delete("spr_livingroom_ext_zz_portrait_ext_vertushok")}});
    PickUp("dollhead_lvl4_ext", portrait, {.scene = {Delete("spr_livingroom_ext_zz_portrait_ext_doolhead")}});
    PickUp("gear2_ext", portrait, {.scene = {Delete("spr_livingroom_ext_zz_portrait_ext_gear")}});

    Use("lever_lvl4_ext", portrait,
        {.begin = {Delete("obj_portrait_lvl4_ext_info_portrait")},
         .sound = UseSound("lever_lvl4_ext"),
         .action = {Transparent("anm_portrait_lvl4_ext_lever_hh"), Opaque("anm_portrait_lvl4_ext_lever_using"),
                    Play("anm_portrait_lvl4_ext_lever_using", "lever_using")},
         .end = {Opaque("spr_portrait_lvl4_ext_dollhead_lvl4_ext"), Takeable("spr_portrait_lvl4_ext_dollhead_lvl4_ext"),
                 Enable("obj_portrait_lvl4_ext_use_valve_lvl4_ext"),
                 // The lifted portrait stays where the rail holds it, its lower edge showing at the top.
                 Settle("anm_portrait_lvl4_ext_lever_using"),
                 Opaque("spr_livingroom_ext_zz_portrait_ext_portrait_up", "spr_livingroom_ext_zz_portrait_ext_lever",
                        "spr_portrait_lvl4_ext_lever_in"),
                 Delete("anm_portrait_lvl4_ext_lever_hh", "spr_livingroom_ext_zz_portrait_ext_portrait")},
         .then = {Say("bbt_portrait_lvl4_ext_use_lever_lvl4_ext_done")},
         .feedback = {Play("anm_portrait_lvl4_ext_lever_hh", "lever_hh")}});
    // The portrait gives the slot's answer, but takes no lever itself: the pointer over it only offers a line.
    OnPress("obj_portrait_lvl4_ext_info_portrait",
            {Reaction({.text = "bbt_portrait_lvl4_ext_use_lever_lvl4_ext",
                       .sound = "levelext/sfx/aud_hh_use_lever_lvl4_ext",
                       .action = {Play("anm_portrait_lvl4_ext_lever_hh", "lever_hh")}})});
    Use("valve_lvl4_ext", portrait,
        {.guard = Done("get_dollhead_lvl4_ext"),
         .sound = UseSound("valve_lvl4_ext"),
         .action = {Transparent("anm_portrait_lvl4_ext_door_hh"), Opaque("anm_portrait_lvl4_ext_door_opening"),
                    Play("anm_portrait_lvl4_ext_door_opening", "door_opening")},
         .end = {Opaque("spr_portrait_lvl4_ext_goldenknob_ext", "spr_portrait_lvl4_ext_gear2_ext"),
                 Takeable("spr_portrait_lvl4_ext_goldenknob_ext", "spr_portrait_lvl4_ext_gear2_ext"),
                 Settle("anm_portrait_lvl4_ext_door_opening"),
                 Opaque("spr_livingroom_ext_zz_portrait_ext_door_opened",
                        "spr_livingroom_ext_zz_portrait_ext_door_aside"),
                 Delete("anm_portrait_lvl4_ext_door_hh", "spr_livingroom_ext_zz_portrait_ext_door")},
         .then = {Say("bbt_portrait_lvl4_ext_use_valve_lvl4_ext_done")},
         .feedback = {Play("anm_portrait_lvl4_ext_door_hh", "door_hh")}});
  }

  // The table laid for the ritual: the number set shows which of nine buttons open its drawer, the dishes make room
  // for the three ritual items, and once all three lie there the player goes on as Ziva.
  void Table() {
    View& table = CloseUp("table_lvl4_ext",
                          {.emptied_by = {"use_ritualitem1_ext", "use_ritualitem2_ext", "use_ritualitem3_ext"}});
    PickUp("hoodplate_ext", table);
    PickUp("ritualitem2_ext", table);
    // The candle that burns on the table is not the one that its hollow wants.
    OnPress("obj_table_lvl4_ext_clk_candle", {Say("bbt_table_lvl4_ext_clk_candle")});

    const Step buttons = Embed(
        "table_lvl4_ext", table, MakeTableButtons,
        {.hint = "obj_table_lvl4_ext_hint",
         .style = {.buttons = false, .counts_win = false},
         .end = {Opaque("spr_table_lvl4_ext_drawer_inside", "spr_table_lvl4_ext_hoodplate_ext",
                        "spr_table_lvl4_ext_ritualitem2_ext"),
                 Takeable("spr_table_lvl4_ext_hoodplate_ext", "spr_table_lvl4_ext_ritualitem2_ext"),
                 Settle("anm_table_lvl4_ext_drawer_opening"), Input("anm_table_lvl4_ext_drawer_opening"),
                 Opaque("spr_livingroom_ext_zz_table_lvl4_ext_opened_drawer"),
                 Delete("anm_table_lvl4_ext_drawer_lastframe", "obj_table_lvl4_ext_mmg_spr", "obj_table_lvl4_ext_mmg",
                        "obj_table_lvl4_ext_hint", "spr_livingroom_ext_zz_table_lvl4_ext_keypad")},
         .then = {Say("bbt_table_lvl4_ext_solved")}});
    // A press on the locked drawer, or on one of its buttons, which goes down and comes up again as the drawer rattles.
    const Steps rattle = {Transparent("obj_table_lvl4_ext_mmg_spr"), Play("anm_table_lvl4_ext_drawer_hh", "drawer_hh"),
                          Opaque("obj_table_lvl4_ext_mmg_spr"), Rewind("anm_table_lvl4_ext_drawer_hh")};
    Steps unlocked;  // The buttons' covers go once the numbers lie by them.
    // Once the camera has given the set of numbers, the order is known; what is wanting is the set laid on the table.
    const Condition numbers_found = Done("win_brokencamera_ext");
    for (int button = 1; button <= 9; ++button) {
      const std::string number = std::to_string(button);
      const std::string press = "anm_table_lvl4_ext_" + number + "_button";
      const std::string cover = "obj_table_lvl4_ext_locked_" + number;
      unlocked += {Delete(cover)};
      const Steps action = Steps{Meanwhile({Play(press, number + "_button")})} + rattle + Steps{Rewind(press)};
      const auto says = [&action](NameView text) {
        return Reaction({.text = text, .sound = "levelext/sfx/aud_hh_use_numberset_ext", .action = action});
      };
      OnPress(cover,
              {If(numbers_found, {says("bbt_table_lvl4_ext_use_numberset_ext_known")},
                  {says("bbt_table_lvl4_ext_use_numberset_ext")})},
              CURSOR_USE);
    }
    Use("numberset_ext", table,
        {.guard = numbers_found,
         .begin = unlocked,
         .sound = "levelext/sfx/aud_use_numberset_livingroom",
         .action = {Opaque("anm_table_lvl4_ext_list_using"), Play("anm_table_lvl4_ext_list_using", "list_using")},
         .end = {Opaque("anm_table_lvl4_ext_anm_list"), Rewind("anm_table_lvl4_ext_anm_list"),
                 Input("obj_table_lvl4_ext_mmg"),
                 Opaque("spr_livingroom_ext_zz_table_lvl4_ext_sheet", "anm_table_lvl4_ext_drawer_lastframe"),
                 Delete("anm_table_lvl4_ext_drawer_hh", "anm_table_lvl4_ext_list_using")},
         .then = {Say("bbt_table_lvl4_ext_use_numberset_ext_done"), buttons},
         .feedback = rattle,
         .feedback_ready = "bbt_table_lvl4_ext_use_numberset_ext_known"});

    Click("ritualitem1_ext", table,
          {.action = {Say("bbt_table_lvl4_ext_clk_ritualitem1_ext"),
                      Play("anm_table_lvl4_ext_dishes_moving", "dishes_moving")},
           .end = {Enable("obj_table_lvl4_ext_use_ritualitem1_ext", "obj_table_lvl4_ext_use_ritualitem2_ext",
                          "obj_table_lvl4_ext_use_ritualitem3_ext"),
                   Settle("anm_table_lvl4_ext_dishes_moving"),
                   // In the room too they stand in a row at the table's left end, the cracked one last.
                   MoveTo("spr_livingroom_ext_zz_table_lvl4_ext_cup", {433, 458}),
                   MoveTo("spr_livingroom_ext_zz_table_lvl4_ext_shard", {492, 458})}});

    const Condition dishes_moved = Done("clk_ritualitem1_ext");
    UseSet(table, {.uses = {{"ritualitem3_ext",
                             {.guard = dishes_moved,
                              .sound = UseSound("ritualitem3_ext"),
                              .action = {Opaque("anm_table_lvl4_ext_magnifier_using"),
                                         Play("anm_table_lvl4_ext_magnifier_using", "magnifier_using")},
                              .end = {Settle("anm_table_lvl4_ext_magnifier_using")},
                              .feedback = {Play("anm_table_lvl4_ext_ritual_hh_magnifier", "ritual_hh_magnifier")}}},
                            {"ritualitem2_ext",
                             {.guard = dishes_moved,
                              .wrong = {{.item = "inv_luminantliquid_ext", .text = "bbt_luminantliquid_ext_wrong"}},
                              .sound = UseSound("ritualitem2_ext"),
                              .action = {Opaque("anm_table_lvl4_ext_amulet_using"),
                                         Play("anm_table_lvl4_ext_amulet_using", "amulet_using")},
                              .end = {Settle("anm_table_lvl4_ext_amulet_using")},
                              .then = {Say("bbt_table_lvl4_ext_use_ritualitem2_ext_done")},
                              .feedback = {Play("anm_table_lvl4_ext_ritual_hh_amulet", "ritual_hh_amulet")}}},
                            {"ritualitem1_ext",
                             {.guard = dishes_moved,
                              .sound = UseSound("ritualitem1_ext"),
                              .action = {Opaque("anm_table_lvl4_ext_photo_using"),
                                         Play("anm_table_lvl4_ext_photo_using", "photo_using")},
                              .end = {Settle("anm_table_lvl4_ext_photo_using")},
                              .then = {Say("bbt_table_lvl4_ext_use_ritualitem1_ext_done")},
                              .feedback = {Play("anm_table_lvl4_ext_ritual_hh_photo", "ritual_hh_photo")}}}}});

    // The cut-scene in which the player becomes Ziva, once the table has closed on the three items, or at the next
    // visit when the game was left before it.
    const Step as_ziva =
        Film("livingroom_ext_game_ziva", {.video = "vid_livingroom_game_ziva",
                                          .voice = "levelext/voc/aud_vid_playing_for_ziva_voc",
                                          .sound = "levelext/sfx/aud_vid_playing_for_ziva",
                                          .bar = {BecomeAgent(ZERE_RUVI)},
                                          // The player is Ziva from then on.
                                          .end = {OpenPassage(GARDEN_GATE), Delete("obj_livingroom_ext_person_ziva")},
                                          .then = {Goto("rm_garden_ext")}});
    const Step due = If(Done("use_ritualitem1_ext", "use_ritualitem2_ext", "use_ritualitem3_ext"), {as_ziva});
    table.OnClose({due});
    here.OnOpen({due});
  }
};

}  // namespace

ModuleRow LivingRoomRoom() { return {"rm_livingroom_ext", MakeModule<LivingRoom>}; }

}  // namespace casebook::levelext
