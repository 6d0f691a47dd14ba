// The dark labyrinth behind the courtyard's third-floor door. A flashlight and the shade's map make it walkable, and
// its far end comes out in the storage.
#include "game/kit/minigame.h"
#include "game/levels/level3/mg_labyrinths/labyrinth_puzzle.h"
#include "game/levels/level3/modules.h"
#include "game/rules/audio.h"

namespace casebook::level3 {
namespace {

using host::Curve;
using host::Property;

constexpr double MAP_HIDDEN = 1088;
constexpr double MAP_CLOSED = 932;

class Labyrinths final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    const Step play =
        Host(MakeLabyrinthPuzzle,
             {.parent = "courtyard", .passage = "storage", .leads_to = "rm_storage", .ready = Done("use_map")});
    here.OnPreOpen({[this] { cmn.audio.EnvPlay({"level3/env/aud_mg_labyrinths_env"}, 0.5); },
                    Attach("spr_labyrinths_exit_button", "spr_int_inventory")});
    here.OnClose({Attach("spr_labyrinths_exit_button", "mg_labyrinths")});

    // The light drives the dark back, and the beam follows the pointer once the map shows the way.
    Use("flashlight", here,
        {.sound = "level3/sfx/aud_use_pocketlight_mg_labyrinths",
         .action = {Meanwhile({Animate("spr_labyrinths_shadow_over", Property::Alpha,
                                       {{0, Curve::Linear, 0}, {0.1, Curve::Linear, 0.6}, {0.3, Curve::Linear, 0.8}})}),
                    Animate("spr_labyrinths_dark", Property::Alpha,
                            {{0, Curve::Linear, 0.8}, {0.1, Curve::Linear, 0.6}, {0.3, Curve::Linear, 0}})},
         .end = {Delete("spr_labyrinths_dark"), Set("spr_labyrinths_shadow_over", Property::Alpha, 0.8),
                 Input("obj_labyrinths_use_map")},
         // A press in the dark says what is wanted, as does one in the light until the plan is out.
         .then = {Say("bbt_labyrinths_use_flashlight_done")},
         .feedback = {Nothing()}});
    Use("map", here,
        {.guard = Done("use_flashlight"),
         .sound = "level3/sfx/aud_use_map_labyrinths",
         .action = {Animate("spr_labyrinths_map", Property::Y,
                            {{0, Curve::Linear, MAP_HIDDEN}, {0.3, Curve::EaseInOut, MAP_CLOSED}})},
         .end = {Input("spr_labyrinths_map"), Set("spr_labyrinths_map", Property::Y, MAP_CLOSED),
                 Input("obj_labyrinths_back")},
         .then = {play, Say("bbt_labyrinths_use_map_done")},
         .feedback = {Nothing()}});
  }
};

}  // namespace

ModuleRow LabyrinthsGame() { return {"mg_labyrinths", MakeModule<Labyrinths>}; }

}  // namespace casebook::level3
