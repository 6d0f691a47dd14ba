#include "game/levels/level3/rm_storage/device_puzzle.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "game/puzzles/light_paths.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using host::Curve;
using host::Pair;
using host::Property;
using host::Vec2;
using puzzles::Light;
using puzzles::LightPaths;
using puzzles::LightPoint;
using puzzles::LightStroke;

constexpr auto PANEL = "obj_storage_mmg_device";
constexpr auto FIELD = "obj_storage_game";
constexpr auto LIGHTS = "obj_storage_game_light";
constexpr auto APPEARING = "anm_storage_appearing";
constexpr auto BEAM_PICTURES = "assets/levels/level3/rm_storage/anim/mmg_device_lvl3_anim/anm_all";
constexpr auto BEAM_SOUND = "level3/sfx/aud_use_light_mmg_lightning";
constexpr int SOUNDS = 3;
constexpr int CENTRE_LIGHTS = 4;  // The first panel's centre shows how often it has been crossed, up to four times.
constexpr double STRAIGHT_ACROSS_SCALE = 1.3;  // A straight beam across a row is longer than one down a column.
constexpr double STAGE_FADE_TIME = 0.6;
constexpr double WIN_FADE_TIME = 0.3;
constexpr Vec2 PANEL_FOLDED_AT{442, 300};
constexpr double PANEL_FOLDED_SCALE = 0.1;
constexpr double PANEL_TURN_TIME = 0.3;
constexpr double PANEL_ZOOM_TIME = 0.6;

std::string Index(int stage) { return std::to_string(stage); }
std::string At(LightPoint p) { return std::to_string(p.i) + "_" + std::to_string(p.j); }
std::string Stage(int stage) { return "obj_storage_stage_" + Index(stage); }
std::string Zone(int stage, LightPoint p) { return Stage(stage) + "_obj_n_" + At(p); }
std::string Highlight(int stage, LightPoint p) {
  return "spr_storage_stage_" + Index(stage) + "_n_" + At(p) + "_focus";
}
std::string Beam(LightPoint from, LightPoint to) { return "anm_storage_anims_" + At(from) + "_" + At(to); }

bool IsPurple(Light colour) { return colour == Light::Red || colour == Light::Red2; }

// How a beam lies from the point that it starts at: its angle, and its stretch along itself.
struct Lay {
  double angle;
  double scale_x;
};
Lay LayFrom(LightPoint from, LightPoint to) {
  const int di = from.i - to.i;
  const int dj = from.j - to.j;
  if (di == 1 && dj == -1) return {-5.2, 1};
  if (di == 1 && dj == 0) return {-4.71, 1};
  if (di == 1 && dj == 1) return {-3.14, 1};
  if (di == 0 && dj == -1) return {0, STRAIGHT_ACROSS_SCALE};
  if (di == 0 && dj == 1) return {-3.14, STRAIGHT_ACROSS_SCALE};
  if (di == -1 && dj == -1) return {0, 1};
  if (di == -1 && dj == 0) return {-1.57, 1};
  return {-2.03, 1};
}

// The crossing highlight that a stroke of this colour lights at a crossing point of the stage, if any.
std::string CrossingLight(int stage, LightPoint p, Light colour, int visits) {
  const std::string base = "spr_storage_stage_" + Index(stage) + "_n_" + At(p) + "_";
  if (stage == 1) return base + std::to_string(std::clamp(visits, 1, CENTRE_LIGHTS)) + "_focus";
  if (stage == 2) return base + (colour == Light::Red ? "red" : "green") + "_focus";
  const std::string which = p.j == 2 ? "_1_1_focus" : "_1_2_focus";
  if (p.i == 1) return base + (colour == Light::Red ? "red" : "green") + which;
  return base + (colour == Light::Red2 ? "red2" : "green2") + which;
}

class DevicePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int stage = 1; stage <= LightPaths::STAGES; ++stage) {
      ForEachPoint(stage, [this, stage](LightPoint p) {
        scene[Zone(stage, p)]
            .SetDraggable(true)
            .On(host::Event::Enter,
                [this, stage] {
                  Clear(stage);
                  cmn.cursors.SetCursor(CURSOR_HAND);
                })
            .On(host::Event::Leave, [this] { cmn.cursors.SetCursor(CURSOR_DEFAULT); })
            .On(host::Event::DragStart, [this, stage, p] { Begin(stage, p); })
            .On(host::Event::DragMove, [this, stage] { Moved(stage); })
            .On(host::Event::DragEnter, [this, stage, p] { Entered(stage, p); })
            // The dragged point hears the release wherever it is let go; `Judge` heeds only a stroke not yet judged.
            .On(host::Event::Drop, [this] { Judge(); });
      });
    }
  }

  // The panel in play. Light already drawn stays while the level runs.
  void Update() override {
    const int in_play = Saved().Stage();
    for (int stage = 1; stage <= LightPaths::STAGES; ++stage) {
      scene[Stage(stage)].SetAlpha(stage == in_play ? 1 : 0).SetInput(stage == in_play);
    }
    Clear(in_play);
  }

  void Restart() override {
    stroke_ = {};
    Saved() = {};
    for (const auto& [beam, lit] : beams_) scene[beam].SetAlpha(0);
    beams_.clear();
    for (int stage = 1; stage <= LightPaths::STAGES; ++stage) HideHighlights(stage, /*all=*/true);
  }
  void Solve() override { Saved().Solve(); }
  bool IsSolved() override { return Saved().IsSolved(); }

  // The field fades, something appears where it was, and the panel folds back into the device.
  Steps Finale() override {
    const auto fold = [](Hub& hub, host::Callback go_on) {
      const host::Object panel = hub.scene[PANEL];
      panel.Animate(Property::Alpha, {{0, {}, 1}, {PANEL_TURN_TIME, {}, 1}, {PANEL_ZOOM_TIME, {}, 0}});
      panel.Animate(Pair::Position,
                    {{0, {}, {0, 0}}, {PANEL_TURN_TIME, {}, PANEL_FOLDED_AT}, {PANEL_ZOOM_TIME, {}, PANEL_FOLDED_AT}});
      panel.Animate(Pair::Scale,
                    {{0, {}, {1, 1}},
                     {PANEL_TURN_TIME, {}, {PANEL_FOLDED_SCALE, PANEL_FOLDED_SCALE}},
                     {PANEL_ZOOM_TIME, {}, {PANEL_FOLDED_SCALE, PANEL_FOLDED_SCALE}}},
                    std::move(go_on));
    };
    return {Sound("level3/sfx/aud_win_device_lvl3"),
            Sound("aud_win_mg"),
            Meanwhile({Fade(LIGHTS, 1, 0, WIN_FADE_TIME)}),
            Meanwhile({Fade(APPEARING, 0, 1, WIN_FADE_TIME)}),
            Fade(FIELD, 1, 0, WIN_FADE_TIME),
            Play(APPEARING, "appearing"),
            Step::Holding(fold)};
  }

 private:
  LightPaths& Saved() { return State<LightPaths>(); }

  template <class Each>
  static void ForEachPoint(int stage, Each each) {
    for (int i = 1; i <= LightPaths::Size(stage); ++i) {
      for (int j = 1; j <= LightPaths::Size(stage); ++j) each(LightPoint{i, j});
    }
  }

  std::string Drawn(const char* what) const {
    return "level3/sfx/aud_" + std::string(what) + std::to_string(cmn.engine.random.Between(1, SOUNDS)) +
           "_mmg_lightning";
  }

  // The pointer comes over a point without a stroke: every point of the panel takes one again, but those of finished
  // paths.
  void Clear(int stage) {
    if (stroke_.IsOpen()) return;
    stroke_ = {};
    const LightPaths& device = Saved();
    ForEachPoint(stage, [&](LightPoint p) {
      const bool off = stage == device.Stage() && device.IsOff(p) && !LightPaths::IsCrossing(stage, p);
      scene[Zone(stage, p)].SetInput(!off).SetActive(!off);
    });
  }

  void Begin(int stage, LightPoint p) {
    if (!IsRunning() || stage != Saved().Stage()) return;
    stroke_ = LightStroke(stage, p);
    scene[Highlight(stage, p)].SetAlpha(1);
    cmn.audio.PlayAudio(Channel::Sfx, Drawn("clk_light"));
  }

  void Moved(int stage) {
    if (!stroke_.IsOpen() || stroke_.Stage() != stage) return;
    if (scene[Zone(stage, stroke_.First())].Intersects(FIELD)) return;
    stroke_.Cancel();
    Judge();
  }

  void Entered(int stage, LightPoint p) {
    if (!stroke_.IsOpen() || stroke_.Stage() != stage) return;
    const LightStroke::Entry entry = stroke_.Enter(p);
    if (entry.ends) return Judge();
    if (entry.lit) {
      scene[Highlight(stage, p)].SetAlpha(1);
      scene[Zone(stage, p)].SetDraggable(false);
    }
    if (entry.counted && LightPaths::IsCrossing(stage, p)) {
      scene[CrossingLight(stage, p, stroke_.Colour(), stroke_.Visits(p))].SetAlpha(1);
    }
    if (entry.from) Draw(stage, *entry.from, p);
  }

  void Draw(int stage, LightPoint from, LightPoint to) {
    if (std::exchange(play_light_sound_, false)) cmn.audio.PlayAudio(Channel::Sfx, BEAM_SOUND, /*loop=*/true);
    if (!LightPaths::IsCrossing(stage, to)) scene[Zone(stage, to)].SetInput(false).SetActive(false);

    const bool diagonal = LightPaths::IsDiagonal(from, to);
    const std::string sequence = stage == 1 ? (diagonal ? "big_purple_connect_1" : "big_purple_connect_2")
                                 : IsPurple(stroke_.Colour()) ? (diagonal ? "purple_connect_2" : "purple_connect_1")
                                                              : (diagonal ? "green_connect_2" : "green_connect_1");
    std::string name = Beam(from, to);
    if (!scene[name].Exists() && scene[Beam(to, from)].Exists()) name = Beam(to, from);
    host::Object beam = scene[name];
    if (!beam.Exists()) beam = cmn.scene.Create(host::Kind::Animation, name, LIGHTS);
    const Lay lay = LayFrom(from, to);
    beam.SetAlpha(1)
        .SetInput(false)
        .SetRes(BEAM_PICTURES)
        .SetAngle(lay.angle)
        .SetScale(Vec2{lay.scale_x, 1})
        // The point's highlight stands where its zone does, but is never dragged along with the pointer.
        .SetPosition(scene[Highlight(stage, from)].PositionIn(LIGHTS))
        .Play(sequence);
    beams_[name] = {stage, stroke_.Colour()};
  }

  // The end of a stroke: it is judged once, whatever ends it first, and what it drew goes unless it finished a path.
  void Judge() {
    if (!stroke_.IsOpen()) return;
    cmn.engine.pointer.CancelDrag();
    const int stage = stroke_.Stage();
    const LightPaths::Verdict verdict = Saved().Judge(stroke_);
    if (verdict == LightPaths::Verdict::Stage) NextStage(stage);
    if (verdict == LightPaths::Verdict::Won) CheckWin();
    CleanUp(stage);
  }

  void CleanUp(int stage) {
    cmn.audio.StopAudio(Channel::Sfx, BEAM_SOUND);
    play_light_sound_ = true;
    cmn.audio.PlayAudio(Channel::Sfx, Drawn("drop_light"));
    HideHighlights(stage, /*all=*/false);
    for (const auto& [beam, lit] : beams_) {
      if (lit.stage == stage && !IsFinished(stage, lit.colour)) scene[beam].SetAlpha(0);
    }
  }

  bool IsFinished(int stage, Light colour) {
    const LightPaths& device = Saved();
    if (stage != device.Stage()) return false;
    const auto& paths = LightPaths::Paths(stage);
    for (int path = 0; path < std::ssize(paths); ++path) {
      if (paths.at(path).colour == colour) return device.IsDone(stage, path);
    }
    return false;
  }

  // The highlights of the points and crossings of every path not yet finished, or of all.
  void HideHighlights(int stage, bool all) {
    ForEachPoint(stage, [&](LightPoint p) {
      const Light colour = LightPaths::ColourOf(stage, p);
      const bool crossing = LightPaths::IsCrossing(stage, p);
      if (!all && !crossing && IsFinished(stage, colour)) return;
      scene[Highlight(stage, p)].SetAlpha(0);
      scene[Zone(stage, p)].SetDraggable(stage != 1 || !crossing);
      if (!crossing) return;
      if (stage == 1) {
        for (int visits = 1; visits <= CENTRE_LIGHTS; ++visits)
          scene[CrossingLight(stage, p, colour, visits)].SetAlpha(0);
        return;
      }
      for (const puzzles::LightPath& path : LightPaths::Paths(stage)) {
        const bool passes = std::ranges::find(path.crossings, p) != path.crossings.end();
        if (passes && (all || !IsFinished(stage, path.colour))) {
          scene[CrossingLight(stage, p, path.colour, 0)].SetAlpha(0);
        }
      }
    });
  }

  // The panel in play fades, the next comes up, and only then is it the one in play.
  void NextStage(int stage) {
    Steps hide_beams;
    for (const auto& [beam, lit] : beams_) {
      if (lit.stage == stage) hide_beams += {Transparent(beam)};
    }
    Run({Locked(hide_beams + Steps{Meanwhile({Fade(Stage(stage + 1), 0, 1, STAGE_FADE_TIME, Curve::EaseInOut)}),
                                   Fade(Stage(stage), 1, 0, STAGE_FADE_TIME, Curve::EaseInOut), [this] {
                                     Saved().Advance();
                                     Update();
                                   }})});
  }

  struct Lit {
    int stage = 0;
    Light colour = Light::Red;
  };
  LightStroke stroke_;                // Lives while the level runs, and starts empty.
  std::map<std::string, Lit> beams_;  // Made on first use and then only hidden: what each shows now.
  bool play_light_sound_ = true;
};

}  // namespace

std::unique_ptr<Puzzle> MakeDevicePuzzle(PuzzleFrame& frame) { return std::make_unique<DevicePuzzle>(frame); }

}  // namespace casebook::level3
