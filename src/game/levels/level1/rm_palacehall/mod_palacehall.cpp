// The palace hall, where the story begins. The door of the royal chambers is barred from within.
#include <algorithm>
#include <array>

#include "game/framework/saved_state.h"
#include "game/kit/room.h"
#include "game/levels/level1/modules.h"
#include "game/levels/level1/rm_palacehall/table_puzzle.h"
#include "game/rules/gates.h"
#include "game/rules/items.h"

namespace casebook::level1 {
namespace {

// What the player may bring to the fireplace: what is used there, and what is tried there.
constexpr std::array FIREPLACE_ITEMS{"inv_cipherworkpiece", "inv_strangepaper", "inv_guardsmanfigurine",
                                     "inv_fiddlestick", "inv_tongs"};

Step PointOutCollectible() {
  return If(CollectorsEdition() && Done("get_tongs") && Exists("obj_palacehall_collect"), {Tutorial(19)});
}

class PalaceHall final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    Intro("intro_1", {.video = "vid_palacehall_intro",
                      .task = "lvl1_1_after_intro",
                      .then = {Say("bbt_palacehall_after_see_intro_1")}});
    FirstVisit({}, {UnlockAgents(BROWN), BecomeAgent(BROWN), Give("inv_device")});
    Morph(1);
    Collectible(1);
    Ambient({"obj_palacehall_anim", "anm_palacehall_dust", "vid_palacehall_zz_fireplace_fireplace"});

    TutorialReminders();
    ChambersDoor();
    RoyalPortrait();
    Fireplace();
    Table();
  }

  // Of several pages, the last stays on screen. The first question is asked at the end of the door's scene, which is
  // kept as seen at once, while the question counts only once answered: a game closed before the answer asks it again
  // here, or the pages that wait for that answer would never come.
  void TutorialReminders() {
    const Condition has_hints([](Hub& hub) { return hub.ox_global.IsOn(Help::Hint); });
    here.OnOpen({If(!Started("see_tutorial") && Done("see_palacehall_1"), {Tutorial(1)}),
                 If(Started("see_tutorial"), {Unless("get_strangepaper", Tutorial(2)),
                                              If(Done("get_strangepaper") && !Done("clk_strangepaper"), {Tutorial(10)}),
                                              If(Done("get_strangepaper") && has_hints, {Tutorial(4)}),
                                              If(Done("win_table") && !Done("win_hermajestydesk"), {Tutorial(6)}),
                                              IfDone("win_hermajestydesk", Tutorial(7)), PointOutCollectible()})});
  }

  void ChambersDoor() {
    CutScene("palacehall_1", here,
             {.area = "obj_palacehall_clk_anim_1",
              .action = {ZoomIn(1.5, {-129, -85},
                                {Play("anm_palacehall_zz_chambersdoor_james_closes_door", "james_closes_door")})},
              .end = {ToEnd("anm_palacehall_zz_chambersdoor_james_closes_door"),
                      Opaque("anm_palacehall_zz_chambersdoor_door_closed")},
              .then = {Tutorial(1), Say("bbt_palacehall_after_see_palacehall_1")}});

    const View& door = CloseUp("chambersdoor", {.emptied_by = {"use_tongs"}});
    Ambient({"anm_chambersdoor_add_light", "anm_chambersdoor_dust"});

    PickUp("guardsmanfigurine1", door,
           {.scene = {Delete("spr_chambersdoor_heandle", "spr_palacehall_zz_chambersdoor_guardsman2")}});

    Use("royalcrest", door,
        {.action = {SwapAndPlay("anm_chambersdoor_cap_hh", "anm_chambersdoor_cap_open", "cap_open")},
         .end = {Takeable("spr_chambersdoor_guardsmanfigurine2"), ToEnd("anm_chambersdoor_cap_open"),
                 Opaque("spr_palacehall_zz_chambersdoor_dooropen_guard"), Delete("anm_chambersdoor_cap_hh")},
         .then = {Say("bbt_chambersdoor_after_use_royalcrest")},
         .feedback = {Play("anm_chambersdoor_cap_hh", "cap_hh")}});
    PickUp("guardsmanfigurine2", door, {.scene = {Opaque("spr_palacehall_zz_chambersdoor_dooropen")}});

    Use("tongs", door,
        {.guard = Done("get_guardsmanfigurine1"),
         .action = {Video("vid_chambersdoor_use_oil"),
                    SwapAndPlay("anm_chambersdoor_door_hh_1", "anm_chambersdoor_door_open", "door_open")},
         .end = {Delete("anm_chambersdoor_door_hh_1", "anm_palacehall_zz_chambersdoor_door_closed",
                        "vid_chambersdoor_use_oil"),
                 Settle("anm_chambersdoor_door_open"), Opaque("anm_palacehall_zz_chambersdoor_door_open"),
                 OpenPassage("grm_palacehall_chambers")},
         .then = {Say("bbt_chambersdoor_after_use_tongs")},
         .feedback = {IfDone("get_guardsmanfigurine1", Play("anm_chambersdoor_door_hh_1", "door_hh_1"))}});
  }

