// The terrible room: a monster's bed with a secret behind it, a heap of dreadful toys, a horse statue with six
// buttons and a clown behind glass.
#include <string>

#include "game/kit/room.h"
#include "game/levels/level2/modules.h"
#include "game/levels/level2/rm_terribleroom/horse_statue_puzzle.h"

namespace casebook::level2 {
namespace {

constexpr auto HORSE_FEEDBACK_TEXT = "bbt_horse_use_hintswithsymbols";

class TerribleRoom final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({});
    Collectible(6);
    Morph(15);
    Ambient({"obj_terribleroom_anim", "obj_terribleroom_anim_1", "anm_terribletoys_flag", "anm_terribletoys_add_light",
             "anm_terribletoys_airplane", "anm_horse_light", "anm_monsterbed_all", "anm_clown_add_light"});

    MonsterBed();
    TerribleToys();
    Horse();
    Clown();
  }

  // The bed's cloth is cut open with the shard; the wooden pattern opens its cap, the amulet gun its door.
  void MonsterBed() {
    const View& bed = CloseUp("monsterbed", {.emptied_by = {"get_tweezers", "use_amuletgun"}});
    Use("matches2", bed,
        {.item = "inv_sharpshard",
         .spent = Done("use_sharpshard", "use_sharpshard2"),
         .begin = {Delete("anm_monsterbed_hh_1"), Opaque("anm_monsterbed_cut")},
         .action = {Play("anm_monsterbed_cut", "cut")},
         .end = {Input("obj_monsterbed_use_amuletgun", "obj_monsterbed_use_woodenpattern"),
                 Delete("anm_monsterbed_cut", "spr_terribleroom_zz_mosterbed_patch1")},
         .then = {Say("bbt_monsterbed_use_matches2_done")},
         .feedback = {Play("anm_monsterbed_hh_1", "hh_1")}});
    Use("woodenpattern", bed,
        {.guard = Done("use_matches2"),
         .begin = {Delete("anm_monsterbed_hh_2", "obj_monsterbed_cap"), Opaque("anm_monsterbed_open_1")},
         .action = {Play("anm_monsterbed_open_1", "open_1")},
         .end = {Takeable("spr_monsterbed_tweezers"), Opaque("spr_monsterbed_tweezers"), ToEnd("anm_monsterbed_open_1"),
                 Opaque("spr_terribleroom_zz_mosterbed_cap2", "spr_terribleroom_zz_mosterbed_nippers"),
                 Delete("spr_terribleroom_zz_mosterbed_cap1")},
         .then = {Say("bbt_monsterbed_use_woodenpattern_done")},
         .feedback = {Play("anm_monsterbed_hh_2", "hh_2")},
         .feedback_area = "obj_monsterbed_cap"});
    PickUp("tweezers", bed, {.scene = {Delete("spr_terribleroom_zz_mosterbed_nippers")}});
    Use("amuletgun", bed,
        {.guard = Done("use_matches2"),
         .begin = {Delete("anm_monsterbed_hh_3", "obj_monsterbed_door"), Opaque("anm_monsterbed_open_2")},
         .action = {Play("anm_monsterbed_open_2", "open_2")},
         .end = {Reveal("gho_terribleroom_behindmonsterbed"), ToEnd("anm_monsterbed_open_2"),
                 Opaque("spr_terribleroom_zz_mosterbed_door2"), Delete("spr_terribleroom_zz_mosterbed_door")},
         .then = {Say("bbt_monsterbed_open")},
         .feedback = {Play("anm_monsterbed_hh_3", "hh_3")},
         .feedback_area = "obj_monsterbed_door"});
  }

