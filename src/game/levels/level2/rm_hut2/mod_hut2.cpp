// The hut where the Collector keeps Zere Ruvi. Three wooden flowers open the cabinet's door to the greenhouse, a key
// from there opens the box at her feet, two treble clefs open the box on the desk, and the tuning fork found in it
// breaks her bonds.
#include <map>
#include <string>

#include "game/framework/event_queue.h"
#include "game/kit/room.h"
#include "game/kit/story_steps.h"
#include "game/levels/level2/modules.h"
#include "host/engine.h"

namespace casebook::level2 {
namespace {

// Everything here is registered once as lists of steps, which the player's presses, item uses and
// the opening or closing of a view then set off. The parts are linked by named marks: using an
// item leaves one such as "use_woodenflower", and guards, emptied_by lists and IfDone tests read
// it. The two big results, the cabinet door and the rescue, wait for their close-up to shut and
// then play in the room. Each also hangs on the room's opening, so that coming in with the item
// already used still leads to it.
constexpr auto ZIVA_VOICE = "level2/voc/aud_zzada_1_2lvl_voc";
constexpr double ZIVA_VOICE_FADE_TIME = 1;
constexpr double ZIVA_LINE_TIME = 5.5;
constexpr double BOOKS_SLIDE_TIME = 0.6;
constexpr double FLOWERS_SEEN_TIME = 1.2;  // The flowers in their slots, before the close-up shuts.
constexpr double HOOK_SWING_TIME = 0.7;    // Before the jalousie begins to rise.
// Only the shadow's y is set to this; its x stays as the scene has it.
constexpr double CHAIN_SHADOW_RAISED_Y = 209;

// The class has no fields of its own: what the player has done is read through marks, so a renamed
// item or scene must be renamed in each test of its mark too.
class Hut2 final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_hut2_opn"), NextTask("lvl2_3_save")});
    Morph(11);
    Ambient({"obj_hut2_anim", "obj_hut2_anim_1", "anm_hut2_zz_cabinetatdesk_back"});

    CabinetAtDesk();
    Box();
    Ziva();
    BehindMannequin();
    // This flower lies in the room itself; woodenflower1 is in Ziva's close-up and woodenflower3
    // behind the mannequin.
    PickUp("woodenflower2", here);
  }

  // The books hide three carved slots; the flowers in them swing the cabinet open onto the way to the greenhouse.
  void CabinetAtDesk() {
    View& cabinet = CloseUp("cabinetatdesk", {.emptied_by = {"use_woodenflower"}});
    Ambient({"anm_cabinetatdesk_all"});
    for (const char* box : {"obj_cabinetatdesk_box_1", "obj_cabinetatdesk_box_2"}) {
      OnPress(box, {Reaction({.text = "bbt_cabinetatdesk_boxes"})});
    }

    // The books move from (15, -1) to (-598, 320) in 0.6 seconds, 613 to the left and 321 along y.
    // Only at the end do the slots become usable, and the books go from the close-up and from the
    // room's picture of it together.
    Click("booksatdesk", cabinet,
          {.action = {Animate("spr_cabinetatdesk_books", host::Pair::Position,
                              {{0, {}, {15, -1}}, {BOOKS_SLIDE_TIME, host::Curve::EaseInOut, {-598, 320}}})},
           .end = {Enable("obj_cabinetatdesk_use_woodenflower"),
                   Delete("spr_cabinetatdesk_books", "spr_hut2_zz_cabinetatdesk_books")},
           .then = {Say("bbt_cabinetatdesk_clk_booksatdesk_done")}});

    // The guard matches the slots being enabled by the books' click. The passage opens as soon as
    // the flowers are in, before the door is seen to swing, and the closing line is left to the
    // door's scene.
    Use("woodenflower", cabinet,
        {.guard = Done("clk_booksatdesk"),
         .begin = {Opaque("anm_cabinetatdesk_use")},
         .action = {Play("anm_cabinetatdesk_use", "use")},
         .end = {OpenPassage("grm_hut2_greenhouse"), Delete("spr_hut2_zz_cabinetatdesk_slots")},
         .feedback = {Play("anm_cabinetatdesk_hh", "hh")}});
    cabinet.before_leaving = {Locked({Wait(FLOWERS_SEEN_TIME)})};

    // Kept as a step because two events below start it. It plays in the room, where the door's
    // animation is, so it cannot run while the close-up is still up.
    const Step door = CutScene("hut2_opendoor_anim", here,
                               {.action = {Play("anm_hut2_zz_cabinetatdesk_open_door", "open_door")},
                                .end = {Delete("anm_hut2_zz_cabinetatdesk_open_door")},
                                .then = {Say("bbt_cabinetatdesk_use_woodenflower_done")}});
    cabinet.OnClose({IfDone("use_woodenflower", door)});
    here.OnOpen({IfDone("use_woodenflower", door)});
  }