  void RoyalPortrait() {
    // Not the key alone: the lion head could still lie here, and the story needs it.
    View& portrait = CloseUp("royalportrait", {.emptied_by = {"get_key", "get_mosaicpart3", "get_lionhead1"}});
    portrait.OnOpen({Unless("get_strangepaper", Tutorial(3))});
    Ambient({"anm_royalportrait_dust", "anm_royalportrait_add"});

    PickUp("strangepaper", portrait,
           {.scene = {Delete("spr_royalportrait_shadow_paper", "spr_royalportrait_patch_two",
                             "spr_palacehall_zz_royalportrait_paper"),
                      Enable("obj_royalportrait_clk_picture")},
            .then = {Tutorial(10)}});
    Click("picture", portrait,
          {.action = {Play("anm_royalportrait_picture", "picture")},
           .end = {Delete("anm_royalportrait_picture", "spr_palacehall_zz_royalportrait_portrait"),
                   Enable("obj_royalportrait_clk_spider"), Opaque("spr_palacehall_zz_royalportrait_portrait_2")}});
    Click("spider", portrait,
          {.action = {SwapAndPlay("anm_royalportrait_spider_stitics", "anm_royalportrait_brush_application",
                                  "brush_application")},
           // The web in the room goes with the spider.
           .end = {Delete("anm_royalportrait_spider_stitics", "anm_royalportrait_brush_application",
                          "spr_palacehall_zz_royalportrait_portrait_2"),
                   Enable("obj_royalportrait_use_sharpcomb", "obj_royalportrait_use_paintbrush")},
           .then = {Say("bbt_royalportrait_after_clk_spider")}});

    Use("paintbrush", portrait,
        {.guard = Done("clk_spider"),
         // The spider sits where the brush is wanted: a drop on it says what to do first.
         .refused = {Say("bbt_royalportrait_use_paintbrush_spider")},
         .refused_at = "obj_royalportrait_clk_spider",
         .action = {Play("anm_royalportrait_knife", "knife")},
         .end = {Takeable("spr_royalportrait_mosaicpart3", "spr_royalportrait_lionhead1"),
                 Delete("anm_royalportrait_knife", "spr_palacehall_zz_royalportrait_carton")},
         .then = {Say("bbt_royalportrait_after_use_paintbrush")},
         .feedback = {Play("anm_royalportrait_knife_hh", "hh")}});
    PickUp("mosaicpart3", portrait, {.scene = {Delete("spr_palacehall_zz_royalportrait_mosaic")}});
    PickUp("lionhead1", portrait, {.scene = {Delete("spr_palacehall_zz_royalportrait_lion")}});

    const Step key = PickUp("key", portrait, {.scene = {Delete("spr_palacehall_zz_royalportrait_key")}});
    Use("sharpcomb_1", portrait,
        {.item = "inv_sharpcomb",
         .place = "obj_royalportrait_use_sharpcomb",
         .guard = Done("clk_spider"),
         .spent = Done("use_sharpcomb_2"),
         .action = {SwapAndPlay("anm_royalportrait_key_hh", "anm_royalportrait_key", "key")},
         .end = {Show("spr_royalportrait_key"), Takeable("spr_royalportrait_key"),
                 Delete("anm_royalportrait_key_hh", "anm_royalportrait_key")},
         .then = {key},
         .feedback = {Play("anm_royalportrait_key_hh", "key_hh")},
         .feedback_sound = "level1/sfx/aud_hh_use_sharpcomb"});
  }

