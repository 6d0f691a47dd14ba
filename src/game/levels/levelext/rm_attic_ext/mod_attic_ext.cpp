// The attic above the kitchen: a pandora box nailed shut and guarded by a mouse and a barrier, the kids' bed with a
// doll, a lattice and a cap that hides a lattice of slats, a writing on the wall behind a flickering screen, and a
// hole boarded up with planks, through which the way leads down to the backyard.
#include "game/kit/room.h"
#include "game/levels/levelext/modules.h"
#include "game/levels/levelext/rm_attic_ext/slats_puzzle.h"
#include "game/rules/gates.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"

namespace casebook::levelext {
namespace {

using host::Curve;
using host::Pair;

constexpr auto BOX_AMBIENCE = "levelext/env/aud_zz_pandorabox_env";
constexpr auto WALL_AMBIENCE = "levelext/env/aud_zz_writingonwall_env";
constexpr auto WALL_VOICE = "levelext/voc/aud_christina_1_4lvl_voc";
constexpr double CLOSE_UP_AMBIENCE_FADE = 0.2;

constexpr auto SMALL_NOTE = "spr_pandorabox_ext_note";
constexpr auto BIG_NOTE = "spr_pandorabox_ext_note_big";
constexpr double NOTE_TIME = 0.3;
constexpr host::Vec2 NOTE_FROM{-148, -124};

// Whether the writing on the wall has spoken; it is kept with the slats' record.
struct WallVoice {
  int play_voc = 0;

  template <class A>
  void Fields(A& a) {
    a("play_voc", play_voc);
  }
};

// "levelext/sfx/aud_use_<item>_attic_ext".
std::string UseSound(const std::string& item) { return "levelext/sfx/aud_use_" + item + "_attic_ext"; }
std::string Feedback(const std::string& name) { return "levelext/sfx/aud_hh_use_" + name; }

class Attic final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    Ambience({"levelext/env/aud_attic_env"}, CLOSE_UP_AMBIENCE_FADE);
    Ambient({"obj_attic_ext_anim", "obj_attic_ext_anim_1", "anm_attic_ext_zz_writingonwall_ext_tv_on",
             "vid_attic_ext_magic_barrier", "anm_pandorabox_ext_web", "anm_pandorabox_ext_mouse_static",
             "anm_pandorabox_ext_add_light", "vid_pandorabox_ext_barrier", "anm_kidsbed_ext_fon",
             "anm_kidsbed_ext_add_light", "anm_writingonwall_ext_back", "anm_writingonwall_ext_light",
             "anm_hole_lvl4_ext_anm_tree", "anm_hole_lvl4_ext_plank_anm", "anm_hole_lvl4_ext_all_add"});
    FirstVisit({Say("bbt_attic_ext_opn"), NextTask("lvl4_6_what_looking")});
    Morph(27);

    PandoraBox();
    KidsBed();
    WritingOnWall();
    Hole();
  }

