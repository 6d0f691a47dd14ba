#include "game/levels/levelext/mg_bossfight_lvl4_ext/runes_puzzle.h"

#include <array>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "game/hud/fades.h"
#include "game/puzzles/rune_board.h"
#include "game/rules/audio.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::levelext {
namespace {

using puzzles::RuneBoard;
using Area = RuneBoard::Area;
using Pick = RuneBoard::Pick;
using host::Curve;
using host::Property;

constexpr double SYMBOL_TIME = 0.3;
constexpr double POP_TIME = 0.5;
constexpr double PAUSE = 1.1;
constexpr double TICK = 1;
const std::array<std::string, 7> AFTER_STROKE{"aud_fight_1_2_voc", "aud_fight_1_3_voc",  "aud_fight_1_8_voc",
                                              "aud_fight_1_9_voc", "aud_fight_1_10_voc", "aud_fight_1_11_voc",
                                              "aud_fight_1_12_voc"};
const std::array<std::string, 4> DURING_STROKE{"aud_fight_1_4_voc", "aud_fight_1_5_voc", "aud_fight_1_6_voc",
                                               "aud_fight_1_7_voc"};
constexpr int VOICE_COUNT = 12;
// A cleared area's particles fly to the amulet's button, and fade as they arrive.
constexpr double PARTICLE_FLIGHT = 1.0;
constexpr double PARTICLE_FADE = 0.1;
// Each drifting rune trails a faint ghost of itself, a little behind it.
constexpr double GHOST_ALPHA = 0.3;
constexpr double GHOST_DEPTH = -5;
constexpr double GHOST_SCALE = 1.2;
constexpr double GHOST_LAG = 0.2;

class RunesPuzzle final : public Puzzle {
 public:
  RunesPuzzle(PuzzleFrame& frame, RunesNames names)
      : Puzzle(frame), names_(std::move(names)), board_(Obj("area") + "_") {}

  void Bind() override {
    for (int s = 1; s <= RuneBoard::STAGES; ++s) {
      for (const Area a : board_.Areas(s)) BindPiece(AreaName(s, a), [this, s, a] { Click(s, a); });
    }
  }

  // The board of the stage in play: its areas not found take clicks; every other stage's group takes none.
  void Update() override {
    Sync();
    for (int s = 1; s <= RuneBoard::STAGES; ++s) scene[Obj("stage", s)].SetInput(s == board_.cur_level);
    if (!board_.InPlay()) return;
    const int s = board_.cur_level;
    for (const Area a : board_.Areas(s)) {
      const bool open = !board_.IsFound(s, a);
      scene[AreaName(s, a)].SetAlpha(open ? 1 : 0).SetInput(open).SetScale(1);
      scene[Rune(s, a)].SetAlpha(1);
      scene[Rune(s, a) + "_light"].SetAlpha(0);
    }
  }

  // Every opening leads into the stage reached with the sign; the first one starts the fight.
  void OnShow() override {
    Sync();
    const bool first = !board_.HasRecord();
    board_.Load();
    Store();
    StageMusic();
    if (first) Opening();
    Figure();
    SignUnderLock(board_.cur_level);
  }

  // Left while its sign holds the lock, as a switch asked for on the way in does at once, the fight stops the sign and
  // the frame gives the lock up; the way back makes the sign again.
  void OnHide() override {
    StopTimer();
    if (std::exchange(signing_, false)) scene[Anm("our_hands_sign")].StopPlaying();
  }

  void Restart() override {
    StopTimer();
    board_ = RuneBoard(Obj("area") + "_");
    board_.Load();
    Store();
    Opening();
    Figure();
    SignUnderLock(1);
    StopVoices();
  }
  void Begin() override { Restart(); }

  void Solve() override {}
  bool IsSolved() override {
    Sync();
    return board_.IsWon();
  }