  void Fireplace() {
    const std::string first_look = "obj_palacehall_clk_fireplace";
    const Step burnt = CutScene("palacehall_fireplace", here,
                                {.area = first_look,
                                 .hinted = false,
                                 .action = {Play("anm_palacehall_toolate", "DoAnim")},
                                 .end = {Enable("gzz_palacehall_fireplace"), ToEnd("anm_palacehall_toolate")},
                                 .then = {If(Condition([this](Hub&) { return brought_to_fire_; }),
                                             {Say("bbt_palacehall_see_palacehall_fireplace_brought"),
                                              [this] { cmn.gates.GotoZz("zz_fireplace"); }},
                                             {Say("bbt_palacehall_see_palacehall_fireplace")})}});
    // Nothing sparkles over the fire before its first look, so a player may first come to it with something for it:
    // that shows the burning sheet as a press does. The first look comes first; then the fireplace opens up close, as
    // its gate does for an item dropped on it, and the line says that the item is to be put there.
    cmn.items.AddUse(Name(), "see_palacehall_fireplace", [this, first_look, burnt] {
      const auto brought = [&](const char* item) { return here.Dropped(item, first_look); };
      if (!std::ranges::any_of(FIREPLACE_ITEMS, brought)) return false;
      brought_to_fire_ = true;
      Run({burnt});
      return true;
    });

    View& fireplace =
        CloseUp("fireplace", {.ambience = "level1/env/aud_fire_zz_env", .emptied_by = {"get_windingkey"}});
    fireplace.OnClose({PointOutCollectible()});
    Ambient({"anm_fireplace_light", "anm_fireplace_dust", "anm_fireplace_light2", "vid_fireplace_fire_cycle"});

    const Step cipher = PickUp("cipher", fireplace);
    // "First scent, then warmth" sends the whole paper to the fire; what it should do instead depends on how far it
    // has got, and only its slip is ever warmed.
    const NameView paper = "inv_strangepaper";
    Use("cipherworkpiece", fireplace,
        {.wrong = {{.item = paper, .text = "bbt_fireplace_use_strangepaper_unread", .when = !Done("clk_strangepaper")},
                   {.item = paper, .text = "bbt_fireplace_use_strangepaper_unscented", .when = !Done("use_perfume")},
                   {.item = paper, .text = "bbt_fireplace_use_strangepaper_wrong"}},
         .action = {Play("anm_fireplace_use_cipherworkpiece", "use_cipher")},
         .end = {Reveal("spr_fireplace_cipher"), ToEnd("anm_fireplace_use_cipherworkpiece")},
         .then = {cipher, Say("bbt_fireplace_after_use_cipherworkpiece")},
         .feedback = {Nothing()}});

    Use("guardsmanfigurine", fireplace,
        {.sound = "level1/sfx/aud_use_guardsmanfigurine1",
         .action = {Play("anm_fireplace_use_amulet1", "use_amulet1"), Play("anm_fireplace_use_amulet2", "use_amulet2"),
                    Delete("anm_fireplace_hh_cap"), Show("anm_fireplace_open_cap"),
                    Play("anm_fireplace_open_cap", "open_cap")},
         .end = {ToEnd("anm_fireplace_use_amulet1", "anm_fireplace_use_amulet2", "anm_fireplace_open_cap"),
                 Show("anm_fireplace_open_cap"), Takeable("spr_fireplace_tongs"),
                 Opaque("spr_palacehall_zz_fireplace_amulet1"),
                 Delete("anm_fireplace_hh_cap", "spr_palacehall_zz_fireplace_cap_close")},
         .then = {Say("bbt_fireplace_use_guardsmanfigurine_done")},
         .feedback = {Play("anm_fireplace_hh_cap", "hh_cap")}});
    PickUp("tongs", fireplace, {.scene = {Delete("spr_palacehall_zz_fireplace_tong")}});

    // The tongs lie right beside the niche, and are the first thing a player tries there.
    Use("fiddlestick", fireplace,
        {.wrong = {{.item = "inv_tongs", .text = "bbt_fireplace_use_tongs_wrong"}},
         .begin = {Delete("anm_fireplace_key_hh"), Show("anm_fireplace_use_bow")},
         .action = {Play("anm_fireplace_use_bow", "use_bow")},
         .end = {Delete("anm_fireplace_use_bow", "spr_fireplace_blow"), Takeable("spr_fireplace_windingkey"),
                 Opaque("spr_fireplace_windingkey")},
         .then = {Say("bbt_fireplace_use_fiddlestick_done")},
         .feedback = {Play("anm_fireplace_key_hh", "key_hh")}});
    PickUp("windingkey", fireplace, {.scene = {Delete("spr_palacehall_zz_fireplace_windingkey")}});
  }