  // The box: a note and the chest lie on top; planks, a mouse and a barrier keep the rest. Once the barrier is gone
  // the note can be read, and it shows the carved lock part, the last thing in the box.
  void PandoraBox() {
    View& box = CloseUp("pandorabox_ext", {.emptied_by = {"get_carvedlockpart_ext"}});
    box.OnPreOpen({Unless("use_neutralizer_ext", StartAmbience(BOX_AMBIENCE, CLOSE_UP_AMBIENCE_FADE))});
    box.OnPreClose({StopAmbience(BOX_AMBIENCE, CLOSE_UP_AMBIENCE_FADE)});

    PickUp("musicalnote2_ext", box, {.scene = {Delete("spr_attic_ext_zz_pandorabox_ext_note2")}});
    PickUp(
        "chest_ext", box,
        {.opens = true,
         .bar = {If(!Done("get_carvedlockpart_ext"), {Glow("chest_ext", false)})},
         .scene = {Delete("spr_attic_ext_zz_pandorabox_ext_chest"), Input("obj_pandorabox_ext_use_nailpuller_ext")}});

    Use("nailpuller_ext", box,
        {.guard = Done("get_chest_ext"),
         .begin = {Delete("anm_pandorabox_ext_plank_hh"), Opaque("anm_pandorabox_ext_plank_use")},
         .sound = UseSound("nailpuller_ext"),
         .action = {Play("anm_pandorabox_ext_plank_use", "plank_use")},
         .end = {Takeable("spr_pandorabox_ext_scaryfigurine_ext", "spr_pandorabox_ext_rope_lvl4_ext"),
                 Settle("anm_pandorabox_ext_plank_use"), MoveTo("spr_attic_ext_zz_pandorabox_ext_plank1", {256, 506}),
                 MoveTo("spr_attic_ext_zz_pandorabox_ext_plank2", {192, 532})},
         .then = {Say("bbt_pandorabox_ext_use_nailpuller_ext_done")},
         .feedback = {Play("anm_pandorabox_ext_plank_hh", "plank_hh")},
         .feedback_sound = Feedback("nailpuller")});
    PickUp("scaryfigurine_ext", box, {.scene = {Delete("spr_attic_ext_zz_pandorabox_ext_doll")}});
    PickUp("rope_lvl4_ext", box,
           {.bar = {If(Done("use_hook_lvl4_ext"), {Glow("stick_lvl4_ext")})},
            .scene = {Delete("spr_attic_ext_zz_pandorabox_ext_rope")}});

    Use("claxon_ext", box,
        {.begin = {Delete("anm_pandorabox_ext_mouse_static", "anm_pandorabox_ext_mouse_hh"),
                   Opaque("anm_pandorabox_ext_mouse_use")},
         .sound = UseSound("claxon_ext"),
         .action = {StopAmbience(BOX_AMBIENCE, CLOSE_UP_AMBIENCE_FADE),
                    Play("anm_pandorabox_ext_mouse_use", "mouse_use")},
         .end = {Reveal("spr_pandorabox_ext_adjuster_ext"), Takeable("spr_pandorabox_ext_adjuster_ext"),
                 Delete("anm_pandorabox_ext_mouse_use", "spr_attic_ext_zz_pandorabox_ext_mouse")},
         .then = {Say("bbt_pandorabox_ext_use_claxon_ext_done")},
         .feedback = {PlayInstead({"anm_pandorabox_ext_mouse_static"}, "anm_pandorabox_ext_mouse_hh", "mouse_hh")},
         .feedback_sound = Feedback("claxon")});
    PickUp("adjuster_ext", box, {.scene = {Delete("spr_attic_ext_zz_pandorabox_ext_tumbler")}});

    // The barrier answers with a word and a sound only.
    Use("neutralizer_ext", box,
        {.begin = {Delete("vid_pandorabox_ext_barrier"), Opaque("vid_pandorabox_ext_neutralizer")},
         .sound = UseSound("neutralizer_ext"),
         .action = {StopAmbience(BOX_AMBIENCE, CLOSE_UP_AMBIENCE_FADE), Video("vid_pandorabox_ext_neutralizer")},
         .end = {Input(SMALL_NOTE), Delete("vid_pandorabox_ext_neutralizer", "vid_attic_ext_magic_barrier")},
         .then = {Say("bbt_pandorabox_ext_use_neutralizer_ext_done")},
         .feedback = {Nothing()},
         .feedback_sound = Feedback("neutralizer")});

    BoxNote(box);
    PickUp("carvedlockpart_ext", box,
           {.bar = {Glow("chest_ext")}, .scene = {Delete("spr_attic_ext_zz_pandorabox_ext_lockpart")}});
  }

  // The note is read once: it grows out of the box, and its reading shows the carved lock part. It shrinks away at a
  // press, or at once as the box closes.
  void BoxNote(View& box) {
    const std::string event = "clk_pandorabox_note_ext";
    const Step read = Outcome(event, {},
                              {Takeable("spr_pandorabox_ext_carvedlockpart_ext"),
                               Delete("spr_attic_ext_zz_pandorabox_ext_note", SMALL_NOTE)});
    OnPress(
        SMALL_NOTE,
        {Once(event, {Locked({NoInput(SMALL_NOTE),
                              Meanwhile({Animate(BIG_NOTE, Pair::Position,
                                                 {{0, Curve::Linear, NOTE_FROM}, {NOTE_TIME, Curve::Linear, {0, 0}}})}),
                              Meanwhile({Animate(BIG_NOTE, Pair::Scale,
                                                 {{0, Curve::Linear, {0, 0}}, {NOTE_TIME, Curve::Linear, {1, 1}}})}),
                              Opaque(BIG_NOTE), Fade(SMALL_NOTE, 1, 0, NOTE_TIME)}),
                      Input(BIG_NOTE), read})});
    OnPress(BIG_NOTE,
            {Locked({NoInput(BIG_NOTE), Animate(BIG_NOTE, Pair::Scale,
                                                {{0, Curve::Linear, {1, 1}}, {NOTE_TIME, Curve::Linear, {0, 0}}})})});
    box.OnPreClose(
        {NoInput(BIG_NOTE), Set(BIG_NOTE, host::Property::ScaleX, 0), Set(BIG_NOTE, host::Property::ScaleY, 0)});
  }