  // The box on the desk has two clef-shaped hollows in its lid; with both clefs in, the lid lifts.
  void Box() {
    // Both clef uses are named, since one clef alone does not finish the box.
    const View& box = CloseUp("box_lvl2", {.look = Frameless({753, 434}, {512, 384}, {182, -167}),
                                           .emptied_by = {"use_trebleclef", "use_trebleclef1"}});
    Ambient({"anm_box_lvl2_light"});

    // Builds the row for one clef from its suffix: "2" gives anm_box_lvl2_use_clef2 with
    // use_clef2, and an empty suffix gives the same names without a number. The numbering runs
    // against the items': trebleclef takes "2", while trebleclef1 takes the empty one.
    const auto clef = [](const char* suffix, const char* room_picture, const char* line) -> UseRow {
      const std::string animation = std::string("anm_box_lvl2_use_clef") + suffix;
      return {.begin = {Opaque(animation)},
              .action = {Play(animation, std::string("use_clef") + suffix)},
              .end = {ToEnd(animation), Opaque(room_picture)},
              .then = {Say(line)},
              .feedback = {Play("anm_box_lvl2_hh_cap", "hh_cap")},
              .feedback_sound = "level2/sfx/aud_hh_use_trebleclefl"};
    };
    // The finale belongs to the pair, not to either clef. The end repeats the removal of the cap's
    // hint animation, so that it describes the opened box in full by itself.
    UseSet(box,
           {.uses = {{"trebleclef", clef("2", "spr_hut2_zz_box_lvl2_trebleclef_2", "bbt_box_lvl2_use_trebleclef_done")},
                     {"trebleclef1", clef("", "spr_hut2_zz_box_lvl2_trebleclef", "bbt_box_lvl2_use_trebleclef1_done")}},
            .sound = "level2/sfx/aud_see_trebleclef",
            .finale = {Delete("anm_box_lvl2_hh_cap"), Opaque("anm_box_lvl2_open_cap"),
                       Play("anm_box_lvl2_open_cap", "open_cap")},
            .end = {Delete("anm_box_lvl2_hh_cap"), Settle("anm_box_lvl2_open_cap"),
                    Reveal("gho_hut2_collectorchildrenstuff"), Show("gfx_collectorchildrenstuff_tuningfork"),
                    Opaque("spr_hut2_zz_box_lvl2_ho")},
            .then = {Say("bbt_box_lvl2_use_trebleclefs_done")}});
  }