  // The final stroke, without the attack sound; the win follows its end.
  Steps Skipping(const Step& solve) override {
    StopTimer();
    Sync();
    board_.Skip();
    Store();
    return {Transparent(Anm("christi1"), Anm("christi2")),
            [this] { Update(); },
            names_.story ? Nothing() : Sound("aud_shot_amulet"),
            Locked(Stroke(4)),
            [this] { StopVoices(); },
            solve};
  }

  Steps Finale() override { return {Sound("aud_win_mg"), Fade(Obj("areas"), 1, 0, 0.3), Wait(0.7)}; }
  Steps SolvedLook() override { return {Transparent(Obj("areas")), NoInput(Obj("areas"))}; }

 private:
  std::string AreaName(int s, Area a) const { return board_.AreaName(s, a); }
  std::string Rune(int s, Area a) const {
    return Spr("area") + "_" + std::to_string(s) + "_" + std::to_string(a.group) + "_" + std::to_string(a.member);
  }
  std::string VoicePath(const std::string& name) const { return names_.voices + name; }
  // What only the story's fight says and plays.
  Step Speech(NameView text) const { return names_.story ? Say(text) : Nothing(); }
  Step Spoken(const std::string& voice) const { return names_.story ? Voice(VoicePath(voice)) : Nothing(); }
  Step Effect(const std::string& sound) const { return names_.story ? Sound(names_.sounds + sound) : Nothing(); }

  // The saved part of the board lives in the record; the rest is kept here between moves.
  void Sync() {
    RuneBoard& saved = State<RuneBoard>();
    board_.cur_level = saved.cur_level;
    board_.found_items = saved.found_items;
  }
  void Store() {
    RuneBoard& saved = State<RuneBoard>();
    saved.cur_level = board_.cur_level;
    saved.found_items = board_.found_items;
  }

  // The talisman sounds with the sign that always follows at once.
  void Opening() {
    Run({Speech("bbt_bossfight_lvl4_ext_attack"), Spoken("aud_christina_3_4lvl_voc"), Start(Anm("our_hands"), "arm"),
         Start(Anm("christi1"), "christi1"), Opaque(Anm("christi1")), Transparent(Anm("christi2"), Anm("christi3"))});
  }

  // The boss's figure of the stage: the first, then the second in stage 2 and the third from stage 3 on.
  void Figure() {
    const int s = board_.cur_level;
    if (s == 2) Run({Transparent(Anm("christi1")), Opaque(Anm("christi2"))});
    if (s >= 3) Run({Transparent(Anm("christi1"), Anm("christi2")), Opaque(Anm("christi3"))});
  }

  // Which group the sign shows: the next in stage 2, the fifth in stage 4, none otherwise.
  void ShowSign() {
    const int shown = board_.cur_level % 2 == 0 && board_.sign <= RuneBoard::LAST_SIGN ? board_.sign : 0;
    for (int n = 1; n <= RuneBoard::LAST_SIGN; ++n) {
      const bool on = n == shown && !(board_.cur_level == 2 && n == RuneBoard::LAST_SIGN);
      scene[Spr("sign_symbol") + std::to_string(n)].SetAlpha(on ? 1 : 0);
      scene[Spr("sign_arm_symbol") + std::to_string(n)].SetAlpha(on ? 1 : 0);
    }
  }

  void RandomVoice(const auto& list) {
    const int length = static_cast<int>(list.size());
    int index = 0;
    do {
      index = cmn.engine.random.Between(1, length);
    } while (index == last_voice_ && length > 1);
    last_voice_ = index;
    Run({Voice(VoicePath(list[index - 1]))});
  }

  // Each stage of the story's fight has its music, looped; a won fight has the last one.
  void StageMusic() {
    if (!names_.story) return;
    cmn.audio.StopMusEnv();
    cmn.audio.PlayMusEnv(names_.sounds + "aud_christina_mg_bossfight_" + std::to_string(board_.cur_level) + "_mus",
                         true);
  }

