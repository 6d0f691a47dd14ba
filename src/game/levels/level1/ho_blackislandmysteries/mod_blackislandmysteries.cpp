// The laboratory that the film in the study shows. A counter and a keypad turn its lamp from red to green, and the
// keypad opens the back of the room.
#include <algorithm>
#include <array>

#include "game/kit/ho_room.h"
#include "game/kit/ho_scene.h"
#include "game/levels/level1/modules.h"
#include "game/puzzles/press_order.h"

namespace casebook::level1 {
namespace {

constexpr auto PROJECTOR_SOUND = "level1/env/aud_filmreel_env";
constexpr auto BUTTON_SOUND = "level1/sfx/aud_mmg_button2";
constexpr double PROJECTOR_FADE_TIME = 0.5;
constexpr double DEPTH_IN_USE = 92;
constexpr double DEPTH_AFTER_USE = 50;

// Two presses of the plus get there, since the counter starts at 1 and the minus takes nothing
// off.
constexpr int COUNTER_GOAL = 3;
// In the order of pressing. Each letter also names its key and its animation: "x" is used as
// "clk_x" and "xb".
constexpr std::array CODE{"x", "d", "c", "a"};
constexpr int CODE_LENGTH = CODE.size();
// It gets no press handler here and is not woken with the other keys. The hint rests on it once
// the code is complete, and it is deleted with them when the keypad is solved.
constexpr auto DEAD_KEY = "f";
// These start marked and, together with the candle, lose their marks when the keypad is solved.
constexpr std::array BACK_TASKS{"anarchy", "handprints", "phone", "spade", "triangle"};

// Both counts live in the state because either control can be left half done. CatchUpControls
// brings them back into range on entry, before anything uses them as an index or a goal.
struct Controls {
  int count_plus = 1;  // What the counter shows.
  int count_pass = 0;  // Right letters in a row.

  template <class A>
  void Fields(A& a) {
    a("count_plus", count_plus);
    a("count_pass", count_pass);
  }
};

class BlackIslandMysteries final : public HoScene {
 public:
  using HoScene::HoScene;

 private:
  void Script() override {
    OnEnter({StartAmbience(PROJECTOR_SOUND, PROJECTOR_FADE_TIME), [this] { CatchUpControls(); }});
    OnLeave({StopAmbience(PROJECTOR_SOUND, PROJECTOR_FADE_TIME)});

    Task("password", {.marked = true, .lead = {{Spr("pippete"), Obj("use_pippete")}}});
    Task("coin", {.marked = true, .lead = {{Spr("tweezers"), Obj("use_tweezers")}}});
    Task("candle", {.objects = {Spr("candle1"), Spr("candle2")}, .marked = true});
    Task("butterfly", {.marked = true, .lead = {{Spr("kitty")}}});
    Task("number_3", {.marked = true, .lead = {{Obj("clk_plus")}}});
    Task("green_light", {.marked = true, .lead = {{Obj("hint_pass")}}});
    for (const char* task : BACK_TASKS) Task(task, {.marked = true});
    Task("pendant");

    // Bound to the sprites and not to the task: the two candles are one task, yet each takes its
    // own flames away, whichever is found first.
    OnceFound(Spr("candle1"), {Delete(Spr("add_fire"), Spr("fire2"))});
    OnceFound(Spr("candle2"), {Delete(Spr("fire3"), Spr("fire_add2"))});
    Container("kitty", {.holds = {"butterfly"}, .marks = true});
    Pipette();
    Tweezers();
    Counter();
    Keypad();
  }

  // Besides baring the password, the end of this use turns on the input of the code's keys and of
  // their hint. The list is built from CODE, so a letter added there is woken too.
  void Pipette() {
    const std::string stain = Anm("pipette");
    Steps wake_keypad{Input(Obj("hint_pass"))};
    for (const char* letter : CODE) wake_keypad += {Input(Key(letter))};

    Tool("pippete",
         {.reveals = "password",
          .use = {.begin = {Delete(Spr("paper1"), Spr("pippete_shadow"), Spr("pippete")), Depth(stain, DEPTH_IN_USE),
                            Opaque(stain)},
                  .sound = "level1/sfx/aud_use_pipette",
                  .action = {Play(stain, "pipette")},
                  .end = wake_keypad + Steps{Uncover(Spr("password")), ToEnd(stain), Depth(stain, DEPTH_AFTER_USE)}}});
  }