  // The bed: a press on it loosens the lattice for the wrench, which shows the hook; a press on the doll shows a cap
  // for the scary figurine, which opens on the salt-cellar amulet. The girl's sign, once the wrench is used, opens
  // the cap over the slats, and their win the bed's cap over the pincers.
  void KidsBed() {
    View& bed = CloseUp("kidsbed_ext", {.emptied_by = {"get_pincers_ext"}});

    Click("bed_ext", bed,
          {.action = {Play("anm_kidsbed_ext_bed", "bed")},
           .end = {Input("obj_kidsbed_ext_use_wrench_lvl4_ext"), Opaque("spr_attic_ext_zz_kidsbed_ext_bed"),
                   Delete("anm_kidsbed_ext_bed")},
           .then = {Say("bbt_kidsbed_ext_clk_bed_ext")}});
    Use("wrench_lvl4_ext", bed,
        {.guard = Done("clk_bed_ext"),
         .spent = Done("use_wrench_lvl4_2_ext"),  // The shed's bolts take the wrench too.
         .begin = {Delete("anm_kidsbed_ext_lattice_hh"), Opaque("vid_kidsbed_ext_wrench")},
         .sound = UseSound("wrench_lvl4_ext"),
         .action = {Video("vid_kidsbed_ext_wrench"), Delete("vid_kidsbed_ext_wrench"),
                    Opaque("anm_kidsbed_ext_lattice"), Play("anm_kidsbed_ext_lattice", "lattice")},
         .end = {Takeable("spr_kidsbed_ext_hook_lvl4_ext"), Input("obj_kidsbed_ext_use_girlsign_ext"),
                 Delete("vid_kidsbed_ext_wrench", "anm_kidsbed_ext_lattice")},
         .then = {Say("bbt_kidsbed_ext_use_wrench_lvl4_ext_done")},
         .feedback = {Play("anm_kidsbed_ext_lattice_hh", "lattice_hh")},
         .feedback_sound = Feedback("wrench_lvl4_ext")});
    PickUp("hook_lvl4_ext", bed, {.bar = {Glow("stick_lvl4_ext")}});

    Click("scaryfigurine", bed,
          {.action = {Play("anm_kidsbed_ext_doll", "doll")},
           .end = {Input("obj_kidsbed_ext_use_scaryfigurine_ext"), Settle("anm_kidsbed_ext_doll"),
                   Delete("spr_attic_ext_zz_kidsbed_ext_doll")},
           .then = {Say("bbt_kidsbed_ext_clk_scaryfigurine")}});
    Use("scaryfigurine_ext", bed,
        {.guard = Done("clk_scaryfigurine"),
         .begin = {Delete("anm_kidsbed_ext_doll", "anm_kidsbed_ext_doll_cap"), Opaque("anm_kidsbed_ext_doll_cap_open"),
                   Show("spr_kidsbed_ext_saltcellaramulet_ext")},
         .sound = UseSound("scaryfigurine_ext"),
         .action = {Play("anm_kidsbed_ext_doll_cap_open", "doll_cap_open")},
         .end = {Takeable("spr_kidsbed_ext_saltcellaramulet_ext"), Settle("anm_kidsbed_ext_doll_cap_open"),
                 Opaque("spr_attic_ext_zz_kidsbed_ext_doll_1"), Delete("spr_attic_ext_zz_kidsbed_ext_patch")},
         .then = {Say("bbt_kidsbed_ext_use_scaryfigurine_ext_done")},
         .feedback = {Play("anm_kidsbed_ext_doll_cap", "doll_cap")},
         .feedback_sound = Feedback("scaryfigurine_ext")});
    PickUp("saltcellaramulet_ext", bed, {.scene = {Delete("spr_attic_ext_zz_kidsbed_ext_fork")}});

    const Step slats = Slats(bed);
    Use("girlsign_ext", bed,
        {.guard = Done("use_wrench_lvl4_ext"),
         .begin = {Delete("anm_kidsbed_ext_cap_hh"), Opaque("anm_kidsbed_ext_cap"),
                   Show("spr_kidsbed_ext_pincers_ext")},
         .sound = UseSound("girlsign_ext"),
         .action = {Play("anm_kidsbed_ext_cap", "cap")},
         .end = {Enable("gzz_kidsbed_ext_kidsbed_ext_2"), Settle("anm_kidsbed_ext_cap")},
         .then = {slats},
         .feedback = {Play("anm_kidsbed_ext_cap_hh", "cap_hh")},
         .feedback_sound = Feedback("girlsign")});
    PickUp("pincers_ext", bed);
  }