  void StopVoices() {
    for (int n = 1; n <= VOICE_COUNT; ++n) {
      cmn.audio.StopAudio(Channel::Voc, VoicePath("aud_fight_1_" + std::to_string(n) + "_voc"), 0.5);
    }
  }

  void SignUnderLock(int s) {
    signing_ = true;
    Run({HoldingLock(Sign(s)), [this] {
           signing_ = false;
           BeginStage(true);
         }});
  }

  // The hands make the sign that leads into stage `s`.
  Steps Sign(int s) {
    return {[this, s] {
              if (s % 2 == 0) RandomVoice(DURING_STROKE);
              if (board_.cur_level == RuneBoard::STAGES) board_.sign = RuneBoard::LAST_SIGN;
              ShowSign();
            },
            Swap(Anm("our_hands"), Anm("our_hands_sign")),
            Effect("aud_see_talisman_mg_bossfight"),
            Play(Anm("our_hands_sign"), "sign"),
            [this, s] {
              if (s % 2 == 1) RandomVoice(AFTER_STROKE);
            },
            Swap(Anm("our_hands_sign"), Anm("our_hands"))};
  }

  // The stroke after stage `s`: the boss is struck, and changes her figure.
  Steps Stroke(int s) {
    const std::string before = s == 1 ? Anm("christi1") : s == 2 ? Anm("christi2") : Anm("christi3");
    const std::string after = s == 1 ? Anm("christi2") : Anm("christi3");
    const std::string struck = s == 1 ? Anm("christi_win_1") : Anm("christi_win_2");
    const std::string sequence = s == 1 ? "christi_win1" : s == 2 ? "christi_win2" : "christi_win3";
    return {Speech("bbt_bossfight_lvl4_ext_fail"),
            Spoken("aud_christina_4_4lvl_voc"),
            [this, s] {
              if (s != 1) RandomVoice(DURING_STROKE);
              ShowSign();
            },
            Transparent(before, Anm("our_hands")),
            Opaque(struck, Anm("our_hands_win")),
            [this] { StageMusic(); },
            Start(Anm("our_hands_win"), "win"),
            Play(struck, sequence),
            [this, s] {
              if (s == 1) RandomVoice(AFTER_STROKE);
            },
            Opaque(after, Anm("our_hands")),
            Transparent(struck, Anm("our_hands_win"))};
  }

  // The penalty of stage `s`: the boss strikes back, and the stage starts over.
  Steps Penalty(int s) {
    const std::string figure = s == 1 ? Anm("christi1") : s == 2 ? Anm("christi2") : Anm("christi3");
    const std::string sequence = "christi_loss" + std::to_string(s == 4 ? 3 : s);
    return {Speech("bbt_bossfight_lvl4_ext_true"),
            Spoken("aud_christina_5_4lvl_voc"),
            Effect("aud_use_wrong_rune_mg_bossfight"),
            [this, s] {
              if (s % 2 == 0) RandomVoice(DURING_STROKE);
            },
            Swap(Anm("our_hands"), Anm("our_hands_loss")),
            CrossFade(figure, Anm("christi_loss"), 0.3),
            [this] { ShowSign(); },
            Start(Anm("our_hands_loss"), "loss"),
            Play(Anm("christi_loss"), sequence),
            [this, s] {
              if (s % 2 == 1) RandomVoice(AFTER_STROKE);
            },
            Swap(Anm("our_hands_loss"), Anm("our_hands")),
            CrossFade(Anm("christi_loss"), figure, 0.3)};
  }

  // A stage starts, or starts over: its timer, its group and timer panel, its board and its drift.
  void BeginStage(bool drift) {
    if (!board_.InPlay()) {
      CheckWin();
      return;
    }
    board_.BeginStage();
    ShowSign();
    StartTimer();
    Run({Fade(Obj("stage", board_.cur_level), 0, 1, 0.3), Fade(Spr("timer_interface"), 0, 1, 0.3)});
    Update();
    Figure();
    if (drift) Drift();
  }

