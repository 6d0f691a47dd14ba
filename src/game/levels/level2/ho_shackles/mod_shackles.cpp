// Zere Ruvi in chains, in a pocket of the distorted hall. Twelve things are to be cleared away, and two of them lie
// over the halves of an amulet; the amulet opens a box, and the box holds the key to her shackles.
#include <algorithm>
#include <string>
#include <vector>

#include "game/kit/ho_room.h"
#include "game/kit/ho_scene.h"
#include "game/kit/replay.h"
#include "game/levels/level2/modules.h"
#include "game/rules/cursors.h"
#include "game/rules/items.h"
#include "game/rules/narration.h"

namespace casebook::level2 {
namespace {

// Each cover is a task of its own, and its place number is the number in its sprite's name, from 1
// to 10.
constexpr int COVER_PIECES = 10;
constexpr int LIT_COVER = 8;
constexpr int EYES_PLACE = 11;
constexpr int SCISSORS_PLACE = 12;
// Ten covers and two pairs: 10 + 2 = 12 calls of Fill. A new thing to clear needs a place number
// of its own and a higher count here; if the count were above what Script can fill, the amulet
// would not be offered.
constexpr int COVER_PLACES = 12;
// Pieces 1 and 2 share their numbers with cover places 1 and 2, and TakePiece and Restore rely on
// that match.
constexpr int AMULET_PIECES = 2;

// A piece plays its fitting at 92, and the first one then moves to 91, so the two do not share a
// depth while the second is fitted.
constexpr double FITTING_DEPTH = 92;
constexpr double FITTED_DEPTH = 91;
constexpr double KEY_LIFTED_DEPTH = 1000;
constexpr double KEY_DEPTH = 50;

constexpr auto STANDARD_LINES = "obj_int_taskpanel";

// The places that have been cleared, in order; the first two each hide a piece of the amulet.
struct Places {
  // A place is numbered 1 to 12. The flag is set by TakePiece, which is called for pieces 1 and 2,
  // so on places 3 to 12 it stays false.
  struct Place {
    int id_part = 0;
    bool is_piece_found = false;

    template <class A>
    void Fields(A& a) {
      a("id_part", id_part);
      a("is_piece_found", is_piece_found);
    }
  };
  std::vector<Place> found_items;

  // Entries are counted, not different numbers, so Fill must run once for each place: a repeated
  // entry would bring the amulet out one thing early.
  bool AllFilled() const { return found_items.size() >= COVER_PLACES; }
  int PiecesTaken() const { return static_cast<int>(std::ranges::count(found_items, true, &Place::is_piece_found)); }

  template <class A>
  void Fields(A& a) {
    a("found_items", found_items);
  }
};

class Shackles final : public HoScene {
 public:
  using HoScene::HoScene;

 private:
  void Script() override {
    for (int place = 1; place <= COVER_PIECES; ++place) {
      Task(Cover(place), {.then = {[this, place] { Fill(place); }}});
    }
    // Cover 8 has a separate light sprite, which has to go with it or it would be left shining
    // over nothing.
    OnceFound(Spr(Cover(LIT_COVER)), {Delete(Spr(Cover(LIT_COVER) + "_light"))});
    // The two eyes make one task and fill one place, 11; the scissors below do the same for 12.
    Task("eye", {.objects = {Spr("piece_eye1"), Spr("piece_eye2")}, .then = {FillWhenBoth("eye", EYES_PLACE)}});
    Task("scissors", {.objects = {Spr("piece_scissors1"), Spr("piece_scissors2")},
                      .then = {FillWhenBoth("scissors", SCISSORS_PLACE)}});
    for (int piece = 1; piece <= AMULET_PIECES; ++piece) AmuletPiece(piece);
    Key();

    // The list stays until every place is cleared.
    OwnPanel("obj_int_taskpanel_" + frame().Key(), "int_taskpanel_impl", /*hides_lines=*/false);
    // Restore rebuilds the picture from the saved places but leaves the panel's wording alone;
    // UpdatePanel writes that on entering.
    OnRestore({[this] { Restore(); }});
    OnEnter({[this] { UpdatePanel(); }});
  }

