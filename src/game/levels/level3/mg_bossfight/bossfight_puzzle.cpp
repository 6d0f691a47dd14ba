/*
 * Runs a fight of four stages: two won by aiming with the pointer, a ring of triangles to turn
 * into order, and a chain of marbles to shoot down in bouts. Two numbers carry it along: the
 * record's stage is the one in play, and the fight's animstage the one whose entry is due. Winning
 * a stage raises animstage and starts the entry, whose last act is to set the record's stage and
 * call Update, which builds the new stage. Timers that arm themselves again drive the aiming, the
 * amulet and the marbles. The marble chain works on its own record, which is loaded from the saved
 * state and copied back after changes.
 */
#include "game/levels/level3/mg_bossfight/bossfight_puzzle.h"

#include <array>
#include <map>
#include <string>

#include "game/framework/hub.h"
#include "game/hud/widget.h"
#include "game/kit/replay.h"
#include "game/kit/steps.h"
#include "game/puzzles/boss_aiming.h"
#include "game/puzzles/boss_fight.h"
#include "game/puzzles/marble_chain.h"
#include "game/puzzles/triangle_ring.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using host::Curve;
using host::Property;
using host::Vec2;
using puzzles::BossAiming;
using puzzles::BossFight;
using puzzles::MarbleChain;
using puzzles::TriangleRing;

constexpr double AIMING_PERIOD = 0.001;
constexpr double ARROW_PERIOD = 0.01;  // The amulet follows the pointer.
constexpr double PAUSE = 0.35;         // Before a new bout, or the win.
// Shorter than PAUSE, so the old chain has faded and been deleted before StartGame shows the first
// ball of the next bout.
constexpr double BALL_FADE = 0.3;
constexpr double ROLL = 0.04;  // Radians that a rolling ball turns at each step.
constexpr double HAND_RISES = 0.5;
constexpr double HAND_RISES_FROM = 400;
constexpr double STAGE_FADES_IN = 0.5;
constexpr double SEGMENT_LIGHTS = 0.3;
constexpr double RING_FADES_OUT = 1;
constexpr double FIGHT_MUSIC_LENGTH = 80.6;
constexpr int CLICK_SOUNDS = 3;
constexpr int SHOT_SOUNDS = 5;

// The health bar: its fill is cut at 112 - 13 p with p points still needed, and its marker stands 33 px left of that.
constexpr double HEALTH_EMPTY = 112;
constexpr double POINT_WIDTH = 13;
constexpr double MARKER_OFFSET = 33;
// With 18 points needed the cut is 112 - 13 * 18 = -122, so the whole fill is 112 + 122 = 234 px
// wide.
constexpr double FILL_LEFT = -122;  // The fill's left edge, where the cut stands at the start of a bout.
constexpr double FILL_HEIGHT = 24;

const std::string FIGHT_MUSIC = "level3/sfx/aud_fight_mus";
const std::string FIGHT_MUSIC_AGAIN = "level3/sfx/aud_fight_2_mus";
const std::string STORAGE_AMBIENCE = "level3/env/aud_storage_env_1";
const std::string BALL_PICTURES = "assets/levels/level3/mg_bossfight/layers/fireballs/";
const std::array<std::string, MarbleChain::COLOURS> COLOUR_NAMES{"blue", "green", "yellow", "purple", "red"};

// Where a triangle is drawn on each cell, from 1.
constexpr std::array<Vec2, TriangleRing::CELLS> CELL_AT{{
    {337, 324}, {428, 375}, {337, 426}, {429, 427}, {428, 324}, {337, 375}, {338, 119}, {427, 120}, {336, 170},
    {427, 169}, {336, 221}, {427, 222}, {246, 273}, {337, 274}, {428, 271}, {519, 274}, {246, 325}, {518, 323},
    {246, 375}, {519, 376}, {156, 427}, {247, 427}, {518, 426}, {609, 427}, {156, 478}, {246, 477}, {336, 479},
    {428, 477}, {519, 479}, {609, 478}, {156, 528}, {246, 529}, {338, 528}, {428, 529}, {519, 529}, {610, 530},
}};
constexpr double HALF_TURN = 3.14159265358979;