  // The areas drift in slow loops of their own while a stage is in play; a won fight keeps still.
  void Drift() {
    if (!board_.InPlay()) return;
    scene[Obj("areas")].Animate(
        Property::Alpha, {{0, Curve::Linear, 1}, {1, Curve::Linear, 0.7}, {2, Curve::Linear, 1}, {3, Curve::Linear, 1}},
        {}, {.loop = true});
    auto& random = cmn.engine.random;
    for (const Area a : board_.Areas(board_.cur_level)) {
      if (board_.IsFound(board_.cur_level, a)) continue;
      const double step = static_cast<double>(random.Between(50, 100)) / random.Between(5, 50);
      const host::Vec2 offset{static_cast<double>(random.Between(5, 15)), static_cast<double>(random.Between(5, 25))};
      const host::Vec2 trail{static_cast<double>(random.Between(5, 5)), static_cast<double>(random.Between(5, 5))};
      scene[AreaName(board_.cur_level, a)].Animate(host::Pair::Position,
                                                   {{0, Curve::Linear, {0, 0}},
                                                    {step, Curve::EaseInOut, offset},
                                                    {2 * step, Curve::EaseInOut, {-offset.x, -offset.y}},
                                                    {3 * step, Curve::Linear, {0, 0}}},
                                                   {}, {.loop = true, .relative = true});
      Ghost(board_.cur_level, a, step, trail);
    }
  }

  // Made anew at every drift, in place of the one before.
  void Ghost(int s, Area a, double step, host::Vec2 trail) {
    const std::string rune = Rune(s, a);
    if (!scene[rune].Exists()) return;
    scene.Create(host::Kind::Picture, rune + "_ghost", AreaName(s, a))
        .SetRes(scene[rune].Res())
        .SetAlpha(GHOST_ALPHA)
        .SetInput(false)
        .SetDepth(GHOST_DEPTH)
        .SetScale({GHOST_SCALE, GHOST_SCALE})
        .Animate(host::Pair::Position,
                 {{0, Curve::Linear, {0, 0}},
                  {GHOST_LAG + step, Curve::EaseInOut, {-trail.x, -trail.y}},
                  {GHOST_LAG + 2 * step, Curve::EaseInOut, trail},
                  {GHOST_LAG + 3 * step, Curve::Linear, {0, 0}}},
                 {}, {.loop = true, .relative = true});
  }

  // Sparks fly from a cleared area to the amulet's button.
  void Particles(int s, Area a) {
    const std::string layer = Obj("anim");
    const std::string name =
        Part("pfx", std::to_string(s) + "_" + std::to_string(a.group) + "_" + std::to_string(a.member));
    const host::Vec2 origin = scene[layer].StagePosition();
    const host::Vec2 from = scene[AreaName(s, a)].StagePosition();
    const host::Vec2 to = scene[Spr("button_amulet")].StagePosition();
    scene.Create(host::Kind::Particles, name, layer)
        .SetRes("assets/levels/levelext/mg_bossfight_lvl4_ext/anims/pfx_effect")
        .SetAdditive(true)
        .SetInput(false);
    Run({Meanwhile({Glide(name, {from.x - origin.x, from.y - origin.y}, {to.x - origin.x, to.y - origin.y},
                          PARTICLE_FLIGHT, Curve::EaseInOut)}),
         Meanwhile({Animate(name, Property::Alpha,
                            {{0, Curve::Linear, 1},
                             {PARTICLE_FLIGHT, Curve::Linear, 1},
                             {PARTICLE_FLIGHT + PARTICLE_FADE, Curve::Linear, 0}}),
                    Delete(name)})});
  }

