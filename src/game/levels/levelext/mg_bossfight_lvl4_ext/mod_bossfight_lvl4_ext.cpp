// The final fight in the backyard: four stages of drifting runes taken in groups, each won stage a stroke against
// Christine. The last stroke wins the fight, and the outro leads to the credits.
#include <vector>

#include "game/kit/minigame.h"
#include "game/levels/levelext/mg_bossfight_lvl4_ext/runes_puzzle.h"
#include "game/levels/levelext/modules.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"

namespace casebook::levelext {
namespace {

const std::string WIN = "win_bossfight_lvl4_ext";
const std::string OUTRO = "see_outro_lvl4";
const std::vector<host::Key> FADE_TO_BLACK{{0, host::Curve::Linear, 1}, {0.3, host::Curve::Linear, 0}};
using host::Property;

class BossFight final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    const auto make = [](PuzzleFrame& frame) {
      return MakeRunesPuzzle(frame, {.voices = "levelext/voc/", .sounds = "levelext/sfx/"});
    };
    Host(make, {.parent = "backyard_ext", .hinted = false, .progress = ProgressType::Ext});
    here.OnPreOpen({[this] { cmn.audio.EnvPlay({"levelext/env/aud_backyard_env_2"}, 0.2); }});
    const Step outro = Film("outro_lvl4", {.video = "vid_bossfight_lvl4_outro_lvl4",
                                           .voice = "levelext/voc/aud_vid_bossfight_lvl4_outro_lvl4_voc",
                                           .sound = "levelext/sfx/aud_vid_bossfight_lvl4_outro_lvl4",
                                           .then = {Blacken(Name()), Goto("rm_credits")}});
    // Won, the fight darkens and plays its outro; left during it, the outro plays again at the next visit.
    const Steps darken{Meanwhile({Animate(Name(), Property::Red, FADE_TO_BLACK)}),
                       Meanwhile({Animate(Name(), Property::Green, FADE_TO_BLACK)}),
                       Meanwhile({Animate(Name(), Property::Blue, FADE_TO_BLACK)})};
    On(WIN, {If(Done(WIN) && !Done(OUTRO), darken + Steps{outro})});
    // A stage's music plays while the fight is open; the board starts it, but a won fight has no board in play.
    here.OnOpen({IfDone(WIN, [this] {
      cmn.audio.StopMusEnv();
      cmn.audio.PlayMusEnv("levelext/sfx/aud_christina_mg_bossfight_5_mus", true);
    })});
    here.OnPreClose({[this] { cmn.audio.StopMusEnv(); }});
    HintEntry hint = here.Hint(HintType::Win);
    hint.use_place = "gmg_backyard_ext_bossfight_lvl4_ext";
    hint.zz_gate = "gmg_backyard_ext_bossfight_lvl4_ext";
    cmn.hints.Set(WIN, hint);
    hint.zz.clear();  // The outro plays over the backyard: its hint names the way in, not the fight.
    cmn.hints.Set(OUTRO, hint);
  }
};

}  // namespace

ModuleRow BossFightGame() { return {"mg_bossfight_lvl4_ext", MakeModule<BossFight>}; }

}  // namespace casebook::levelext