  // Seven toys to find in turn give the box pommel; then the doll's head comes off and the toy car's bonnet opens.
  void TerribleToys() {
    View& toys = CloseUp("terribletoys", {.emptied_by = {"get_sharpshard", "get_metallicfragment"}});
    PickUp("boxpommel", toys, {.from = "spr_terribletoys_win"});
    Search(toys, {.tasks = {{"obect_1"}, {"obect_2"}, {"obect_3"}, {"obect_4"}, {"obect_5"}, {"obect_6"}, {"obect_7"}},
                  .icon_prefix = "assets/levels/level2/rm_terribleroom/zz_terribletoys/taskpanel/icon_",
                  .panel_out = 435,
                  .panel_in = 260,
                  .reward = "get_boxpommel",
                  .end = {Reveal("obj_terribletoys_clk_dollhead", "obj_terribletoys_use_headlight"),
                          Opaque("obj_terribletoys_clk_dollhead", "obj_terribletoys_use_headlight"),
                          Delete("spr_terribleroom_zz_terribletoys_obect")}});

    Click("dollhead", toys,
          {.action = {Play("anm_terribletoys_doll", "doll")},
           .end = {Input("obj_terribletoys_use_dollhead"),
                   Delete("anm_terribletoys_doll", "spr_terribleroom_zz_terribletoys_doll")}});
    Use("dollhead", toys,
        {.guard = Done("clk_dollhead"),
         .begin = {Delete("anm_terribletoys_cap_hh"), Opaque("anm_terribletoys_cap_open")},
         .action = {Play("anm_terribletoys_cap_open", "cap_open")},
         .end = {Takeable("spr_terribletoys_sharpshard"), Opaque("spr_terribletoys_sharpshard"),
                 ToEnd("anm_terribletoys_cap_open"),
                 Opaque("spr_terribleroom_zz_terribletoys_doll_1", "spr_terribleroom_zz_terribletoys_splinter"),
                 Delete("spr_terribleroom_zz_terribletoys_doll_cap")},
         .then = {Say("bbt_terribletoys_use_dollhead_done")},
         .feedback = {Play("anm_terribletoys_cap_hh", "cap_hh")}});
    PickUp("sharpshard", toys, {.scene = {Delete("spr_terribleroom_zz_terribletoys_splinter")}});

    Use("headlight", toys,
        {.begin = {Delete("anm_terribletoys_car_hh"), Opaque("anm_terribletoys_car_open")},
         .action = {Play("anm_terribletoys_car_open", "car_open")},
         .end = {Takeable("spr_terribletoys_metallicfragment"),
                 Opaque("spr_terribletoys_metallicfragment", "spr_terribletoys_headlight"),
                 ToEnd("anm_terribletoys_car_open"), Opaque("spr_terribleroom_zz_terribletoys_hood_1"),
                 Delete("spr_terribleroom_zz_terribletoys_hood")},
         .then = {Say("bbt_terribletoys_use_headlight_done")},
         .feedback = {Play("anm_terribletoys_car_hh", "car_hh")}});
    PickUp("metallicfragment", toys, {.scene = {Delete("spr_terribleroom_zz_terribletoys_obect_1")}});
  }

