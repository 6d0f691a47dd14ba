// The villain's shack, where the chapter ends. The lock of his diary lies in a cryptex, and that in two halves.
#include "game/kit/room.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

// Declares the shack's scenes, searches and locks, and the film that closes the chapter. Two lines
// run side by side. The horns uncover the family photo, which needs two monograms, one of them
// from the shelves; the search of those shelves yields the cryptex that opens the desk. Some items
// cross rooms: the glass eye behind the photo is used on the street's gargoyle, and the
// screwdriver comes from the pier's lodge.
class Shack final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_shack_opn"), NextTask("lvl1_10_explore_shack")});
    Morph(7);
    Collectible(3);
    Ambient({"obj_shack_anim", "obj_shack_anim_2"});

    Rizuzad();
    Horns();
    FamilyPhoto();
    Mannequin();
    Shelves();
    Desk();

    // Nothing in this class picks up the vessel, so the film waits for the room to be opened with
    // get_vessel already on record. Rizuzad() has put a hook on the same opening, so this one must
    // add to it and not replace it. NextChapter stands last because it leaves the level.
    const Step outro =
        Film("shack_outro", {.video = "vid_shack_outro", .then = {Blacken(Name()), NextChapter("level2")}});
    here.OnOpen({IfDone("get_vessel", outro)});
  }

  void Rizuzad() {
    // A cut-scene with neither area nor action: opening the room sets it off, and what it does is
    // offer the talk with the skull and say a line.
    here.OnOpen({CutScene("skull_2", here, {.bar = {OfferSkullTalk()}, .then = {Say("bbt_shack_after_see_skull_2")}})});

    // The lock part may be found before the diary or after it; the Glow step is left out if the
    // part is already there.
    const Step diary =
        PickUp("villaindiary", here, {.bar = {Unless("get_diarylockpart", Glow("villaindiary", false))}});
    // The ghost holds out the diary at the last of the three phrases, and the pickup runs before
    // the closing line.
    Dialogue("rizuzad_2", {.phrases = 3,
                           .by_skull = true,
                           .lip_sync = true,
                           .at_phrase = {{3, {GhostHoldsOut("shack", "anm_shack_diary")}}},
                           .then = {diary, Say("bbt_shack_after_dlg_rizuzad_2")}});
  }

  void Horns() {
    // The two presses on the horns must come in this order. The first enables the area of the
    // second and leaves its opening picture in place; the second enables gzz_shack_familyphoto.
    CutScene("horns_1", here,
             {.area = "obj_shack_clk_horns_1",
              .hinted = false,
              .action = {Play("anm_shack_horns_1", "horns_1")},
              .end = {Enable("obj_shack_clk_horns_2"), Opaque("anm_shack_horns_2"), Delete("anm_shack_horns_1")},
              .then = {Say("bbt_shack_see_horns_1")}});
    CutScene("horns_2", here,
             {.area = "obj_shack_clk_horns_2",
              .hinted = false,
              .action = {Play("anm_shack_horns_2", "horns_2")},
              .end = {Enable("gzz_shack_familyphoto"), ToEnd("anm_shack_horns_2")}});
  }

  void FamilyPhoto() {
    const View& photo = CloseUp("familyphoto", {.emptied_by = {"use_monograma", "use_monogramt"}});
    Ambient({"anm_familyphoto_light", "anm_familyphoto_dust"});

    PickUp("glasseye1", photo,
           {.scene = {Delete("spr_shack_zz_familyphoto_eye"), NoInput("anm_familyphoto_hh_picture")}});
    // Each call names the other letter's record. Passing a letter its own would break the test for
    // which of them comes second.
    Monogram(photo, "a", "use_monogramt");
    Monogram(photo, "t", "use_monograma");
  }

  // Whichever comes second opens the picture.
  void Monogram(const View& photo, const std::string& letter, NameView other) {
    // Say "a" is set first: use_monogramt is not done, so only the inlay plays and its sprite
    // stays. When "t" follows, use_monograma is done, so the picture also swings open, the closed
    // one is deleted and gho_shack_villainstash is revealed. The same test picks the line in the
    // closing steps, so all three places must agree.
    const std::string inlay = "anm_familyphoto_use_" + letter;
    Use("monogram" + letter, photo,
        {.guard = Done("see_horns_2"),
         .action = {Play(inlay, "use_" + letter),
                    IfDone(other, Sound("level1/sfx/aud_move_monogram"),
                           SwapAndPlay("anm_familyphoto_hh_picture", "anm_familyphoto_open_picture", "open_picture"))},
         .end = {ToEnd(inlay), Opaque("spr_shack_zz_photo_" + letter),
                 IfDone(other, Delete("anm_familyphoto_hh_picture", "spr_shack_zz_photo_picture"),
                        Opaque("spr_shack_zz_photo_picture_open"), Settle("anm_familyphoto_open_picture"),
                        Reveal("gho_shack_villainstash"))},
         .then = {If(Done(other), {Say("bbt_familyphoto_use_monograms_done")},
                     {Say("bbt_familyphoto_use_monogram" + letter + "_done")})},
         .feedback = {Play("anm_familyphoto_hh_picture", "hh_picture")},
         .feedback_sound = "level1/sfx/aud_hh_use_monogram"});
  }

  void Mannequin() {
    const View& mannequin = CloseUp("mannequin", {.emptied_by = {"get_glasseye2"}});
    Ambient({"anm_mannequin_fon", "anm_mannequin_dust", "anm_mannequin_add_light"});

    // The step's name is not the item's, so item and place are spelled out. The screwdriver also
    // serves on the street's trunk under screwdriver_2, hence Never() for spent: were it used up
    // at one place, the other could not be solved.
    Use("screwdriver_3", mannequin,
        {.item = "inv_screwdriver",
         .place = "obj_mannequin_use_screwdriver",
         .spent = Never(),
         .begin = {Delete("anm_mannequin_cap_hh"), Opaque("vid_mannequin_use_screwdriver", "anm_mannequin_cap_open")},
         .action = {Video("vid_mannequin_use_screwdriver"), Delete("vid_mannequin_use_screwdriver"),
                    Play("anm_mannequin_cap_open", "cap_open")},
         .end = {Takeable("spr_mannequin_glasseye2"), Input("anm_mannequin_cap_open"), ToEnd("anm_mannequin_cap_open"),
                 Opaque("spr_shack_zz_mannequin_head2"),
                 Delete("vid_mannequin_use_screwdriver", "spr_shack_zz_mannequin_head1")},
         .then = {Say("bbt_mannequin_use_screwdriver_done")},
         .feedback = {Play("anm_mannequin_cap_hh", "cap_hh")}});
    PickUp("glasseye2", mannequin);
  }

  void Shelves() {
    View& shelves = CloseUp("shelves", {.emptied_by = {"get_monograma"}});
    Ambient({"obj_shelves_layers", "anm_shelves_dust", "anm_shelves_add_light"});

    // Twelve things to find, the cryptex among them, which is also the reward. Winning is recorded
    // as win_shelves; the end steps then give input to the place for the statuette part, whose
    // guard asks for that same record.
    Search(shelves,
           {.tasks = {{"bottle"},
                      {"skull"},
                      {"brush"},
                      {"candy"},
                      {"chaplet"},
                      {"compass"},
                      {"fork"},
                      {"hypodermic"},
                      {"razor"},
                      {"scalpel"},
                      {"scissors"},
                      {"cryptex"}},
            .icon_prefix = "assets/levels/level1/rm_shack/zz_shelves/task/",
            .panel_out = 339,
            .panel_in = 159,
            .reward = "get_cryptex1",
            .end = {Input("obj_shelves_use_statuettepart"),
                    Delete("spr_shelves_ho_bottle_1", "spr_shelves_ho_scissors_1", "spr_shack_zz_shelves_ho")}});
    PickUp("cryptex1", shelves, {.from = "spr_shelves_win"});

    // Yields the monogram that the family photo needs, so that picture cannot be opened before
    // these shelves are searched.
    Use("statuettepart", shelves,
        {.guard = Done("win_shelves"),
         .begin = {Delete("anm_shelves_cap_hh"), Show("anm_shelves_cap")},
         .action = {Play("anm_shelves_cap", "cap")},
         .end = {Input("spr_shelves_shelf_one", "anm_shelves_cap"), Activate("gfx_shelves_monograma"),
                 ToEnd("anm_shelves_cap"), Opaque("spr_shack_zz_shelves")},
         .then = {Say("bbt_shelves_use_statuettepart_done")},
         .feedback = {Play("anm_shelves_cap_hh", "cap_hh")}});
    PickUp("monograma", shelves);
  }

  void Desk() {
    const View& desk = CloseUp("deskwithdevelopments", {.look = Frameless({390, 340}, {512, 384}, {182, -165}),
                                                        .emptied_by = {"use_cryptex1"}});
    Ambient({"anm_deskwithdevelopments_light", "anm_deskwithdevelopments_dust"});

    const NameView shut = "anm_deskwithdevelopments_cap_hh";
    const NameView fitting = "anm_deskwithdevelopments_use_criptex";
    const NameView opening = "anm_deskwithdevelopments_open_cap";
    // Two swaps in a row: the shut lid gives way to the cryptex being fitted, and that to the lid
    // opening. Only the last clip is settled and stays. Reveal leaves the way to the cryptex in
    // the room, while Goto takes the player there at once.
    Use("cryptex1", desk,
        {.action = {SwapAndPlay(shut, fitting, "use_criptex"), SwapAndPlay(fitting, opening, "open_cap")},
         .end = {Delete(shut, fitting, "spr_shack_zz_deskwithdevelopments_1"), Reveal("gmg_shack_cryptex"),
                 Settle(opening)},
         .then = {Goto("mg_cryptex")},
         .feedback = {Play(shut, "cap_hh")}});
  }
};

}  // namespace

ModuleRow ShackRoom() { return {"rm_shack", MakeModule<Shack>}; }

}  // namespace casebook::level1
