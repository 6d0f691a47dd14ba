// The greenhouse behind the hut's cabinet. A latched window hides a bracelet, a stone gardener keeps a herbicide and a
// black swan in her fists, a thorny hothouse guards a key, and the lamp lights the pipe workshop whose acid opens the
// door in the statue's plinth.
#include "game/kit/room.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr double ACID_TIME = 1.2;  // The acid's own video.

class Greenhouse final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_greenhouse_opn")});
    Morph(10);
    Collectible(5);
    Ambient({"obj_greenhouse_anim", "obj_greenhouse_anim_1", "anm_greenhouse_sky"});

    SmallWindow();
    Hothouse();
    Statue();
  }

  void SmallWindow() {
    const View& window = CloseUp("smallwindow", {.look = Frameless({830, 306}, {512, 384}, {182, -167}),
                                                 .emptied_by = {"get_decorativebracelet"}});
    Ambient({"anm_smallwindow_all", "anm_smallwindow_add_all"});

    Use("latch", window,
        {.begin = {Delete("anm_smallwindow_hh_window"), Opaque("anm_smallwindow_grip_using", "anm_smallwindow_grip")},
         .action = {Play("anm_smallwindow_grip", "grip"), Play("anm_smallwindow_grip_using", "grip_using")},
         .end = {Takeable("spr_smallwindow_decorativebracelet"),
                 ToEnd("anm_smallwindow_grip_using", "anm_smallwindow_grip"),
                 Opaque("spr_greenhouse_zz_smallwindow_window2"), Delete("spr_greenhouse_zz_smallwindow_window")},
         .then = {Say("bbt_smallwindow_use_latch_done")},
         .feedback = {Play("anm_smallwindow_hh_window", "hh_window")}});
    PickUp("decorativebracelet", window);
  }

  // The lamp lights the hothouse, and the way into its pipe workshop opens at once.
  void Hothouse() {
    const View& hothouse = CloseUp("hothouse", {.emptied_by = {"use_lamp"}});
    Ambient({"obj_greenhouse_zz_hothouse", "anm_hothouse_all", "anm_hothouse_key_all", "anm_hothouse_light"});

    Use("herbicide", hothouse,
        {.begin = {Delete("anm_hothouse_herbicide_hh"), Opaque("vid_hothouse_herbicide")},
         .action = {Video("vid_hothouse_herbicide")},
         .end = {Takeable("spr_hothouse_keywithtrinket"),
                 Delete("vid_hothouse_herbicide", "spr_greenhouse_zz_hothouse_thorns")},
         .then = {Say("bbt_hothouse_use_herbicide_done")},
         .feedback = {Play("anm_hothouse_herbicide_hh", "herbicide_hh")}});
    PickUp("keywithtrinket", hothouse,
           {.scene = {Delete("anm_hothouse_key_all", "spr_greenhouse_zz_hothouse_key_with_trincket")}});

    Use("lamp", hothouse,
        {.begin = {Delete("anm_hothouse_lamp_hh"), Opaque("anm_hothouse_lamp_use")},
         .action = {Play("anm_hothouse_lamp_use", "lamp_use")},
         .end = {Reveal("gmg_greenhouse_insidehothouse"), ToEnd("anm_hothouse_lamp_use"),
                 Restore("anm_greenhouse_zz_hothouse_light"), Opaque("spr_greenhouse_zz_hothouse_lamp"),
                 Delete("anm_greenhouse_zz_hothouse_dark")},
         .then = {Goto("mg_insidehothouse")},
         .feedback = {Nothing()}});
    // Once its acid is taken, the lit hothouse has nothing more to give, and a press on it says so.
    On("get_acid", {IfDone("get_acid", Input("obj_greenhouse_clk_hothouse"))});
    OnPress("obj_greenhouse_clk_hothouse", {Reaction({.text = "bbt_greenhouse_hothouse_done"})});
  }

  // The statue's hands open for the vaseline and the bracelet; the acid eats the lock of the door in its plinth, which
  // stands out in a bubble until the knob behind it is taken.
  void Statue() {
    View& statue = CloseUp(
        "statue_lvl2", {.look = UnderFrame(host::Vec2{282, 296}, host::Vec2{412, 360}), .emptied_by = {"get_knob"}});
    Ambient({"anm_greenhouse_zz_statue_lvl2_grass", "anm_statue_lvl2_zz_back", "anm_statue_lvl2_fon",
             "anm_statue_lvl2_add", "anm_statue_lvl2_zz_add"});
    const Step fold_door = Inset(statue, {.folded = {-180, 90}, .open = {0, 120}, .until = "get_knob"});

    Use("vaseline", statue,
        {.begin = {Delete("anm_statue_lvl2_hh_lefthand"),
                   Opaque("anm_statue_lvl2_openlefthand", "spr_statue_lvl2_left_palm")},
         .action = {Play("anm_statue_lvl2_openlefthand", "openlefthand")},
         .end = {Takeable("spr_statue_lvl2_herbicide"), ToEnd("anm_statue_lvl2_openlefthand"),
                 Opaque("spr_statue_lvl2_left_palm", "spr_greenhouse_zz_statue_lvl2_right_palm"),
                 Delete("spr_greenhouse_zz_statue_lvl2_right_fist")},
         .then = {Say("bbt_statue_lvl2_use_vaseline_done")},
         .feedback = {Play("anm_statue_lvl2_hh_lefthand", "hh_lefthand")}});
    PickUp("herbicide", statue, {.scene = {Delete("spr_greenhouse_zz_statue_lvl2_herbicide")}});

    Use("decorativebracelet", statue,
        {.begin = {Delete("anm_statue_lvl2_hh_righthand"),
                   Opaque("spr_statue_lvl2_bracelet_on", "spr_statue_lvl2_right_palm")},
         .action = {Play("anm_statue_lvl2_openrighthand", "openrighthand")},
         .end = {Takeable("spr_statue_lvl2_blackswan2"), ToEnd("anm_statue_lvl2_openrighthand"),
                 Opaque("spr_statue_lvl2_bracelet_on", "spr_statue_lvl2_right_palm",
                        "spr_greenhouse_zz_statue_lvl2_left_palm"),
                 Delete("spr_greenhouse_zz_statue_lvl2_left_fist")},
         .then = {Say("bbt_statue_lvl2_use_decorativebracelet_done")},
         .feedback = {Play("anm_statue_lvl2_hh_righthand", "hh_righthand")}});
    PickUp("blackswan2", statue, {.scene = {Delete("spr_greenhouse_zz_statue_lvl2_swans")}});

    Use("acid", statue,
        {.begin = {Delete("anm_statue_lvl2_zz_hh_door"), Opaque("vid_statue_lvl2_acid")},
         // The acid eats the padlock away as it works, so that the door swings open with nothing over it.
         .action = {Meanwhile({Fade("anm_statue_lvl2_zz_back_lock", 1, 0, ACID_TIME)}), Video("vid_statue_lvl2_acid"),
                    Delete("vid_statue_lvl2_acid"), Play("anm_statue_lvl2_zz_open_door", "open_door")},
         .end = {Takeable("spr_statue_lvl2_knob"), ToEnd("anm_statue_lvl2_zz_open_door"),
                 Opaque("spr_greenhouse_zz_statue_lvl2_cap_2"),
                 Delete("anm_statue_lvl2_zz_back_lock", "anm_statue_lvl2_zz_hh_door", "vid_statue_lvl2_acid",
                        "spr_greenhouse_zz_statue_lvl2_cap_1")},
         .then = {Say("bbt_statue_lvl2_use_acid_done")},
         .feedback = {Play("anm_statue_lvl2_zz_hh_door", "hh_door")}});
    PickUp("knob", statue, {.scene = {Delete("spr_greenhouse_zz_statue_lvl2_vertushok")}, .then = {fold_door}});
  }
};

}  // namespace

ModuleRow GreenhouseRoom() { return {"rm_greenhouse", MakeModule<Greenhouse>}; }

}  // namespace casebook::level2