  // The slats' own close-up, over the bed. Answers with the step that opens it; the puzzle starts as it first opens.
  Step Slats(View& bed) {
    const std::string win = "win_kidsbed_ext_2";
    // It comes to rest off to the bed's right, with its close button on its top edge where the bed's own is, so that
    // of the two only one shows.
    View& lattice = CloseUp("kidsbed_ext_2",
                            {.inside = &bed, .look = {.to = host::Vec2{622, 363}, .button = host::Vec2{260, -278}}});
    // Its gate goes at the win, while the bed stays open on the pincers.
    const Step start =
        Embed("kidsbed_ext_2", lattice, MakeSlatsPuzzle,
              {.hint = "zz_kidsbed_ext_2",
               .end = {Takeable("spr_kidsbed_ext_pincers_ext"),
                       Delete("anm_kidsbed_ext_cap_open", "anm_kidsbed_ext_cap", "gzz_kidsbed_ext_kidsbed_ext_2")},
               .then = {Say("bbt_kidsbed_ext_2_solved")}});
    lattice.OnPreOpen({If(Done("use_girlsign_ext") && !Started(win), {start})});
    return [this] { cmn.gates.GotoZz("zz_kidsbed_ext_2"); };
  }

  // A screen over the writing on the wall: the adjuster tunes it in on the triangular item, and the pincers pull out
  // the lock knob. The wall speaks once, as it is first seen.
  void WritingOnWall() {
    View& wall = CloseUp("writingonwall_ext", {.look = UnderFrame(), .emptied_by = {"get_lockknob_ext"}});
    const Step speaks = [this] {
      WallVoice& voice = cmn.progress.Record("win_kidsbed_ext_2").State<WallVoice>();
      if (voice.play_voc != 0) return;
      voice.play_voc = 1;
      Run({Say("bbt_writingonwall_ext_anm"), Voice(WALL_VOICE)});
    };
    wall.OnPreOpen({Unless("use_adjuster_ext", StartAmbience(WALL_AMBIENCE, CLOSE_UP_AMBIENCE_FADE)), speaks});
    wall.OnPreClose({StopAmbience(WALL_AMBIENCE, CLOSE_UP_AMBIENCE_FADE), StopVoice(WALL_VOICE)});

    PickUp("ladle_ext", wall, {.scene = {Delete("spr_attic_ext_zz_writingonwall_ext_ladle")}});
    PickUp("stick_lvl4_ext", wall,
           {.opens = true,
            .bar = {If(!Done("get_hook_lvl4_ext"), {Glow("stick_lvl4_ext", false)})},
            .scene = {Delete("spr_attic_ext_zz_writingonwall_ext_stick_lvl4")}});

    Use("adjuster_ext", wall,
        {.sound = UseSound("adjuster_ext"),
         .action = {StopAmbience(WALL_AMBIENCE, CLOSE_UP_AMBIENCE_FADE), Opaque("anm_writingonwall_ext_adjuster"),
                    Play("anm_writingonwall_ext_adjuster", "adjuster"),
                    Hide("anm_writingonwall_ext_light", "anm_writingonwall_ext_back", "anm_writingonwall_ext_adjuster"),
                    Opaque("anm_writingonwall_ext_adjuster_tv"),
                    Play("anm_writingonwall_ext_adjuster_tv", "adjuster_tv")},
         .end = {Takeable("spr_writingonwall_ext_triangularitem_ext"), Settle("anm_writingonwall_ext_adjuster_tv"),
                 Opaque("spr_attic_ext_zz_writingonwall_ext_adjuster", "spr_attic_ext_zz_writingonwall_ext_glass",
                        "spr_attic_ext_zz_writingonwall_ext_glass1"),
                 Delete("anm_writingonwall_ext_xx_adjuster1", "anm_writingonwall_ext_adjuster",
                        "anm_writingonwall_ext_back", "anm_writingonwall_ext_light",
                        "anm_attic_ext_zz_writingonwall_ext_tv_on")},
         .then = {Say("bbt_writingonwall_ext_use_adjuster_ext_done")},
         .feedback = {Play("anm_writingonwall_ext_xx_adjuster1", "xx_adjuster1")},
         .feedback_sound = Feedback("adjuster_ext")});
    PickUp("triangularitem_ext", wall, {.scene = {Delete("spr_attic_ext_zz_writingonwall_ext_triangularitem")}});

    Use("pincers_ext", wall,
        {.sound = UseSound("pincers_ext"),
         .action = {Attach("anm_writingonwall_ext_tweezers", "obj_writingonwall_ext_up"),
                    Opaque("anm_writingonwall_ext_tweezers"), Play("anm_writingonwall_ext_tweezers", "tweezers")},
         .end = {Reveal("spr_writingonwall_ext_lockknob_ext"), Takeable("spr_writingonwall_ext_lockknob_ext"),
                 Delete("anm_writingonwall_ext_xx_tweezers", "anm_writingonwall_ext_tweezers")},
         .then = {Say("bbt_writingonwall_ext_use_pincers_ext_done")},
         .feedback = {Play("anm_writingonwall_ext_xx_tweezers", "xx_tweezers")},
         .feedback_sound = Feedback("pincers_ext")});
    PickUp("lockknob_ext", wall);
  }