  // While the nippers animation plays, the tweezers and their shadow are transparent. Both come
  // back at the end, but the input of the tweezers stays off, so they lie there as a used tool.
  void Tweezers() {
    const std::string tweezers = Spr("tweezers");
    const std::string shadow = Spr("tweezers_shadow");
    const std::string at_work = Anm("nippers");
    Tool("tweezers", {.reveals = "coin",
                      .use = {.begin = {Delete(Spr("coin_dark")), NoInput(tweezers), Transparent(tweezers, shadow),
                                        Depth(at_work, DEPTH_IN_USE), Opaque(at_work)},
                              .sound = "level1/sfx/aud_take_coin",
                              .action = {Play(at_work, "nippers")},
                              .end = {Delete(at_work), Opaque(tweezers, shadow), Uncover(Spr("coin"))}}});
    OnPress(Obj("use_tweezers"), {Reaction({.text = Part("bbt", "use_tweezers"),
                                            .sound = "level1/sfx/aud_hh_use_coin",
                                            .action = {Play(Anm("hh"), "hh")}})});
  }

  // The goal is tested after count_up has run, so the press that makes 3 goes to solve and an
  // earlier one to ShowCount. Solving deletes both buttons, which ends the counting.
  void Counter() {
    const std::string plus = Anm("plusbutton");
    const std::string minus = Anm("minusbutton");
    const Step solve = MarkedStep(
        "number_3",
        {.action = {TurnLamp()},
         .end = {Delete(Obj("clk_plus"), Obj("clk_minus"), Spr("number_1"), Spr("number_2"), Anm("1t2"), Anm("2t3")),
                 Uncover(Spr("number_3")), RestLamp()}});
    // The post-increment names the turn by the old number and stores the new one: from 1 it plays
    // "1t2" and leaves 2.
    const Step count_up = [this] {
      const std::string turn = Turn(State<Controls>().count_plus++);
      scene[Anm(turn)].Play(turn);
    };
    const Condition at_goal([this](Hub&) { return State<Controls>().count_plus == COUNTER_GOAL; });

    OnPress(Obj("clk_plus"), {Locked({count_up, Sound(BUTTON_SOUND), Play(plus, "plusbutton")}),
                              If(at_goal, {solve}, {[this] { ShowCount(); }})});
    // It goes in, and does nothing.
    OnPress(Obj("clk_minus"),
            {Locked({Swap(plus, minus), Sound(BUTTON_SOUND), Play(minus, "minusbutton")}), Swap(minus, plus)});
  }

  // What the solved keypad does is gathered from the lists first. The marks of the back go at the
  // beginning, but its sprites are uncovered after the lamp has turned and the keys are gone.
  void Keypad() {
    Steps unmark_back{Unmark("candle")};
    Steps open_back{Opaque(Anm("screen_all")), Delete(Anm("sharp_on")), Uncover(Spr("candle1")),
                    Uncover(Spr("candle2"))};
    for (const char* task : BACK_TASKS) {
      unmark_back += {Unmark(task)};
      open_back += {Uncover(Spr(task))};
    }
    Steps remove_keys{Delete(Key(DEAD_KEY))};
    for (const char* letter : CODE) remove_keys += {Delete(Key(letter))};

    const Step solve =
        MarkedStep("green_light",
                   {.begin = unmark_back, .action = {TurnLamp()}, .end = remove_keys + Steps{RestLamp()} + open_back});
    const Condition complete([this](Hub&) { return State<Controls>().count_pass == CODE_LENGTH; });

    // A string and not a plain pointer, because names are built from it with + and the handler
    // keeps its own copy. Type runs first under the lock, so both tests of complete already count
    // this press: the one that completes the code plays sharp_on and then goes on to solve.
    for (const std::string letter : CODE) {
      OnPress(Key(letter),
              {Locked({[this, letter] { Type(letter); }, Sound(BUTTON_SOUND), Play(Anm(letter + "b"), letter + "b"),
                       If(complete, {Play(Anm("sharp_on"), "sharp_on")})}),
               If(complete, {solve})});
    }
  }

