// The backyard under the moon, the last room of the bonus chapter: Christine takes shape over the lawn, the ghost at
// the skull hands over the brittle amulet, the wrench and the lock knob open the shed on the scary junk, whose seeds
// feed a bird that shakes the crystal out of the terrace's creepers; the talisman then starts the final fight.
#include "game/kit/room.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

// "levelext/sfx/aud_use_<item>_backyard_ext".
std::string UseSound(const std::string& item) { return "levelext/sfx/aud_use_" + item + "_backyard_ext"; }

constexpr double BIRD_FALL_DELAY = 3.5;

class Backyard final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    Ambience({"levelext/env/aud_backyard_env"}, 0.2);
    Ambient({"anm_backyard_ext_cloud", "anm_backyard_ext_crows", "anm_backyard_ext_forest",
             "anm_backyard_ext_second_plan", "anm_backyard_ext_poor_james", "anm_backyard_ext_chris_static",
             "anm_backyard_ext_first_plan", "anm_backyard_ext_light_moon", "anm_backyard_ext_zz_terrace",
             "anm_backyard_ext_bird_static", "anm_backyard_ext_light_zz", "anm_backyard_ext_bird", "anm_shed_ext_wall",
             "anm_shed_ext_foreground", "anm_terrace_ext_all", "anm_terrace_ext_add", "anm_terrace_ext_bird_all"});
    FirstVisit({Say("bbt_backyard_ext_opn")});
    Morph(28);

    Christine();
    Shed();
    Terrace();
    Lawn();
  }

  // A press on the lawn, and Christine takes shape; the skull then calls, and the ghost leaves the brittle amulet.
  void Christine() {
    CutScene("backyard_ext_anm_1", here,
             {.area = "obj_backyard_ext_see_backyard_ext_anm_1",
              // The mist is what she is made of: it goes as she takes shape, rather than hanging in front of her.
              .action = {Transparent("obj_backyard_ext_see_backyard_ext_anm_1"), Say("bbt_backyard_ext_anm"),
                         Voice("levelext/voc/aud_christina_2_4lvl_voc"),
                         Opaque("anm_backyard_ext_chris_appearance", "anm_backyard_ext_chris_appearance_1"),
                         Start("anm_backyard_ext_chris_appearance", "chris_appearance"),
                         Play("anm_backyard_ext_chris_appearance_1", "chris_appearance_1")},
              .bar = {OfferSkullTalk()},
              .end = {Delete("anm_backyard_ext_chris_appearance_1", "anm_backyard_ext_chris_appearance"),
                      Enable("obj_backyard_ext_clk_rizuzad_2"), Restore("anm_backyard_ext_chris_static")},
              .then = {Say("bbt_backyard_ext_see_anm_1"), Voice("levelext/voc/aud_zzada_3_4lvl_voc"), ShowSkull()}});

    const Step amulet =
        PickUp("brittleamulet_ext", here,
               {.opens = true, .bar = {If(!Done("get_luminantliquid_ext"), {Glow("brittleamulet_ext", false)})}});
    Dialogue("rizuzad_2", {.phrases = 2,
                           .by_skull = true,
                           .lip_sync = true,
                           .at_phrase = {{2,
                                          {Sound("level2/sfx/aud_see_ghost_act"),
                                           Gesture("anm_backyard_ext_arm_static_down", "anm_backyard_ext_arm_up",
                                                   "arm_up", {"anm_backyard_ext_arm_static_up"})}}},
                           .end = {Takeable("spr_backyard_ext_brittleamulet_ext"), Enable("obj_backyard_ext_gates")},
                           .then = {amulet}});
    // The gates that the ghost has opened only say so: the way out is no use while James is tied.
    OnPress("obj_backyard_ext_clk_gates", {Say("bbt_backyard_ext_clk_gates")});
  }

  // The shed's door: the wrench takes off its bolts, the lock knob turns its lock, and the door then leads into the
  // scary junk inside.
  void Shed() {
    const View& shed = CloseUp("shed_ext", {.emptied_by = {"use_lockknob_ext"}});
    PickUp("girlsign2_ext", shed, {.scene = {Delete("spr_backyard_ext_zz_shed_ext_badge")}});

    Use("wrench_lvl4_2_ext", shed,
        {.item = "inv_wrench_lvl4_ext",
         .spent = Done("use_wrench_lvl4_ext"),  // The kids' bed takes the wrench too.
         .begin = {Delete("anm_shed_ext_hhbolts"), Opaque("vid_shed_ext_wrench")},
         .sound = UseSound("wrench_lvl4_2_ext"),
         .action = {Video("vid_shed_ext_wrench")},
         .end = {Delete("vid_shed_ext_wrench", "anm_shed_ext_doorclosed"), Opaque("anm_shed_ext_opendoor"),
                 Input("obj_shed_ext_use_lockknob_ext")},
         .then = {Say("bbt_shed_ext_wrench_lvl4_2_ext_done")},
         .feedback = {Play("anm_shed_ext_hhbolts", "hhbolts")},
         .feedback_sound = "levelext/sfx/aud_hh_use_wrench2"});

    Use("lockknob_ext", shed,
        {.guard = Done("use_wrench_lvl4_2_ext"),
         .sound = UseSound("lockknob_ext"),
         .action = {Play("anm_shed_ext_opendoor", "opendoor")},
         .end = {Opaque("spr_shed_ext_door_lock_lever"), Enable("gho_backyard_ext_scaryshed_ext"),
                 Opaque("spr_backyard_ext_zz_shed_ext_door_open"), Delete("spr_shed_ext_door_lock_close")},
         .then = {Say("bbt_shed_ext_lockknob_ext_done")},
         .feedback = {Play("anm_shed_ext_hhturntables", "hhturntables")},
         .feedback_sound = "levelext/sfx/aud_hh_use_lockknob"});
  }

  // The terrace under its creepers: a bubble shows the crow's nest where the bird is set, which brings the leaves and
  // the crystal down. The terrace is empty once the crystal and the puzzle piece are taken.
  void Terrace() {
    View& terrace =
        CloseUp("terrace_ext", {.look = UnderFrame(), .emptied_by = {"get_crystal_ext", "get_collect2_item_19"}});
    const Step fold = Inset(terrace, {.folded = {100, -300}, .open = {-310, -145}, .until = "use_bird_lvl4_ext"});
    PickUp("girlsign3_ext", terrace, {.scene = {Delete("spr_backyard_ext_zz_terrace_ext_am1")}});
    PuzzlePiece(19, terrace);

    Use("bird_lvl4_ext", terrace,
        {.sound = UseSound("bird_lvl4_ext"),
         .action = {Hide("anm_terrace_ext_leave1"), Show("anm_terrace_ext_leave2"), Resume("anm_terrace_ext_leave2"),
                    Meanwhile({Opaque("anm_terrace_ext_bird2"), Play("anm_terrace_ext_bird2", "bird2"),
                               Hide("anm_terrace_ext_bird2"), Show("anm_terrace_ext_bird_all"),
                               Restore("anm_terrace_ext_bird_all")}),
                    Wait(BIRD_FALL_DELAY), Opaque("anm_terrace_ext_fall"), Play("anm_terrace_ext_fall", "fall"), fold},
         // The fallen leaves and the bird in the nest, also after a load.
         .end = {Takeable("spr_terrace_ext_crystal_ext"), Opaque("spr_terrace_ext_crystal_ext"),
                 Rewind("anm_terrace_ext_add"), Transparent("anm_terrace_ext_add"),
                 Opaque("spr_backyard_ext_zz_terrace_ext_am2"), Show("anm_terrace_ext_bird_all"),
                 Restore("anm_terrace_ext_bird_all"),
                 Delete("anm_terrace_ext_fall", "obj_terrace_ext_zz", "anm_terrace_ext_leave1",
                        "anm_terrace_ext_leave2", "anm_terrace_ext_bird2")},
         .then = {Say("bbt_terrace_ext_bird_lvl4_ext_done")}});
    // The nest in its bubble says what it waits for.
    OnPress("obj_terrace_ext_use_bird_lvl4_ext", {Say("bbt_terrace_ext_use_bird_lvl4_ext")});
    PickUp("crystal_ext", terrace,
           {.bar = {Glow("brittleamulet_ext")},
            .scene = {Delete("anm_terrace_ext_add", "spr_backyard_ext_zz_terrace_ext_am2")}});
  }

  // The bird on the fence takes the seeds and comes down to be caught; the talisman, held up to Christine, starts the
  // final fight, whose gate then stays.
  void Lawn() {
    Use("seeds_ext", here,
        {.begin = {Delete("anm_backyard_ext_hh_bird", "anm_backyard_ext_bird"), Opaque("anm_backyard_ext_use_seeds")},
         .sound = UseSound("seeds_ext"),
         .action = {Play("anm_backyard_ext_use_seeds", "use_seeds")},
         .end = {Takeable("spr_backyard_ext_bird_lvl4_ext"), Restore("anm_backyard_ext_bird_static"),
                 Show("anm_backyard_ext_seeds_lastframe"), Delete("anm_backyard_ext_use_seeds")},
         .then = {Say("bbt_backyard_ext_seeds_ext_done")},
         .feedback = {PlayInstead({"anm_backyard_ext_bird"}, "anm_backyard_ext_hh_bird", "hh_bird")},
         .feedback_sound = "levelext/sfx/aud_hh_use_seeds_ext"});
    // The bird that sat still on the seeds goes with it.
    PickUp("bird_lvl4_ext", here, {.scene = {Delete("anm_backyard_ext_bird_static")}});
    OnPress("anm_backyard_ext_seeds_lastframe", {Say("bbt_backyard_ext_clk_husks")});

    Use("talisman_ext", here,
        {.sound = UseSound("talisman_ext"),
         .end = {Enable("gmg_backyard_ext_bossfight_lvl4_ext")},
         .then = {Goto("mg_bossfight_lvl4_ext")},
         .feedback = {PlayInstead({"anm_backyard_ext_chris_static"}, "anm_backyard_ext_chris_hh", "chris_hh")},
         .feedback_sound = "levelext/sfx/aud_hh_use_talisman_ext"});
  }
};

}  // namespace

ModuleRow BackyardRoom() { return {"rm_backyard_ext", MakeModule<Backyard>}; }

}  // namespace casebook::levelext