  // Ziva, bound by the Collector's spell, with a locked box at her feet.
  void Ziva() {
    View& ziva = CloseUp("zivazada", {.emptied_by = {"use_tuningfork"}});
    Ambient({"anm_zivazada_all"});

    // The spr_hut2_zz_ pictures are the room's own view of what a close-up holds; each is removed
    // with its item, or the room would go on showing it.
    PickUp("blackswan1", ziva, {.scene = {Delete("spr_hut2_zz_zivazada_black_swan_1")}});
    PickUp("woodenflower1", ziva, {.scene = {Delete("spr_hut2_zz_zivazada_wooden_flower_1")}});

    // The key comes from the greenhouse's hothouse. The part freed here goes into the winch behind
    // the mannequin, which in turn frees the lamp for the greenhouse.
    Use("keywithtrinket", ziva,
        {.begin = {Delete("anm_zivazada_key_hh"), Opaque("anm_zivazada_key_use")},
         .action = {Play("anm_zivazada_key_use", "key_use")},
         .end = {Takeable("spr_zivazada_mechanismpart"), ToEnd("anm_zivazada_key_use"),
                 Opaque("spr_hut2_zz_zivazada_open_box", "spr_hut2_zz_zivazada_puzzle"),
                 Delete("spr_hut2_zz_zivazada_keyhole")},
         .then = {Say("bbt_zivazada_use_keywithtrinket_done")},
         .feedback = {Play("anm_zivazada_key_hh", "key_hh")}});
    PickUp("mechanismpart", ziva, {.scene = {Delete("spr_hut2_zz_zivazada_puzzle")}});

    // The second animation runs alongside the first. The end leaves the room blackened, and the
    // rescue film's end whitens it again, so the two must stay paired.
    Use("tuningfork", ziva,
        {.begin = {Delete("anm_zivazada_tuningfork_hh"),
                   Opaque("anm_zivazada_tuningfork_use", "anm_zivazada_tuningfork_use_2")},
         .action = {Meanwhile({Play("anm_zivazada_tuningfork_use_2", "tuningfork_use_2")}),
                    Play("anm_zivazada_tuningfork_use", "tuningfork_use")},
         .end = {Delete("spr_hut2_zz_zivazada_ziva", "spr_hut2_zz_zivazada_spell"), Restore("anm_hut2_ziva"),
                 Blacken(Name())},
         .feedback = {Play("anm_zivazada_tuningfork_hh", "tuningfork_hh")}});

    // These three steps are declared last to first, since each is handed to the one before it: the
    // film leads to the talk, and the talk to the card.
    const Step card = PickUp("businesscard", here, {.bar = {Glow("device_lvl2")}});
    // Her press area becomes live only when the talk ends, so the repeated line cannot cut into
    // it.
    const Step talk =
        Dialogue("zivazada_1", {.phrases = 3,
                                .idle = "anm_hut2_ziva",
                                .at_phrase = ZivaHandsOverTheCard(),
                                .end = {Input("obj_hut2_ziva1"), Opaque("vid_distortedhall_zivazada_1_1")},
                                .then = {card}});
    const Step rescue = Film("rescue_ziva", {.video = "vid_hut2_rescue_ziva",
                                             .voice = "level2/voc/aud_vid_rescue_ziva_voc",
                                             .skip_cuts_voice = true,
                                             .end = {Whiten(Name())},
                                             .then = {talk}});
    ziva.OnClose({IfDone("use_tuningfork", rescue)});
    // The second test is for a player who saw the film but left before the talk was over: on
    // return the talk is offered directly.
    here.OnOpen({IfDone("use_tuningfork", rescue), IfDone("see_rescue_ziva", talk)});

    // The line runs alongside, so the video starts with it instead of waiting out its 5.5 seconds.
    OnPress("obj_hut2_ziva1", {Meanwhile({SpokenLine({.area = "obj_hut2_ziva1",
                                                      .text = "bbt_hut2_ziva_card",
                                                      .voice = ZIVA_VOICE,
                                                      .time = ZIVA_LINE_TIME,
                                                      .timer = "tmr_hut2_ziva1",
                                                      .restart_fade = ZIVA_VOICE_FADE_TIME})}),
                               StartVideo("vid_distortedhall_zivazada_1_1")});
    // Fades out a line still being spoken when the player leaves the room.
    here.OnPreClose({StopVoice(ZIVA_VOICE, ZIVA_VOICE_FADE_TIME)});
  }

  // She speaks through three videos, raising the card as she names it and lowering it as she falls silent.
  static std::map<int, Steps> ZivaHandsOverTheCard() {
    constexpr auto ARM = "anm_distortedhall_zivazada_1_arm_";
    const auto arm = [ARM](const char* pose) { return std::string(ARM) + pose; };
    // The keys are phrase numbers, and 4 lies one past the dialogue's three phrases, so the arm
    // comes down after the last. Each Speak names the new video and then the one it follows: 3, 4,
    // 5. The poses must join up as well: the rise ends in up_static, where the lowering begins,
    // and that ends in right_static, where the rise began.
    return {
        {1, {StartVideo("vid_distortedhall_zivazada_1_3")}},
        {2, {Speak("vid_distortedhall_zivazada_1_4", "vid_distortedhall_zivazada_1_3")}},
        {3,
         {Gesture(arm("right_static"), arm("up"), "arm_up",
                  {arm("up_static"), "spr_distortedhall_zivazada_1_card_static"}),
          Speak("vid_distortedhall_zivazada_1_5", "vid_distortedhall_zivazada_1_4")}},
        {4, {Gesture(arm("up_static"), arm("down"), "arm_down", {arm("right_static")})}},
    };
  }

