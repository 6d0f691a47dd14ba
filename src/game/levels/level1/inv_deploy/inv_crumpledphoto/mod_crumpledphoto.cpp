// The torn photo from the royal stash. Once it is whole, its back gives away where the island lies.
#include "game/kit/item_view.h"
#include "game/levels/level1/inv_deploy/inv_crumpledphoto/loupe_puzzle.h"
#include "game/levels/level1/inv_deploy/inv_crumpledphoto/pieces_puzzle.h"
#include "game/levels/level1/modules.h"
#include "game/puzzles/torn_photo.h"
#include "host/bridge.h"
#include "host/engine.h"

namespace casebook::level1 {
namespace {

using host::Curve;

constexpr double SPREAD_TIME = 0.3;
constexpr double OUTLINE_ALPHA = 0.5;
constexpr double OUTLINE_FADE_TIME = 0.3;
constexpr double FROM_ABOVE = 0;

// The front is a puzzle of torn pieces, the back a search that needs the pencil and the magnifier.
// Each puzzle is started by the step before it and, when solved, opens the way to the next.
class CrumpledPhoto final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_coordinates"});
    // Drag mode belongs to the engine and not to this view, so what opening turns off, closing has
    // to turn on again.
    here.OnPreOpen({[this] { cmn.engine.bridge.SetDragMode(false); }});
    here.OnPreClose({[this] { cmn.engine.bridge.SetDragMode(true); }});
    Front();
    Back();
  }

  void Front() {
    const std::string board = Obj("piece");
    const std::string outline = Anm("turning");

    // One loop fills two lists: slide moves the pieces there, and spread puts them at the same
    // positions outright for the end of the click.
    Steps slide;
    Steps spread;
    for (int number = 1; number <= puzzles::TornPhoto::PIECE_COUNT; ++number) {
      const std::string piece = Spr("piece", number);
      const host::Vec2 to = SpreadPosition(number);
      slide += {Meanwhile({Glide(piece, {}, to, SPREAD_TIME, Curve::EaseInOut)})};
      spread += {MoveTo(piece, to)};
    }

    const Step start_pieces = Embed("crumpledphoto1", here, MakePiecesPuzzle,
                                    {.hint = board,
                                     .bar = {Icon("inv_coordinates_1")},
                                     .end = {Enable(Obj("clk_crumpledphoto2")), NoInput(board), Delete(outline)}});

    // The glides run side by side and do not hold up the steps, so the wait of the same 0.3
    // seconds keeps the outline from fading in before the pieces have arrived. The board takes
    // input after that, and then the puzzle starts.
    Click("crumpledphoto1", here,
          {.action = slide + Steps{Wait(SPREAD_TIME), Fade(outline, 0, OUTLINE_ALPHA, OUTLINE_FADE_TIME)},
           .end = spread + Steps{Input(board), Set(outline, host::Property::Alpha, OUTLINE_ALPHA)},
           .then = {start_pieces}});

    // Turning the photo over reveals the places where the two tools are used. The glow goes off if
    // neither tool has been picked up, as there is nothing to do here until then.
    Click("crumpledphoto2", here,
          {.bar = {Icon("inv_coordinates_2"),
                   If(!Done("get_magnifier") && !Done("get_pencil"), {Glow("crumpledphoto", false)})},
           .end = {Delete(board), Opaque(Spr("coordinates")), Show(Spr("coordinates")),
                   Reveal(Obj("use_pencil"), Obj("use_magnifier"))}});
  }

  void Back() {
    const std::string pencil = Anm("use_pencil");
    const std::string writing = Anm("writing");
    const std::string loupe = Spr("loupe_moving");
    const std::string shadow = Spr("loupe_shadow");
    const std::string zoomed = Spr("photo_2_zoom");
    const std::string area = Obj("area_enter");
    // Stays at 0 until 0.7 and then rises to 1, so at 0.85 it is at a half. The shadow and the
    // enlarged picture thus appear late in the loupe's flight.
    const std::vector<host::Key> late_fade{{0, Curve::Linear, 0}, {0.7, Curve::Linear, 0}, {1, Curve::Linear, 1}};

    const Step start_loupe = Embed("crumpledphoto2", here, MakeLoupePuzzle,
                                   {.hint = loupe,
                                    .end = {Opaque(Obj("coordinates_num")), Takeable(Spr("coordinates")),
                                            Delete(Part("tmr", "timer"), writing, loupe, shadow, area)}});
    // True from the use of the second tool until the puzzle is won. It is tested at each opening
    // and closing, so it follows the progress.
    const Condition searching = Done("use_pencil", "use_magnifier") && !Done("win_crumpledphoto2");
    // From the player's return until the next hit.
    here.OnPreOpen({If(searching, {BarInput(false)})});
    // Gives the bar back on leaving in the middle of the search, which would otherwise leave it
    // without input outside this view.
    here.OnClose({If(searching, {BarInput(true)})});

    // The tools work in either order, but the guards refuse both until the photo has been turned
    // over. The area over the photo takes input after the second use, just before the search
    // starts.
    UseSet(here, {.uses = {{"pencil",
                            {.guard = Done("clk_crumpledphoto2"),
                             .bar = {Unless("get_magnifier", Glow("crumpledphoto", false))},
                             .action = {Play(pencil, "use_pencil")},
                             .end = {Opaque(writing), Delete(pencil)}}},
                           {"magnifier",
                            {.guard = Done("clk_crumpledphoto2"),
                             .bar = {Unless("get_pencil", Glow("crumpledphoto", false))},
                             .action = {Transparent(shadow), Show(shadow),
                                        Meanwhile({Animate(shadow, host::Property::Alpha, late_fade)}),
                                        Meanwhile({Animate(zoomed, host::Property::Alpha, late_fade)}),
                                        FlyIn(loupe, FROM_ABOVE)},
                             .end = {Opaque(zoomed, loupe, shadow), Show(loupe, shadow)}}}},
                  .end = {Input(Spr("loupe"), area)},
                  .then = {start_loupe}});

    // Taking the coordinates sets get_coordinates, the event that empties this item, and makes the
    // item that needs them glow.
    PickUp("coordinates", here, {.bar = {Glow("device2")}});
  }
};

}  // namespace

ModuleRow CrumpledPhotoItem() { return {"inv_crumpledphoto", MakeModule<CrumpledPhoto>}; }

}  // namespace casebook::level1