  // The matches and the hotel logo's wing lie at the statue's feet; the card of symbols tells the order of its buttons,
  // and the box they open holds the doll's head. The chess piece on the board leads into the horses' game.
  void Horse() {
    View& horse = CloseUp("horse", {.emptied_by = {"get_dollhead", "use_chesspiece"}});
    PickUp("matchesreal", horse,
           {.scene = {Delete("spr_terribleroom_zz_horse_matches"),
                      If(Done("get_hotellogopart1"), {Input("obj_horse_use_hintswithsymbols")})}});
    PickUp("hotellogopart1", horse,
           {.scene = {Delete("spr_terribleroom_zz_horse_hotellogopart1"),
                      If(Done("get_matchesreal"), {Input("obj_horse_use_hintswithsymbols")})}});

    const Step statue =
        Embed("horsestatue", horse, MakeHorseStatuePuzzle,
              {.hint = "obj_horse_hint",
               .style = {.buttons = false, .counts_win = false},
               .end = {NoInput("anm_horse_hh_horse_box", "obj_horse_zones"), Transparent("anm_horse_hh_horse_box"),
                       Settle("anm_horse_win_horse_box"), Takeable("spr_horse_dollhead"), Opaque("spr_horse_dollhead"),
                       Opaque("spr_terribleroom_zz_horse_box_open"), Delete("spr_terribleroom_zz_horse_box_closed")}});
    Use("hintswithsymbols", horse,
        {.guard = Done("get_matchesreal", "get_hotellogopart1"),
         .begin = {NoInput("obj_horse_zones_hh"), Opaque("anm_horse_use_code")},
         .action = {Play("anm_horse_use_code", "use_code")},
         .end = {ToEnd("anm_horse_use_code"), Input("obj_horse_zones"), Opaque("spr_terribleroom_zz_horse_code")},
         .then = {statue},
         .feedback = {Nothing()},
         .feedback_sound = "level2/sfx/aud_hh_use_brown_horse"});
    // A statue whose symbols were laid before its record knew of them is played from where it stands.
    horse.OnPreOpen({If(Done("use_hintswithsymbols") && !Started("win_horsestatue"), {statue})});
    // Until the card of symbols lies on it, a button only answers, as the place of that use does.
    for (int button = 1; button <= 6; ++button)
      OnPress("obj_horse_zone_hh_" + std::to_string(button), {Untried(button)}, CURSOR_USE);
    PickUp("dollhead", horse, {.scene = {Delete("spr_terribleroom_zz_horse_dollhead")}});

    Use("chesspiece", horse,
        {.begin = {Delete("anm_horse_hh_board"), Opaque("anm_horse_use_horse_board")},
         .action = {Play("anm_horse_use_horse_board", "use_horse_board")},
         .end = {Reveal("gmg_terribleroom_horses"), ToEnd("anm_horse_use_horse_board")},
         .then = {Goto("mg_horses")},
         .feedback = {Play("anm_horse_hh_board", "hh_board")}});
  }

  // A button pressed before the symbols are known goes down and comes up again under the red lamp.
  static Step Untried(int button) {
    const std::string down = "hh_button_" + std::to_string(button);
    const std::string up = down + "_end";
    return Sequence({Say(HORSE_FEEDBACK_TEXT),
                     Locked({Sound("level2/sfx/aud_hh_use_hintswithsymbols"), Play("anm_horse_" + down, down),
                             Swap("anm_horse_" + down, "anm_horse_" + up), Rewind("anm_horse_" + up),
                             Start("anm_horse_hh_light_red", "hh_light_red"), Play("anm_horse_" + up, up),
                             Swap("anm_horse_" + up, "anm_horse_" + down), Rewind("anm_horse_" + down)})});
  }

  // Behind the clown's glass: the card of symbols, the gunpowder and a piece of the picture.
  void Clown() {
    const View& clown =
        CloseUp("clown", {.emptied_by = {"get_hintswithsymbols", "get_gunpowder", "get_collect2_item_10"}});
    Use("clownhammer", clown,
        {.begin = {Delete("anm_clown_glass_hh"), Opaque("anm_clown_glass")},
         .action = {Play("anm_clown_glass", "glass")},
         .end = {Input("spr_clown_collect2_item_10"), Takeable("spr_clown_hintswithsymbols", "spr_clown_gunpowder"),
                 ToEnd("anm_clown_glass"), Opaque("spr_terribleroom_zz_clown_broken_glass"),
                 Delete("obj_clown_glasses", "spr_terribleroom_zz_clown_shard")},
         .then = {Say("bbt_clown_use_clownhammer_done")},
         .feedback = {Play("anm_clown_glass_hh", "glass_hh")}});
    PuzzlePiece(10, clown);
    PickUp("hintswithsymbols", clown, {.scene = {Delete("spr_terribleroom_zz_clown_code")}});
    PickUp("gunpowder", clown, {.bar = {Glow("dynamitestick")}, .scene = {Delete("spr_terribleroom_zz_clown_powder")}});
  }
};

}  // namespace

ModuleRow TerribleRoomRoom() { return {"rm_terribleroom", MakeModule<TerribleRoom>}; }

}  // namespace casebook::level2