  // Behind the mannequin: a shuttered window whose jalousie a missing part of its winch holds down.
  void BehindMannequin() {
    // The winch's use is not listed, because the lamp and trebleclef1 can be taken only after it.
    const View& corner =
        CloseUp("behindmannequin",
                {.emptied_by = {"get_woodenflower3", "get_hintfragment1", "get_latch", "get_lamp", "get_trebleclef1"}});
    Ambient({"anm_behindmannequin_web", "anm_behindmannequin_add_lamp", "anm_behindmannequin_rain",
             "anm_behindmannequin_jalousie", "anm_behindmannequin_add_light"});
    OnPress("obj_behindmannequin_window", {Reaction({.text = "bbt_behindmannequin_window"})});

    PickUp("woodenflower3", corner, {.scene = {Delete("spr_hut2_zz_behindmannequin_flower")}});
    // Taking the fragment makes the winch's area respond, and the guard on the mechanism part asks
    // for the same pickup; change both together.
    PickUp(
        "hintfragment1", corner,
        {.scene = {Delete("spr_hut2_zz_behindmannequin_paperpart1"), Input("obj_behindmannequin_use_mechanismpart")}});
    PickUp("latch", corner, {.scene = {Delete("spr_hut2_zz_behindmannequin_valve")}});

    // The hook is started without waiting for it, so the jalousie begins to rise 0.7 seconds into
    // its swing. The still jalousie is removed just before the moving one appears, so the two do
    // not overlap.
    Use("mechanismpart", corner,
        {.guard = Done("get_hintfragment1"),
         .begin = {Delete("anm_behindmannequin_jalousie_hh", "anm_behindmannequin_jalousie_hook"),
                   Opaque("anm_behindmannequin_jalousie_open_hook")},
         .action = {Start("anm_behindmannequin_jalousie_open_hook", "jalousie_open_hook"), Wait(HOOK_SWING_TIME),
                    Delete("anm_behindmannequin_jalousie"), Opaque("anm_behindmannequin_jalousie_open"),
                    Play("anm_behindmannequin_jalousie_open", "jalousie_open")},
         .end = {Takeable("spr_behindmannequin_lamp", "spr_behindmannequin_trebleclef1"),
                 Settle("anm_behindmannequin_jalousie_open"), ToEnd("anm_behindmannequin_jalousie_open_hook"),
                 Opaque("spr_hut2_zz_behindmannequin_weight_shadow", "spr_hut2_zz_behindmannequin_weight",
                        "spr_hut2_zz_behindmannequin_jalousie_open"),
                 [this] {
                   // The shadow is looked up when the step runs and skipped if the scene lacks it.
                   // Its height is set outright, not shifted, so running the step again changes
                   // nothing.
                   const host::Object shadow = scene["spr_hut2_zz_behindmannequin_chain_shadow"];
                   if (shadow.Exists()) shadow.SetPosition({shadow.Position().x, CHAIN_SHADOW_RAISED_Y});
                 },
                 Delete("spr_hut2_zz_behindmannequin_jalousie", "anm_behindmannequin_jalousie")},
         .then = {Say("bbt_behindmannequin_use_mechanismpart_done")},
         .feedback = {PlayInstead({"anm_behindmannequin_jalousie", "anm_behindmannequin_jalousie_hook"},
                                  "anm_behindmannequin_jalousie_hh", "jalousie_hh")}});

    // The lamp's light and shadow are separate pictures and would stay behind without it.
    PickUp("lamp", corner,
           {.scene = {Delete("spr_behindmannequin_lamp_light", "spr_behindmannequin_lamp_shadow",
                             "spr_hut2_zz_behindmannequin_lamp")}});
    PickUp("trebleclef1", corner, {.scene = {Delete("spr_hut2_zz_behindmannequin_treble_clef")}});
  }
};

}  // namespace

// The class is local to its file, so this row, which pairs the room's name with its maker, is how
// other code reaches it.
ModuleRow Hut2Room() { return {"rm_hut2", MakeModule<Hut2>}; }

}  // namespace casebook::level2
