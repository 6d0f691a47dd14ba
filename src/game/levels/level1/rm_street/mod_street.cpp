// The street of the deserted town. Its arch, once broken open and its map made whole, leads into the forest.
#include <string>

#include "game/kit/room.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

// Buttons count from 1, and the number is part of the scene names, so a higher count needs a
// matching object and clip for each new key.
constexpr int PHONE_BUTTONS = 12;

// Declares the street's four close-ups and the scare that follows the closing of three of them.
// The items lead from one view to the next and back: the arch's carabine opens the gargoyle, whose
// picklock opens the trunk, whose jackhammer breaks the arch. The gargoyle also gives the badge
// for the phone booth. Each method stands alone but for these names, so moving an item means
// checking the view that uses it.
class Street final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    FirstVisit({Say("bbt_street_opn"), NextTask("lvl1_9_find_lair")});
    Morph(6);
    Ambient({"obj_street_anim", "anm_street_second_plan", "anm_street_first_plan", "anm_street_first_plan_twigs"});

    // One scene under one name, shared by the arch, the trunk and the gargoyle; the phone booth
    // goes without. The clip takes the place of the twigs, which are part of the ambient picture,
    // so the end has to restore them.
    const Step scare = CutScene("street_scary", here,
                                {.action = {SwapAndPlay("anm_street_first_plan_twigs", "anm_street_scary", "scary")},
                                 .end = {Restore("anm_street_first_plan_twigs"), Delete("anm_street_scary")}});
    Arc(scare);
    Trunk(scare);
    Gargoyle(scare);
    PhoneBooth();
  }

  void Arc(const Step& scare) {
    View& arc = CloseUp("arc", {.emptied_by = {"use_card", "use_jackhammer"}});
    arc.OnClose({scare});
    Ambient({"anm_arc_light"});

    // Kept as a step so that either use below can run it for a player who has left the bandage
    // lying.
    const Step bandage = PickUp("bandage", arc);
    // Needs no such rescue. The jackhammer, without which the arch never shuts, lies behind the
    // picklock, and the picklock behind this carabine, so it has been taken by then.
    PickUp("carabine", arc);

    // The second use shuts the arch for good. The story does not need the bandage before that, so it is taken along.
    Use("card", arc,
        {.action = {SwapAndPlay("anm_arc_map_hh", "anm_arc_use_map", "use_map"), IfDone("use_jackhammer", bandage)},
         .end = {Settle("anm_arc_use_map"), Opaque("spr_street_zz_arc_map_piece"), Delete("anm_arc_map_hh"),
                 IfDone("use_jackhammer", Reveal("gmg_street_shacksearch"))},
         .then = {Say("bbt_arc_use_card_done"), IfDone("use_jackhammer", Goto("mg_shacksearch"))},
         .feedback = {Play("anm_arc_map_hh", "map_hh")}});
    // Mirrors the card's use, and the two must be changed together. If the card came first,
    // use_card is done here: the bandage is taken along, gmg_street_shacksearch is revealed and
    // the player is sent to the search. If the jackhammer comes first, all three are skipped here
    // and fall to the card.
    Use("jackhammer", arc,
        {.action = {Swap("anm_arc_door_hh", "vid_arc_jack"), Video("vid_arc_jack"), IfDone("use_card", bandage)},
         .end = {Delete("spr_street_zz_arc_gate_side", "anm_arc_door_hh", "vid_arc_jack"),
                 IfDone("use_card", Reveal("gmg_street_shacksearch"))},
         .then = {IfDone("use_card", Goto("mg_shacksearch"))},
         .feedback = {Play("anm_arc_door_hh", "door_hh")}});
  }

  void Trunk(const Step& scare) {
    View& trunk = CloseUp("trunk", {.emptied_by = {"get_lightbulb", "get_jackhammer"}});
    trunk.OnClose({scare});
    Ambient({"anm_trunk_all"});

    // The same screwdriver is needed again in the shack, so it is never spent, and this use has a
    // numbered name to keep its record apart from that one.
    Use("screwdriver_2", trunk,
        {.item = "inv_screwdriver",
         .place = "obj_trunk_use_screwdriver",
         .spent = Never(),
         .action = {Swap("anm_trunk_hh_1", "anm_trunk_cap_off"), Video("vid_trunk_screwdriver"),
                    Play("anm_trunk_cap_off", "cap_off")},
         .end = {Takeable("spr_trunk_magnet"), Settle("anm_trunk_cap_off"),
                 Delete("anm_trunk_hh_1", "vid_trunk_screwdriver", "spr_street_zz_trunk_cap")},
         .then = {Say("bbt_trunk_use_screwdriver_done")},
         .feedback = {Play("anm_trunk_hh_1", "hh_1")},
         .feedback_sound = "level1/sfx/aud_hh_use_screwdriver"});
    PickUp("magnet", trunk, {.scene = {Delete("spr_street_zz_trunk_magnet")}});

    // A single opening frees both the lightbulb and the jackhammer, the two pickups that count as
    // emptying the trunk.
    Use("picklock", trunk,
        {.action = {SwapAndPlay("anm_trunk_trunk_hh", "anm_trunk_trunk_open", "trunk_open")},
         .end = {Takeable("spr_trunk_lightbulb", "spr_trunk_jackhammer"), Settle("anm_trunk_trunk_open"),
                 Opaque("spr_street_zz_trunk_cepopen"), Delete("anm_trunk_trunk_hh", "spr_street_zz_trunk_capclosed")},
         .then = {Say("bbt_trunk_use_picklock_done")},
         .feedback = {Play("anm_trunk_trunk_hh", "trunk_hh")}});
    PickUp("lightbulb", trunk, {.scene = {Delete("spr_street_zz_trunk_lamp")}});
    PickUp("jackhammer", trunk, {.scene = {Delete("spr_street_zz_trunk_jack")}});
  }

  void Gargoyle(const Step& scare) {
    View& gargoyle = CloseUp("gargoyle", {.emptied_by = {"get_firebadge"}});
    gargoyle.OnClose({scare});
    Ambient({"anm_gargoyle_web", "anm_gargoyle_add_light", "anm_gargoyle_dust"});

    // Played on the street itself, not in the close-up: the gargoyle's close-up is entered through
    // gzz_street_gargoyle, which this end enables.
    CutScene("street_new", here,
             {.area = "obj_street_clk_gargoyle",
              .hinted = false,
              .action = {Play("anm_street_new", "DoAnim")},
              .end = {Enable("gzz_street_gargoyle"), Delete("anm_street_new")}});

    // Settles the cap with the chain on it instead of deleting it, since the carabine's clip
    // starts by swapping that very picture out.
    Use("chain", gargoyle,
        {.action = {SwapAndPlay("anm_gargoyle_cap_hh", "anm_gargoyle_cap", "cap")},
         .end = {Settle("anm_gargoyle_cap"), Enable("obj_gargoyle_use_carabine"), Delete("anm_gargoyle_cap_hh")},
         .then = {Say("bbt_gargoyle_use_chain_done")},
         .feedback = {Play("anm_gargoyle_cap_hh", "cap_hh")}});
    // Frees the picklock and enables the place for the glass eye. So the eye follows the carabine,
    // although its own guard asks only for the chain.
    Use("carabine", gargoyle,
        {.guard = Done("use_chain"),
         .action = {SwapAndPlay("anm_gargoyle_cap", "anm_gargoyle_cap_open", "cap_open")},
         .end = {Takeable("spr_gargoyle_picklock"), Enable("obj_gargoyle_use_glasseye1"),
                 Opaque("spr_street_zz_gargoyle_chain"), Settle("anm_gargoyle_cap_open"),
                 Delete("anm_gargoyle_cap", "spr_street_zz_gargoyle_cap")},
         .then = {Say("bbt_gargoyle_use_carabine_done")}});
    PickUp("picklock", gargoyle, {.scene = {Delete("spr_street_zz_gargoyle_skeletonkey")}});

    // The eye comes from the family photo in the shack, so the player has to return to this street
    // with it.
    Use("glasseye1", gargoyle,
        {.guard = Done("use_chain"),
         .action = {SwapAndPlay("anm_gargoyle_eye_hh", "anm_gargoyle_eye", "eye")},
         .end = {Takeable("spr_gargoyle_firebadge"),
                 Opaque("spr_gargoyle_firebadge", "anm_gargoyle_head", "spr_street_zz_gargoyle_eye"),
                 Delete("anm_gargoyle_eye_hh", "anm_gargoyle_eye")},
         .then = {Say("bbt_gargoyle_use_glasseye1_done")},
         .feedback = {Play("anm_gargoyle_eye_hh", "eye_hh")}});
    PickUp("firebadge", gargoyle, {.scene = {Delete("spr_street_zz_gargoyle_amulet")}});
  }

  void PhoneBooth() {
    const View& booth = CloseUp("phonebooth", {.emptied_by = {"get_boltcutter", "get_collect2_item_5"}});
    Ambient({"anm_phonebooth_dust", "anm_phonebooth_anm_all"});
    PuzzlePiece(5, booth);
    PickUp("coin1", booth);

    // Button 7, for example, is obj_phonebooth_button7 and plays the clip key_7 on
    // anm_phonebooth_key_7. A press gives a sound and a movement and no more; no number is
    // gathered, and the booth is opened by the badge below.
    for (int button = 1; button <= PHONE_BUTTONS; ++button) {
      const std::string key = "key_" + std::to_string(button);
      OnPress("obj_phonebooth_button" + std::to_string(button),
              {Reaction({.sound = "level1/sfx/aud_hh_clk_button", .action = {Play("anm_phonebooth_" + key, key)}})});
    }

    Use("firebadge", booth,
        {.action = {SwapAndPlay("anm_phonebooth_hh", "anm_phonebooth_badge_using", "badge_using")},
         .end = {Takeable("spr_phonebooth_boltcutter"), Settle("anm_phonebooth_badge_using"),
                 Delete("anm_phonebooth_hh")},
         .then = {Say("bbt_phonebooth_use_firebadge_done")},
         .feedback = {Play("anm_phonebooth_hh", "hh")}});
    PickUp("boltcutter", booth);
  }
};

}  // namespace

// Names the room and passes on its maker uncalled; the class itself is not visible outside this
// file.
ModuleRow StreetRoom() { return {"rm_street", MakeModule<Street>}; }

}  // namespace casebook::level1