  // Orange after the counter or the keypad, green after both.
  Step TurnLamp() {
    const std::string red_off = Anm("red_button_off");
    const std::string orange_off = Anm("orange_button_off");
    // The marks are read when the step runs, so one step serves both controls. The control solved
    // first finds the other still marked and turns the lamp orange; the second turns it green.
    // This relies on the task being solved having lost its mark before its action runs.
    return If(Unmarked("number_3") && Unmarked("green_light"),
              {Delete(Anm("orange_button")), Opaque(orange_off, Anm("green_on")),
               Start(orange_off, "orange_button_off"), Play(Anm("green_on"), "green_on")},
              {Delete(Anm("red_button")), Opaque(red_off, Anm("orange_button")), Play(red_off, "red_button_off")});
  }

  // The look that the lamp keeps after turning. The sprite of green_light needs both controls: if
  // the keypad is solved first, its task is unmarked but the sprite stays covered until the
  // counter is done. The green branch deletes the red button as well, so it does not depend on the
  // orange one having run.
  Step RestLamp() {
    return If(Unmarked("number_3") && Unmarked("green_light"),
              {Delete(Anm("red_button"), Anm("orange_button"), Anm("green_on")), Uncover(Spr("green_light"))},
              {Delete(Anm("red_button")), Opaque(Anm("orange_button"))});
  }

  // A wrong letter never counts as a new first one.
  void Type(const std::string& letter) {
    // A reference into the state, so the assignment below stores the count. The hint has to move
    // after it, because PointAtNextKey reads the count back.
    int& typed = State<Controls>().count_pass;
    typed = puzzles::PressInOrder(CODE, typed, letter);
    PointAtNextKey();
  }

  // Moves the lead of green_light to the key of the next letter: with two letters in, that is "c".
  // With all four in there is no next letter and CODE.at would throw, so the dead key takes the
  // hint.
  void PointAtNextKey() {
    const int typed = State<Controls>().count_pass;
    scene[Obj("hint_pass")].AttachTo(Key(typed < CODE_LENGTH ? CODE.at(typed) : DEAD_KEY));
  }

  // Leaves visible the turn that starts from the present number: at 2, "1t2" gets alpha 0 and
  // "2t3" alpha 1. At the goal both are hidden.
  void ShowCount() {
    for (int count = 1; count < COUNTER_GOAL; ++count) {
      scene[Anm(Turn(count))].SetAlpha(count == State<Controls>().count_plus);
    }
  }

  // The game may have been closed between a last press and the step that it leads to.
  void CatchUpControls() {
    // The clamps come first. A negative count_pass would make CODE.at throw in PointAtNextKey, and
    // a count above its goal would miss the equality tests below.
    Controls& controls = State<Controls>();
    controls.count_plus = std::clamp(controls.count_plus, 1, COUNTER_GOAL);
    controls.count_pass = std::clamp(controls.count_pass, 0, CODE_LENGTH);
    if (controls.count_plus == COUNTER_GOAL) Run({Unmark("number_3")});
    if (controls.count_pass == CODE_LENGTH) Run({Unmark("green_light")});
    ShowCount();
    PointAtNextKey();
  }

  std::string Key(const std::string& letter) const { return Obj("clk_" + letter); }
  // From 2 it gives "2t3", which names both the object and the animation in it.
  static std::string Turn(int from) { return std::to_string(from) + "t" + std::to_string(from + 1); }
};

}  // namespace

std::unique_ptr<HoScene> MakeBlackIslandMysteries(HoFrame& frame) {
  return std::make_unique<BlackIslandMysteries>(frame);
}

// The names in in_parent are written out in full because they belong to the study and not to this
// room.
ModuleRow BlackIslandMysteriesScene() {
  return HoRoom(
      "ho_blackislandmysteries", MakeBlackIslandMysteries,
      {.parent = "study",
       .reward = "inv_envelope",
       .in_parent = {Delete("anm_study_after_cam_start"), Opaque("anm_study_2screen"), Resume("anm_study_2screen")}});
}

}  // namespace casebook::level1