  // Planks over a hole, and the neutralizer out of reach below them: the stick with the hook fishes it out, and the
  // pickaxe breaks the planks, which opens the way down to the backyard. The nail puller is no use on them.
  void Hole() {
    const View& hole = CloseUp("hole_lvl4_ext", {.emptied_by = {"use_pickaxe_ext"}});
    Use("stickwithhook_ext", hole,
        {.begin = {Delete("anm_hole_lvl4_ext_neutral_hh", "anm_hole_lvl4_ext_neutral_1_all"),
                   Opaque("anm_hole_lvl4_ext_stick_using")},
         .sound = UseSound("stickwithhook_ext"),
         .action = {Play("anm_hole_lvl4_ext_stick_using", "stick_using")},
         .end = {Reveal("spr_hole_lvl4_ext_neutralizer_ext"), Takeable("spr_hole_lvl4_ext_neutralizer_ext"),
                 Activate("anm_hole_lvl4_ext_neutral_2_all"), Delete("anm_hole_lvl4_ext_stick_using")},
         .then = {Say("bbt_hole_lvl4_ext_use_stickwithhook_ext_done")},
         .feedback = {PlayInstead({"anm_hole_lvl4_ext_neutral_1_all"}, "anm_hole_lvl4_ext_neutral_hh", "neutral_hh")},
         .feedback_sound = Feedback("stickwithhook")});
    PickUp("neutralizer_ext", hole);

    Use("pickaxe_ext", hole,
        {.wrong = {{.item = "inv_nailpuller_ext", .text = "bbt_hole_ext_use_nailpuller_ext_wrong"}},
         .begin = {Delete("anm_hole_lvl4_ext_plank_anm", "anm_hole_lvl4_ext_pickaxe_hh"),
                   Opaque("anm_hole_lvl4_ext_pickaxe_using")},
         .sound = UseSound("pickaxe_ext"),
         .action = {Play("anm_hole_lvl4_ext_pickaxe_using", "pickaxe_using")},
         .end = {OpenPassage("grm_attic_ext_backyard_ext"), Opaque("spr_attic_ext_zz_hole_lvl4_ext_broken_planks"),
                 Delete("spr_attic_ext_zz_hole_lvl4_ext_planks")},
         .then = {Say("bbt_hole_lvl4_ext_use_pickaxe_ext_done")},
         .feedback = {Play("anm_hole_lvl4_ext_pickaxe_hh", "pickaxe_hh")},
         .feedback_sound = Feedback("pickaxe")});
  }
};

}  // namespace

ModuleRow AtticRoom() { return {"rm_attic_ext", MakeModule<Attic>}; }

}  // namespace casebook::levelext