  void StartTimer() {
    if (!board_.InPlay()) return;
    scene[Part("tmr", "timer")].StartTimer(TICK, [this] {
      if (board_.Tick()) {
        Lose();
      } else {
        StartTimer();
      }
    });
  }
  void StopTimer() {
    board_.timer_count = 0;
    scene[Part("tmr", "timer")].StartTimer(0, {});
    if (board_.InPlay()) {
      Run({Meanwhile({Fade(Obj("stage", board_.cur_level), 1, 0, 0.3)}), Fade(Spr("timer_interface"), 1, 0, 0.3)});
    }
  }

  void Click(int s, Area a) {
    if (!IsRunning() || s != board_.cur_level) return;
    const Pick pick = board_.Click(a);
    if (pick == Pick::Ignored) return;
    Run({Sound("aud_clk_ho_sfx2")});
    const bool fits = board_.IsConsistent();
    const std::string rune = Rune(s, a);
    const std::string symbol = rune + "_light";
    scene[symbol].SetRes(scene[rune].Res() + (fits ? "_win" : "_fail"));
    const Steps light{Meanwhile({Fade(rune, 1, 0, SYMBOL_TIME)}), Fade(symbol, 0, 1, SYMBOL_TIME)};
    if (pick == Pick::Open) {
      Run(light);
      return;
    }
    // A judged selection takes no further pick until it has been taken or undone.
    Run({Locked(light), [this, s] {
           if (s == board_.cur_level) Judge();
         }});
  }

  // The selection has shown: a wrong pick costs the stage's finds, a complete group is taken.
  void Judge() {
    const RuneBoard::Outcome outcome = board_.Settle();
    Store();
    if (outcome.verdict == Pick::Wrong) {
      Lose(false);
      return;
    }
    if (outcome.verdict != Pick::Complete) return;
    const int s = outcome.stage_won ? board_.cur_level - 1 : board_.cur_level;
    Run({Effect("aud_take_rune_mg_bossfight")});
    if (s % 2 == 0) ShowSign();
    Steps pops;
    for (const Area a : outcome.cleared) {
      Particles(s, a);
      const std::string area = AreaName(s, a);
      pops += {Meanwhile({Fade(area, 1, 0, 0.4)}), Meanwhile({Animate(area, host::Pair::Scale,
                                                                      {{0, Curve::Linear, {1, 1}},
                                                                       {0.2, Curve::Linear, {1.6, 1.6}},
                                                                       {0.3, Curve::Linear, {0.6, 0.6}},
                                                                       {POP_TIME, Curve::Linear, {1, 1}}})})};
    }
    pops += {Wait(POP_TIME)};
    if (!outcome.stage_won) {
      Run({Locked(pops), [this] { Update(); }});
      return;
    }
    // The lock holds from the stage's last find until the next stage starts: nothing picked meanwhile outlives it.
    StopTimer();
    Steps between = pops + Steps{Wait(PAUSE - POP_TIME)};
    if (s == 3) {
      between += Sign(3);
    } else {
      between += Steps{names_.story ? Effect("aud_attack_boss_mg_bossfight") : Sound("aud_shot_amulet")} + Stroke(s);
      if (s != RuneBoard::STAGES) between += Sign(s);
    }
    Run({Locked(between), [this] { BeginStage(true); }});
  }

  // The stage starts over under the penalty.
  void Lose(bool timed_out = true) {
    if (timed_out) StopTimer();
    const int s = board_.cur_level;
    board_.Restart();
    Store();
    if (!timed_out) StopTimer();
    Run({Locked(Penalty(s)), [this] { BeginStage(false); }});
  }

  RunesNames names_;
  RuneBoard board_;
  int last_voice_ = 1;
  bool signing_ = false;  // Under the lock, on the way into a stage from an opening.
};

}  // namespace

std::unique_ptr<Puzzle> MakeRunesPuzzle(PuzzleFrame& frame, const RunesNames& names) {
  return std::make_unique<RunesPuzzle>(frame, names);
}

}  // namespace casebook::levelext