// Stage 1 gives "level3/sfx/aud_attack_1_mg_bossfight" as it begins and
// "level3/sfx/aud_attack_1_win_mg_bossfight" once it is won.
std::string AttackSound(int stage, bool won) {
  return "level3/sfx/aud_attack_" + std::to_string(stage) + (won ? "_win" : "") + "_mg_bossfight";
}
std::string AttackAmbience(int stage) { return "level3/env/aud_attack_" + std::to_string(stage) + "_env_mg_bossfight"; }
// Colours count from 1 and the names from 0, so colour 3 is "yellow". Colour 0 would wrap to a
// huge index, and `at` would throw.
std::string BallPicture(int colour) { return BALL_PICTURES + COLOUR_NAMES.at(static_cast<std::size_t>(colour - 1)); }
Vec2 ToVec(MarbleChain::Point point) { return {point.x, point.y}; }

class BossFightPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int zone = 1; zone <= TriangleRing::RINGS; ++zone) {
      scene[Obj("zone", zone)].OnPress([this, zone] { Click(zone); });
      scene[Obj("zone", zone)].OnHover([this, zone] { Light(zone, true); }, [this, zone] { Light(zone, false); });
    }
    // The amulet and the pieces of background around it act as one target: a press on any of them
    // fires, and while the pointer is over one the amulet follows it.
    for (const std::string& part : {Obj("back"), Obj("back_low"), Obj("back_left"), Obj("back_right"), Spr("amulet")}) {
      scene[part].OnPress([this] { FireNewBall(); });
      scene[part].OnHover(
          [this] {
            cmn.cursors.SetCursor(CURSOR_HAND);
            ArrowAnim();
          },
          [this] {
            cmn.cursors.SetCursor(CURSOR_DEFAULT);
            Timer("arrow").SetPlaying(false);
          });
    }
  }

  // Builds the stage in play from the saved state. It also ends a stage's entry, so it must leave
  // the stage right whether or not the entry's animations have just set it up.
  void Update() override {
    // Asked before Load, which fills in the defaults and would make the answer false every time.
    // OnShow picks its music by it.
    first_opening_ = !Fight().HasDefaults();
    Load();
    const int stage = Stage();
    scene[Obj("stage", stage)].SetVisible(true).SetInput(true).SetAlpha(1);
    // A segment is lit for a stage already behind: in stage 3 segments 1 and 2 are lit and 3 is
    // dark.
    for (int won = 1; won < BossFight::CHAIN; ++won) {
      scene[Segment(won)].SetAlpha(won < stage ? 1 : 0);
    }
    const std::string hand = Anm("warm_light_hand");
    switch (stage) {
      case BossFight::SUN:
        Aim(BossAiming::SUN);
        Run({Appear(Anm("ice_all"), "ice_all"), Appear(Anm("man"), "man"), Appear(hand, "hand"),
             Delete(Anm("ice_start"))});
        break;
      case BossFight::MOON:
        Run({Appear(Anm("fire_all_fx"), "fire_fx"), Appear(Anm("fire_all"), "fire_all"), Reveal(hand), Opaque(hand),
             Resume(hand)});
        Aim(BossAiming::MOON);
        break;
      case BossFight::RING:
        Run({Appear(Anm("scary_all"), "scary_all")});
        DrawTriangles();
        break;
      case BossFight::CHAIN:
        Run({Delete(Obj("stage_bar")), Appear(Anm("fireballs"), "fireballs"), Reveal(Anm("for_amulet")),
             Opaque(Anm("for_amulet"))});
        // While a bout is ending, the timer of ResetBout starts the next one itself, and after the
        // win none is wanted. Starting one here as well would put two first balls on the path.
        if (!resetting_ && !won_) BeginBout();
        break;
      default: break;
    }
  }

  void OnShow() override {
    cmn.audio.StopMusEnv();
    // The first theme belongs to the story's first fight; a replay goes straight to the second.
    if (first_opening_ && !IsReplay(cmn)) {
      Timer("first_env").SetPlaying(true);
      cmn.audio.PlayMusEnv(FIGHT_MUSIC, false, FIGHT_MUSIC_LENGTH);
    } else {
      cmn.audio.PlayMusEnv(FIGHT_MUSIC_AGAIN, true);
    }
    Ambience();
    // The fight was left in the middle of an entry, or has not yet begun its first. The record's
    // stage still holds the old number then, so the entry is played again from its start.
    if (Fight().animstage > Stage()) ChangeStageAnim();
    // Catches a ring that was saved solved before its passage was marked as due. With an entry
    // just started above, the ring's test fails, since animstage is no longer RING.
    CheckStage();
  }

  // Nothing of the fight runs on while it is off screen: a bout would be lost there, and take the lock in another
  // room. Coming back rebuilds the stage, plays a stage's entry that was due again, and starts a bout afresh. What
  // held the lock as the fight was left (an entry, a lost bout, the pause before the next) is over, and the frame
  // gives its lock up.
  void OnHide() override {
    for (const char* timer : {"elements", "arrow", "gametimer", "resetskip"}) Timer(timer).SetPlaying(false);
    // Stopped as well as hidden, because the end of this animation calls ResetBout, which would
    // take the lock and start a bout.
    scene[Anm("wrong")].StopPlaying().SetAlpha(0);
    EndShot();
    resetting_ = false;
  }

  // The aiming stages depend only on where the pointer is, so they have no progress to put back.
  void Restart() override {
    switch (Stage()) {
      case BossFight::RING: Fight().SetRing(TriangleRing::Start()); break;
      case BossFight::CHAIN: ResetBout(false); break;
      default: break;
    }
  }
  // The fight's state, the record's stage and the win flag are kept in three places, and a new
  // start has to clear them all.
  void Begin() override {
    Fight() = {};
    Record().stage = 0;
    won_ = false;
  }
  void Solve() override { won_ = true; }  // Each stage's skip is its own (`Skipping`); this is only the win.
  bool IsSolved() override { return won_; }

  Steps Skipping(const Step&) override {
    BossFight& fight = Fight();
    if (fight.animstage != Stage()) return {};  // An entry is already on its way.
    switch (Stage()) {
      case BossFight::SUN:
      case BossFight::MOON:
        // Raising animstage also ends the aiming: the next pass of Aim finds the stage no longer
        // in play, draws once more and does not arm its timer again.
        return {[this] {
          Fight().animstage = Stage() + 1;
          ChangeStageAnim();
        }};
      case BossFight::RING:
        // Not drawn: the ring fades out with the triangles where they stood.
        return {[this] {
          Fight().SetRing(TriangleRing::Solved());
          CheckStage();
        }};
      case BossFight::CHAIN: return {[this] { ResetBout(true); }};
      default: return {};
    }
  }

  Steps Finale() override { return {Sound("aud_win_mg")}; }

 private:
  BossFight& Fight() { return State<BossFight>(); }
  int Stage() { return Record().stage; }
  host::Object Timer(const char* name) const { return scene[Part("tmr", name)]; }
  std::string Segment(int stage) const { return Spr("bar_inside" + std::to_string(stage)); }  // Lit once it is won.

  // Makes the saved state fit to play and hands its marble part to the chain. Whatever the chain
  // holds that has not been saved is overwritten here.
  void Load() {
    BossFight& fight = Fight();
    if (!fight.HasDefaults()) {
      fight.Default();
      Record().stage = 0;
    } else if (!fight.Ring().IsValid()) {
      fight.SetRing(TriangleRing::Start());  // A layout that makes no sense is laid out afresh.
    }
    // Points are not carried over: a bout that was left half won is played again from the full
    // number.
    fight.state.balls_points = MarbleChain::POINTS_TO_WIN;
    chain_.record() = fight.state;
  }
  void Save() { Fight().state = chain_.record(); }

  // Stages 1 to 3 have an ambience of their own, such as
  // "level3/env/aud_attack_2_env_mg_bossfight" for stage 2. Before the first entry and in the
  // marble stage the storage's is heard.
  void Ambience() {
    const int stage = Stage();
    cmn.audio.EnvPlay({stage >= BossFight::SUN && stage < BossFight::CHAIN ? AttackAmbience(stage) : STORAGE_AMBIENCE},
                      0);
  }

  // The entry of the stage that is due. It ends with that stage in play.
  void ChangeStageAnim() {
    const int entering = Fight().animstage;
    // The record's stage changes only in this last step. Until then Stage() names the old stage
    // while animstage names the new one, and that difference is how other methods know an entry is
    // under way. Update comes after the change, since it builds whatever Stage() names.
    const Step enter = [this, entering] {
      Record().stage = entering;
      Update();
      Ambience();
    };
    switch (entering) {
      case BossFight::SUN: IntoSun(enter); break;
      case BossFight::MOON: IntoMoon(enter); break;
      case BossFight::RING: IntoRing(enter); break;
      case BossFight::CHAIN: IntoChain(enter); break;
      default: break;
    }
  }

  Step FadeIn(const std::string& group) { return Sequence({Show(group), Fade(group, 0, 1, STAGE_FADES_IN)}); }
  Step Appear(const std::string& animation, const std::string& sequence) {
    return Sequence({Reveal(animation), Opaque(animation), Start(animation, sequence)});
  }

  void IntoSun(const Step& enter) {
    const std::string hand = Anm("warm_light_hand");
    // Draw places the hand and scales the pieces to the pointer before the stage fades in, so they
    // do not jump when play starts. It has no test for a hit, so the stage cannot be won during
    // its own entry. `enter` stands outside the locked steps and runs after them.
    Steps{HoldingLock({Sound(AttackSound(1, false)), Reveal(Anm("ice_start")), Opaque(Anm("ice_start")),
                       Play(Anm("ice_start"), "ice_start"), [this] { Draw(BossAiming::SUN); },
                       Appear(Anm("ice_all"), "ice_all"), Appear(hand, "hand"), Appear(Anm("man"), "man"),
                       Delete(Anm("ice_start")),
                       Meanwhile({Animate(hand, Property::Y,
                                          {{0, Curve::Linear, HAND_RISES_FROM}, {HAND_RISES, Curve::Linear, 0}})}),
                       FadeIn(Obj("stage", BossFight::SUN))}),
          enter}
        .Run(cmn);
  }

  void IntoMoon(const Step& enter) {
    const std::string ice = Anm("ice_all");
    // The ice keeps full alpha for 1.5 seconds and is gone at 3, while "ice_stop" plays beside it.
    // The first segment lights during the fire's start, and the moon's pieces are drawn before
    // their stage fades in, as the sun's are.
    Steps{HoldingLock({Sound(AttackSound(1, true)), Reveal(Anm("ice_stop")), Opaque(Anm("ice_stop")),
                       Delete(Obj("stage", BossFight::SUN)),
                       Meanwhile({Animate(ice, Property::Alpha,
                                          {{0, Curve::Linear, 1}, {1.5, Curve::Linear, 1}, {3, Curve::Linear, 0}})}),
                       Play(Anm("ice_stop"), "ice_stop"), Sound(AttackSound(2, false)),
                       Delete(ice, Anm("ice_stop"), Anm("man")), Reveal(Anm("fire_start")), Opaque(Anm("fire_start")),
                       Meanwhile({Wait(1.3), Appear(Anm("fire_all_fx"), "fire_fx")}),
                       Meanwhile({Fade(Segment(1), 0, 1, SEGMENT_LIGHTS)}), Play(Anm("fire_start"), "fire_start"),
                       [this] { Draw(BossAiming::MOON); }, Appear(Anm("fire_all"), "fire_all"),
                       Delete(Anm("fire_start")), FadeIn(Obj("stage", BossFight::MOON))}),
          enter}
        .Run(cmn);
  }

  void IntoRing(const Step& enter) {
    // The warm hand is deleted here, because it serves the two aiming stages and Update does not
    // bring it back for the ring.
    Steps{HoldingLock({Sound(AttackSound(2, true)), Reveal(Anm("fire_stop")), Opaque(Anm("fire_stop")),
                       Delete(Obj("stage", BossFight::MOON), Anm("fire_all"), Anm("fire_all_fx")),
                       Meanwhile({Wait(1.4), Appear(Anm("scary_all"), "scary_all")}),
                       Meanwhile({Fade(Segment(2), 0, 1, SEGMENT_LIGHTS)}), Delete(Anm("warm_light_hand")),
                       Play(Anm("fire_stop"), "fire_stop"), Sound(AttackSound(3, false)),
                       FadeIn(Obj("stage", BossFight::RING))}),
          Delete(Anm("fire_stop")), enter}
        .Run(cmn);
  }

  // The ring still takes presses in the passage's first second; they move triangles, but start no second passage.
  void IntoChain(const Step& enter) {
    const std::string ring = Obj("stage", BossFight::RING);
    // The lock is held only from the fourth step, after the ring has faded. Until `enter` runs,
    // Stage() is still RING but animstage is CHAIN, so CheckStage turns down a ring that is solved
    // again. The passage's own pictures are deleted after `enter`, when the marble stage has
    // already been built beneath it.
    Steps{Sound(AttackSound(3, true)),
          Meanwhile({Fade(Segment(3), 0, 1, SEGMENT_LIGHTS)}),
          Fade(ring, 1, 0, RING_FADES_OUT),
          HoldingLock({Reveal(Anm("perehod"), Spr("perehod_caption")), Opaque(Anm("perehod"), Spr("perehod_caption")),
                       Transparent(ring), NoInput(ring), Delete(Anm("scary_all"), Obj("stage_bar")),
                       Reveal(Anm("dark")), Start(Anm("dark"), "dark"), Play(Anm("perehod"), "perehod")}),
          enter,
          Delete(Anm("perehod"), Spr("perehod_caption"))}
        .Run(cmn);
  }

  // Stages 1 and 2: the pieces follow the pointer on every pass, and only a stage in play looks for the hit.
  void Aim(const BossAiming::Figure& figure) {
    // An entry that is due has already raised animstage, so the stage it leaves is no longer in
    // play. The pieces are then drawn once, with no new timer and no test.
    const bool in_play = Stage() == figure.stage && Fight().animstage == Stage();
    // The callback keeps a reference to the figure, so the figure must outlive the timer. The two
    // that Update passes are BossAiming's own constants.
    if (in_play) Timer("elements").StartTimer(AIMING_PERIOD, [this, &figure] { Aim(figure); });
    const BossAiming::Point pointer = Draw(figure);
    if (!in_play || !BossAiming::IsHit(figure, pointer)) return;
    // Cancels the pass that was armed a few lines above, before the hit was known. The lock is
    // taken at once, ahead of the entry's own steps.
    Timer("elements").SetPlaying(false);
    HoldLock(true);
    Fight().animstage = figure.stage + 1;
    ChangeStageAnim();
  }

  // Returns the very pointer position it drew with, so that Aim tests for a hit on what is shown
  // and not on a later reading.
  BossAiming::Point Draw(const BossAiming::Figure& figure) {
    const Vec2 at = cmn.engine.pointer.Position();
    const BossAiming::Point pointer{at.x, at.y};
    const std::string piece = figure.stage == BossFight::SUN ? "stage_1_sun" : "stage_2_moon";
    // Pieces count from 1, one for each entry in the figure's stretch table, so the scene needs a
    // sprite for each of those entries.
    for (int i = 1; i <= static_cast<int>(figure.stretch.size()); ++i) {
      const BossAiming::Point scale = BossAiming::PieceScale(figure, i, pointer);
      scene[Spr(piece, i)].SetScale(Vec2{scale.x, scale.y});
    }
    const BossAiming::Point hand = BossAiming::Hand(pointer);
    scene[Anm("warm_light_hand")].SetPosition({hand.x, hand.y});
    return pointer;
  }

  // Stage 3.
  void Click(int zone) {
    // The turn is made on a copy and stored with SetRing; DrawTriangles and CheckStage both read
    // the stored ring, so they come after it.
    TriangleRing ring = Fight().Ring();
    ring.Turn(zone);
    Fight().SetRing(ring);
    DrawTriangles();
    Run({Sound("level3/sfx/aud_clk_triangle" + std::to_string(cmn.engine.random.Between(1, CLICK_SOUNDS)) +
               "_rm_bossfight")});
    CheckStage();
  }

  void Light(int zone, bool over) {
    cmn.cursors.ShowCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
    scene[Spr("stage_3_button_light", zone)].AnimateTo(Property::Alpha, over ? 1 : 0, SEGMENT_LIGHTS);
  }

  // A ring's cells hold cell numbers from 1: a triangle whose cell is 7 is drawn at CELL_AT[6],
  // {338, 119}. Its angle is either none or a half turn.
  void DrawTriangles() {
    const TriangleRing ring = Fight().Ring();
    for (int t = 1; t <= TriangleRing::TRIANGLES; ++t) {
      const auto index = static_cast<std::size_t>(t - 1);
      scene[Spr("stage_3_add", t)]
          .SetPosition(CELL_AT.at(static_cast<std::size_t>(ring.cells[index] - 1)))
          .SetAngle(ring.angles[index] == TriangleRing::TURNED ? HALF_TURN : 0);
    }
  }

  // The win tests of the ring and of the chain's bouts; the sun and the moon are won by their aiming.
  void CheckStage() {
    BossFight& fight = Fight();
    // Asking for animstage as well as the stage lets a solved ring start its passage once,
    // although presses can still bring the test here during the fade.
    if (Stage() == BossFight::RING && fight.animstage == BossFight::RING && fight.Ring().IsSolved()) {
      fight.animstage = BossFight::CHAIN;
      ChangeStageAnim();
    } else if (Stage() == BossFight::CHAIN && !resetting_ && !won_ && chain_.record().balls_points == 0) {
      // WinBout is called once for a won bout, and its answer chooses between the fight's win and
      // another bout. The resetting_ and won_ tests keep the zero points from being counted again.
      ResetBout(fight.WinBout() == BossFight::BoutOutcome::FightWon);
    }
  }

  // Stage 4.
  int DrawColour() { return cmn.engine.random.Between(1, MarbleChain::COLOURS); }
  MarbleChain::Draw Colours() {
    return [this] { return DrawColour(); };
  }
  double StepTime() { return Fight().StepTime(); }

  // Moves the amulet sideways only and arms its own timer, so it goes on until the hover ends or
  // the fight is hidden.
  void ArrowAnim() {
    scene[Spr("amulet")].SetX(cmn.engine.pointer.Position().x);
    Timer("arrow").StartTimer(ARROW_PERIOD, [this] { ArrowAnim(); });
  }

  void LoadAmulet() {
    scene[Spr("amulet_ball")]
        .SetRes(BallPicture(chain_.record().loaded_ball_color))
        .Animate(host::Pair::Scale, {{0, Curve::EaseInOut, {0, 0}}, {BALL_FADE, Curve::EaseInOut, {1, 1}}});
  }

  void BeginBout() {
    Timer("gametimer").SetPlaying(false);
    ClearBalls(false);
    LoadAmulet();
    // The record already holds the full number after Load, so the bar goes from -122 to -122 in no
    // time, which simply sets it to its start.
    SetHealth(MarbleChain::POINTS_TO_WIN, 0);
    // Has to follow SetHealth, which makes the marker visible.
    scene[Spr("bar_detector")].SetAlpha(0);
    StartGame();
  }

  void StartGame() {
    // NewBout puts the first ball on the chain and gives its id; ShowNewBall then finds that ball
    // at the chain's end.
    ShowNewBall(chain_.NewBout(Colours()));
    Save();
    Timer("gametimer").StartTimer(StepTime(), [this] { MoveBalls(); });
  }

  void FireNewBall() {
    const double now = cmn.engine.Now();
    if (!chain_.CanFire(now)) return;
    Run({Sound("level3/sfx/aud_use_ball" + std::to_string(cmn.engine.random.Between(1, SHOT_SOUNDS)) +
               "_rm_bossfight")});
    const Vec2 from = scene[Spr("amulet_ball")].PositionIn(TOP_LAYER);
    // Fire makes the shot and changes the colour that is loaded. The flying picture therefore
    // takes its colour from the shot, and LoadAmulet, called last, shows the ball that comes next.
    chain_.Fire({from.x, from.y}, now, Colours());
    Save();
    const MarbleChain::Shot& shot = *chain_.shot();
    scene[Anm("for_amulet")].Play("for_amulet");
    scene[Spr("flying")]
        .Clone("_ball")
        .AttachTo(Obj("fireballshub"))
        .SetRes(BallPicture(shot.color))
        .SetVisible(true)
        .Animate(host::Pair::Position,
                 {{0, Curve::Linear, from}, {MarbleChain::FLIGHT_TIME, Curve::Linear, ToVec(shot.to)}},
                 [this] { EndShot(); });
    LoadAmulet();
  }

  // Ends a shot that reached the end of its flight or was cut off by leaving. The picture may
  // already be gone, since a hit deletes it in MoveBalls, so it is looked for first.
  void EndShot() {
    chain_.EndShot();
    if (const host::Object flying = scene[Spr("flying_ball")]; flying.Exists()) flying.Delete();
  }

  // Has to match the names that the clones get from their "_" and id, or the later steps would not
  // find their pictures.
  std::string BallName(int id) const { return Spr("ball", id); }

  void ShowNewBall(int id) {
    // The ball is taken from the end of the chain and `id` only names the picture, so this must be
    // called while the new ball is still the last one.
    const MarbleChain::Ball& ball = chain_.balls().back();
    scene[Spr("ball")]
        .Clone("_" + std::to_string(id))
        .AttachTo(Obj("ballshub"))
        .SetRes(BallPicture(ball.color))
        .SetPosition(ToVec(chain_.At(ball)))
        .SetVisible(true)
        .SetAlpha(0)
        .SetScale(0)
        .AnimateTo(Property::Alpha, 1, BALL_FADE)
        .AnimateTo(host::Pair::Scale, {1, 1}, BALL_FADE);
  }

  // One beat of the chain: the model takes its whole step at once, and the pictures then glide to
  // the new places during the time until the next beat. The report says what rolled, hit, burst or
  // was fed in.
  void MoveBalls() {
    const int points = chain_.record().balls_points;
    const MarbleChain::StepReport report = chain_.Step(cmn.engine.Now(), Colours());
    Save();
    // Returns without arming the timer again, so the chain stands still until the next bout.
    if (report.lost) return Loser();

    std::map<int, const MarbleChain::Ball*> by_id;
    for (const MarbleChain::Ball& ball : chain_.balls()) by_id[ball.id] = &ball;
    const double step = StepTime();
    for (int id : report.rolled) {
      const auto found = by_id.find(id);
      if (found == by_id.end()) continue;  // It burst in this very step.
      const MarbleChain::Ball& ball = *found->second;
      const host::Object picture = scene[BallName(id)];
      // The glide starts one path point before the ball's place: pos 5 starts from index 3. For
      // pos 1 the index would be -1, so it is held at 0.
      const Vec2 from = ToVec(MarbleChain::Path()[static_cast<std::size_t>(std::max(ball.pos - 2, 0))]);
      picture.Animate(host::Pair::Position, {{0, Curve::Linear, from}, {step, Curve::Linear, ToVec(chain_.At(ball))}});
      picture.Animate(Property::Angle,
                      {{0, Curve::Linear, picture.Angle()}, {step, Curve::Linear, picture.Angle() + ROLL}});
    }
    if (report.hit) {
      // The shot has become a ball of the chain. Its flying picture is replaced by one named after
      // its chain id, which slides from the point of the hit into its place.
      scene[Spr("flying_ball")].Delete();
      const int colour = by_id.at(report.hit->id)->color;
      scene[Spr("ball")]
          .Clone("_" + std::to_string(report.hit->id))
          .AttachTo(Obj("ballshub"))
          .SetRes(BallPicture(colour))
          .SetVisible(true)
          .Animate(host::Pair::Position, {{0, Curve::Linear, ToVec(report.hit->from)},
                                          {MarbleChain::SLIDE_TIME, Curve::Linear, ToVec(report.hit->to)}});
    }
    for (int run = 0; run < report.bursts_sounded; ++run) Run({Sound("level3/sfx/aud_dropball_rm_bossfight")});
    for (const MarbleChain::Burst& burst : report.bursts) Burst(burst);
    // `points` is the count from before the step, so the bar moves from the old value to the one
    // now in the record.
    if (chain_.record().balls_points != points) SetHealth(points, BALL_FADE);
    if (report.fed) ShowNewBall(*report.fed);

    // Armed before CheckStage, because a bout won in this step ends in ResetBout, which stops this
    // timer. In the other order the chain would go on moving through the pause.
    Timer("gametimer").StartTimer(step, [this] { MoveBalls(); });
    CheckStage();
  }

  void Burst(const MarbleChain::Burst& burst) {
    const std::string name = BallName(burst.id);
    const std::string glow = Spr("ball_light") + "_" + std::to_string(burst.id);
    scene[glow].AttachTo(TOP_LAYER).SetPosition(ToVec(burst.at)).SetVisible(true);
    scene[glow].Animate(Property::Alpha, {{0, Curve::Linear, 0}, {0.15, Curve::Linear, 0.7}, {0.3, Curve::Linear, 0}},
                        [this, glow] { scene[glow].Delete(); });
    scene[glow].Animate(host::Pair::Scale, {{0, Curve::Linear, {0.8, 0.8}}, {0.3, Curve::Linear, {1.2, 1.2}}});
    FadeOut(name, 1, 1);
  }

  void FadeOut(const std::string& name, double alpha, double scale) {
    const host::Object picture = scene[name];
    // The picture is deleted by the end of its alpha's fade, and the scale shrinks over the same
    // time, so it has reached nothing when it goes.
    picture.Animate(Property::Alpha, {{0, Curve::Linear, alpha}, {BALL_FADE, Curve::Linear, 0}},
                    [this, name] { scene[name].Delete(); });
    picture.Animate(host::Pair::Scale, {{0, Curve::Linear, {scale, scale}}, {BALL_FADE, Curve::Linear, {0, 0}}});
  }

  // Every ball of the chain goes: at once, or fading from where it stands.
  void ClearBalls(bool fade) {
    for (const std::string& name : scene[Obj("ballshub")].Children()) {
      if (!fade) {
        scene[name].Delete();
        continue;
      }
      // A ball may still be growing in as the bout ends, so it fades from the alpha and scale it
      // has now and does not flash up to full size first.
      const host::Object picture = scene[name];
      FadeOut(name, picture.Alpha(), picture.Scale().x);
    }
    chain_.Clear();
    Save();
  }

  // With `needed` points still to win: the fill's cut and the marker, moving there in `time`.
  void SetHealth(int needed, double time) {
    // `needed` is where the bar comes from and the record's points are where it goes. From 18 to
    // 15 points the cut moves from -122 to -83, so CropX runs from 0 to 39 and the marker from
    // -155 to -116.
    const double cut = HEALTH_EMPTY - POINT_WIDTH * chain_.record().balls_points;
    const double was = HEALTH_EMPTY - POINT_WIDTH * needed;
    const host::Object fill = scene[Spr("bar_add")];
    // The crop has to exist before CropX can be moved. It is made once, at the full 234 by 24 px,
    // and later calls keep it.
    if (!fill.Crop()) fill.SetCrop(host::Rect{0, 0, HEALTH_EMPTY - FILL_LEFT, FILL_HEIGHT});
    fill.Animate(Property::CropX, {{0, Curve::Linear, was - FILL_LEFT}, {time, Curve::Linear, cut - FILL_LEFT}});
    scene[Spr("bar_detector")].SetAlpha(1).Animate(
        Property::X, {{0, Curve::Linear, was - MARKER_OFFSET}, {time, Curve::Linear, cut - MARKER_OFFSET}});
  }

  void Loser() {
    // The lock is held through the animation and on through the pause that ResetBout begins when
    // it ends.
    HoldLock(true);
    Timer("gametimer").SetPlaying(false);
    ClearBalls(true);
    scene[Anm("wrong")].SetVisible(true).SetAlpha(1).Play("wrong", [this] {
      ResetBout(false);
      scene[Anm("wrong")].SetAlpha(0);
    });
  }

  // Ends the bout in play: into a new bout after a pause, or, with `win`, into the win.
  void ResetBout(bool win) {
    // Set before anything else, so that neither Update nor CheckStage starts or counts a bout
    // during the pause.
    resetting_ = true;
    HoldLock(true);
    Timer("gametimer").SetPlaying(false);
    ClearBalls(true);
    if (win) {
      chain_.record().balls_points = 0;
      Save();
      Timer("resetskip").StartTimer(PAUSE, [this] {
        HoldLock(false);
        resetting_ = false;
        // The points are 0 by now and resetting_ is off, so this flag is what stops CheckStage
        // from taking them for another won bout. CheckWin comes last because IsSolved reads it.
        won_ = true;
        CheckWin();
      });
      return;
    }
    // Kept before the refill, as the place the bar runs back from: after a won bout that is 0
    // points, so the cut goes from 112 back to -122.
    const int needed = chain_.record().balls_points;
    chain_.record().balls_points = MarbleChain::POINTS_TO_WIN;
    Save();
    SetHealth(needed, BALL_FADE);
    scene[Spr("bar_detector")].SetAlpha(0);
    Timer("resetskip").StartTimer(PAUSE, [this] {
      HoldLock(false);
      resetting_ = false;
      StartGame();
    });
  }

  MarbleChain chain_;  // The balls live only while the fight is in view; the record keeps the rest.
  // Set by each Update and read in OnShow, so Update must have run before the fight is shown.
  bool first_opening_ = false;
  bool resetting_ = false;  // Between the end of a bout and the next one, or the win.
  // Kept in this object and not in the saved state; IsSolved looks at nothing else.
  bool won_ = false;
};

}  // namespace

std::unique_ptr<Puzzle> MakeBossFightPuzzle(PuzzleFrame& frame) { return std::make_unique<BossFightPuzzle>(frame); }

}  // namespace casebook::level3