  static std::string Cover(int place) { return "piece_" + std::to_string(place) + "_cover"; }
  static std::string Item(int piece) { return "piece_" + std::to_string(piece) + "_item"; }
  std::string Fitting(int piece) const { return Anm("amulet" + std::to_string(piece)); }

  // The place is added before the test, so the twelfth entry itself brings out both amulet pieces.
  // Clearing covers 1 and 2 early does not offer what lies under them: with eleven entries nothing
  // is offered yet.
  void Fill(int place) {
    State<Places>().found_items.push_back({.id_part = place});
    if (State<Places>().AllFilled()) {
      for (int piece = 1; piece <= AMULET_PIECES; ++piece) Offer(Spr(Item(piece)));
    }
    UpdatePanel();
  }

  // Found is asked about the whole task, so one object of a pair does not fill the place.
  Step FillWhenBoth(NameView task, int place) {
    return If(Found(task), {[this, place] { Fill(place); }});
  }

  void AmuletPiece(int piece) {
    const std::string item = Spr(Item(piece));
    Line({.name = Item(piece), .count = 1, .hint = {{item}}});
    OnPress(item, {[this, piece] { TakePiece(piece); }});
  }

  // Takes one piece of the amulet and fits it to the box. The piece is marked in the state before
  // the steps are run, because the choice between opening the box and waiting for the other piece
  // counts the marks, this one included.
  void TakePiece(int piece) {
    Find(Spr(Item(piece) + "_patch"), Item(piece));
    Run({Delete(Spr(Item(piece)))});
    // The list is in the order of clearing, so the entry is sought by number: with places cleared
    // as 5, 2, 1, piece 2 marks the second entry.
    for (Places::Place& place : State<Places>().found_items) {
      if (place.id_part == piece && !place.is_piece_found) {
        place.is_piece_found = true;
        break;
      }
    }

    const std::string fitting = Fitting(piece);
    const std::string sound = "level2/sfx/aud_use_woodbutter" + std::to_string(piece);
    const Condition both([this](Hub&) { return State<Places>().PiecesTaken() == AMULET_PIECES; });
    const std::string cap = Anm("open_cap");
    // After the first piece the count is 1 and the fitting just drops to 91; after the second it
    // is 2, and the cap opens. UpdatePanel comes last, so the key is not freed before the box has
    // opened.
    Run({Locked({Depth(fitting, FITTING_DEPTH), Sound(sound), Play(fitting, "amulet" + std::to_string(piece))}),
         If(both,
            {Locked({Opaque(cap), Transparent(Obj("layers_back")), Sound("level2/sfx/aud_use_open_mbox"),
                     Play(cap, "open_cap")})},
            {Depth(fitting, FITTED_DEPTH)}),
         [this] { UpdatePanel(); }});
  }

  // Sets up dragging the key to the lock. Input and dragging are not switched on here: UpdatePanel
  // does it in play, and Restore does it for a saved scene with both pieces taken.
  void Key() {
    const host::Object key = scene[Spr("key")];
    const std::string shadow = Spr("key_box_shadow");
    const std::string lock = Obj("use_key");
    const std::string room = frame().Place();
    Line({.name = "coil", .count = 1, .hint = {{key.Name(), lock}}});
    cmn.cursors.Wants(lock);

    // Lifting the key changes its depth and hides its shadow in the box. A drop that misses the
    // lock has to undo both, which is why it sets depth 50 and shows the shadow again.
    key.On(host::Event::DragStart, Steps{Sound("aud_take_inventory"), Attach(key.Name(), room),
                                         Depth(key.Name(), KEY_LIFTED_DEPTH), Transparent(shadow)}
                                       .Bound(cmn));
    key.On(host::Event::Drop, [this, key, shadow, lock, room] {
      if (key.DroppedOn(lock)) return UseKey();
      cmn.narration.WrongApply();
      Run({Attach(key.Name(), room), Depth(key.Name(), KEY_DEPTH), Opaque(shadow)});
    });
  }