  void Table() {
    // It stays until the puzzle is won and both the perfume and the tile are taken, so that neither is left behind.
    View& table = CloseUp("table", {.ambience = "level1/env/aud_noise_env",
                                    .emptied_by = {"win_table", "get_perfume", "get_mosaicpart1"}});
    table.OnPreOpen({If(Started("win_table") && !Done("win_table"), {Tutorial(8)})});
    Ambient({"anm_table_dust", "anm_table_light"});

    // The perfume and the tile lie apart: a press takes one of them.
    PickUp("mosaicpart1", table);
    PickUp("perfume", table, {.bar = {Glow("strangepaper")}, .scene = {Delete("spr_palacehall_zz_table_parfume")}});

    const Step puzzle = Embed("table", table, MakeTablePuzzle,
                              {.end = {Reveal("gho_palacehall_hermajestydesk"),
                                       Opaque("spr_palacehall_zz_table_open_ho"), Delete("obj_table_use_cipher_1")},
                               .then = {Say("bbt_table_after_win_table"), Unless("win_hermajestydesk", Tutorial(6))}});
    // The bottle stands on the table, over its gate: the sheet brought to it there hears of the bottle, not of the
    // frame that the gate answers for.
    cmn.items.AddUse(Name(), "use_strangepaper_on_perfume", [this] {
      const std::string bottle = "spr_palacehall_zz_table_parfume";
      if (!scene[bottle].Exists() || !here.Dropped("inv_strangepaper", bottle)) return false;
      Run({Say("bbt_palacehall_use_strangepaper_on_perfume")});
      return true;
    });
    // The searched drawer shows emptied in the room.
    On("win_hermajestydesk", {IfDone("win_hermajestydesk", Opaque("spr_palacehall_zz_table_searched_ho"))});
    // Before the cipher lies in its frame, the buttons take no press, and what lies under them says why, under the
    // speech bubble of the scene data.
    OnPress("obj_table_buttons_idle", {Say("bbt_table_buttons_idle")});
    Use("cipher", table,
        {.wrong = {{.item = "inv_cipherworkpiece", .text = "bbt_table_use_cipherworkpiece"},
                   {.item = "inv_strangepaper", .text = "bbt_table_use_strangepaper"}},
         .action = {Play("anm_table_use_paper", "use_paper")},
         .end = {Show("spr_table_cipher"), Input("obj_table_buttons"), Delete("obj_table_buttons_idle")},
         .then = {Tutorial(8), puzzle},
         .feedback = {Play("anm_table_hh_shielf", "hh_shielf")},
         .feedback_area = "obj_table_use_cipher_1"});
  }

  bool brought_to_fire_ = false;  // The fire's first look came with an item dropped on it.
};

}  // namespace

ModuleRow PalaceHallRoom() { return {"rm_palacehall", MakeModule<PalaceHall>}; }

}  // namespace casebook::level1