  // The lock holds until the coil is found, so that the player cannot leave meanwhile; the win then keeps it. The
  // replay's copy, which keeps nothing, turns the key without it.
  void UseKey() {
    const std::string key = Spr("key");
    const std::string turning = Anm("use_key");
    const std::string ziva = Anm("ziva_background");
    // These steps are shared by both ways of running below, so the coil is found after the turning
    // has played in either case.
    const Steps turn{Sound("level2/sfx/aud_use_key_mbox"), Play(turning, "use_key"),
                     [this] { Find(Spr("piece_coil"), "coil"); }};
    // Key and lock stop taking input first, so a second drop cannot start the turning again.
    Run({NoInput(key, Obj("use_key")), Transparent(key), Opaque(turning), Rewind(ziva), Pause(ziva),
         IsReplay(cmn) ? Sequence(turn) : Locked(turn), [this] { cmn.items.Lock(true); }});
  }

  // Until twelve places are filled this does nothing and the ordinary list stays. Then the text
  // counts the missing pieces: 2 - 0 = 2, then 1, and at 0 it changes to the final line and frees
  // the key. It sets states outright, so it can be called repeatedly.
  void UpdatePanel() {
    const Places& places = State<Places>();
    if (!places.AllFilled()) return;
    scene[STANDARD_LINES].SetVisible(false);
    const host::Object text = scene[Part("txt", "taskpanel")];
    text.SetAlpha(1).SetVisible(true);
    const int left = AMULET_PIECES - places.PiecesTaken();
    if (left > 0) {
      text.SetTextId("str_" + frame().Key() + "_task", {std::to_string(left)});
      return;
    }
    text.SetTextId("str_" + frame().Key() + "_final");
    scene[Spr("key")].SetInput(true).SetDraggable(true);
    Run({Input(Obj("use_key")), Opaque(Spr("cap_open")), Transparent(Spr("cap_close"))});
  }

  // Pieces already taken are shown fitted and their items removed. Pieces 1 and 2 that were
  // uncovered but not taken are offered again, provided that all twelve places are filled, the
  // same condition as in Fill.
  void Restore() {
    const Places& places = State<Places>();
    for (const Places::Place& place : places.found_items) {
      if (place.is_piece_found) {
        Run({Opaque(Spr("piece", place.id_part)), ToEnd(Fitting(place.id_part)), Delete(Spr(Item(place.id_part)))});
      } else if (places.AllFilled() && place.id_part <= AMULET_PIECES) {
        Offer(Spr(Item(place.id_part)));
      }
    }
    // Past this point both pieces are in, so the box is shown open at once, without its sound or
    // animation, and the key can be dragged.
    if (places.PiecesTaken() < AMULET_PIECES) return;
    scene[Spr("key")].SetInput(true).SetDraggable(true);
    Run({Input(Obj("use_key")), Opaque(Anm("open_cap")), ToEnd(Anm("open_cap")), Transparent(Obj("layers_back"))});
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeShackles(HoFrame& frame) { return std::make_unique<Shackles>(frame); }

ModuleRow ShacklesScene() {
  // The map was closed by the collector's film, which sent the player here.
  Steps with_coil{OpensOnClick("inv_coil")};
  // One step is added for each room, after the one that lets the coil be opened with a click.
  for (const char* room : {"outsidehotel", "secondfloor", "terribleroom", "distortedhall"}) {
    with_coil += {LockOnMap(room, false)};
  }
  return HoRoom("ho_shackles", MakeShackles,
                {.parent = "distortedhall",
                 .reward = "inv_coil",
                 .ambient = {"anm_shackles_ziva_background", "anm_shackles_lamp", "anm_shackles_light"},
                 .keeps_gate = true,
                 .with_reward = with_coil,
                 .in_parent = {Whiten("rm_distortedhall")}});
}

}  // namespace casebook::level2
