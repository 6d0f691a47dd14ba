/*
 * Runs a walk through a maze of rooms, with scares in some, a sliding map and a light that follows
 * the pointer. DarkLabyrinth holds the current room; Bind builds a hidden picture for each room,
 * and Update shows the current one alone. Walk and StepBack change the state first, then play
 * timed animations on the old and new rooms with input locked. Both end in Arrived, which has
 * Update clear what the animations left, changes the sounds and checks the win. The map's open
 * flag also decides whether the rooms and the back button take input.
 */
#include "game/levels/level3/mg_labyrinths/labyrinth_puzzle.h"

#include <array>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "game/hud/fades.h"
#include "game/kit/replay.h"
#include "game/puzzles/dark_labyrinth.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "host/random.h"
#include "host/scene.h"

namespace casebook::level3 {
namespace {

using host::Color;
using host::Curve;
using host::Key;
using host::Property;
using host::Vec2;
using puzzles::DarkLabyrinth;
using Way = DarkLabyrinth::Way;
using Dead = DarkLabyrinth::Dead;

const std::string LAYERS = "assets/levels/level3/mg_labyrinths/layers/";
const std::string CORRIDOR = LAYERS + "corridor";

// How a door of each way, and each kind of dead end, is drawn on its room's picture.
struct Layer {
  // Set on a child of the room's picture, while light_at is set on a child of the door.
  Vec2 at;
  std::string picture;
  Vec2 light_at;
  std::string light;
};
const std::map<Way, Layer> DOORS{
    {Way::Left, {{-236, 1}, LAYERS + "door_1", {86, -21}, LAYERS + "door_1_light"}},
    {Way::Right, {{239, 2}, LAYERS + "door_2", {-86, -21}, LAYERS + "door_2_light"}},
    {Way::Front, {{5, -90}, LAYERS + "shadow", {0, 0}, LAYERS + "door_3_light"}},
};
// Dead::None has no entry, and at() throws on a missing key, so BuildRoom tests for it before the
// lookup.
const std::map<Dead, Layer> DEAD_ENDS{
    {Dead::Wall, {{8, -86}, LAYERS + "block", {}, {}}},
    {Dead::Door, {{1, -85}, LAYERS + "door", {}, {}}},
};
constexpr host::Rect FRONT_DOOR_AREA{-148, -200, 280, 400};

// What waits in single rooms. `area` fires it by a press, or by the pointer coming onto it when it is `by_entering`.
struct Scare {
  int room;
  std::string sequence;  // Also the key of its sound.
  std::optional<Vec2> at;
  double depth;
  std::string area;
  bool by_entering = false;
  bool with_room = false;  // Starts whenever its room is shown.
};
// A row is started by its area, with its room, or, like the last one, from Finale. Rows of one
// room are numbered by their order here, and that number is part of their object names, so
// reordering them would swap the names. The exit room must keep a row, since ExitDoor takes the
// first without a check.
const std::vector<Scare> SCARES{
    {.room = 4, .sequence = "rat_run", .at = Vec2{-150, 170}, .depth = 20, .area = "rat", .by_entering = true},
    {.room = 9, .sequence = "door_knock", .at = Vec2{1, -85}, .depth = 20, .area = "knock"},
    {.room = 14, .sequence = "cctv_turns", .at = Vec2{180, -230}, .depth = 20, .area = "cctv"},
    {.room = 20, .sequence = "bomb_tick", .at = Vec2{-60, 90}, .depth = 20, .with_room = true},
    {.room = 27, .sequence = "bats_fly", .at = Vec2{0, -200}, .depth = 20, .area = "bats", .by_entering = true},
    {.room = 33, .sequence = "shadow_pass", .at = Vec2{5, -90}, .depth = 20, .area = "figure"},
    {.room = 35, .sequence = "door_open", .at = Vec2{5, -90}, .depth = 15},  // The way out, which the win opens.
};
// A sequence with no entry makes no sound through PlayScareSound: door_open has none, and Finale
// names its sound itself.
const std::map<std::string, std::string> SOUNDS{
    {"rat_run", "aud_rat_mg_labyrinths"},     {"door_knock", "aud_knock_mg_labyrinths"},
    {"cctv_turns", "aud_cctv_mg_labyrinths"}, {"bomb_tick", "aud_bomb_mg_labyrinths"},
    {"bats_fly", "aud_bats_mg_labyrinths"},   {"shadow_pass", "aud_scream_mg_labyrinths"},
};
const std::string LOOPED_SOUND = "aud_bomb_mg_labyrinths";
const std::string CAMERA_TURNS = "cctv_turns";
const std::string CAMERA_WATCHES = "cctv_all";
constexpr Vec2 NO_PLACE{-683, -384};
constexpr Vec2 SCARE_GROUP_AT{512, 384};
constexpr double AREA_DEPTH = 100;
constexpr double SCARE_TIME = 0.5;
constexpr double SOUND_FADE = 0.2;

constexpr double MARKER_STEP = -std::numbers::pi / 2;  // A quarter turn clockwise, towards the map's right.
// The Y of the map at rest. Peeking lifts it by 932 - 850 = 82, and Peek compares the map's
// position with these values exactly.
constexpr double MAP_CLOSED = 932;
constexpr double MAP_PEEKING = 850;
constexpr double MAP_OPEN = 350;
constexpr double PEEK_TIME = 0.2;
constexpr double MAP_SLIDE_TIME = 0.4;
constexpr double LIGHT_TIME = 0.2;
constexpr double BEAM_TICK = 0.001;

// The timeline of a walk: zoom and slide end at 1.5, the old room is black at 1.7, all is back in
// place at 1.71, and the new room brightens from 1.8 to 2.1. SETTLE must stay 0.01 or more past
// HOLD_END, since Arrive begins to show the new room 0.01 before SETTLE.
constexpr double WALK_TIME = 1.5;
constexpr double HOLD_END = 1.7;
constexpr double SETTLE = 1.71;
constexpr double BRIGHTEN_FROM = 1.8;
constexpr double STEP_END = 2.1;
constexpr double WALK_SCALE = 1.3;
constexpr double BOB = 10;
// Targets for an object standing at CORRIDOR_X: a left door shifts it by 712 - 512 = 200, a right
// door by 312 - 512 = -200.
constexpr double LEFT_SLIDE = 712;
constexpr double RIGHT_SLIDE = 312;
constexpr double CORRIDOR_X = 512;
// The timeline of a step back: the old room is black at 0.5, the rooms are swapped by 0.51, and
// the new one stays black until 0.6 and is fully lit at 1.1.
constexpr double BACK_DARKEN = 0.5;
constexpr double BACK_SHOW = 0.51;
constexpr double BACK_BLACK_UNTIL = 0.6;
constexpr double BACK_END = 1.1;
constexpr double WIN_FADE = 0.5;
constexpr double SHADOW_LIT = 0.8;
constexpr double SHADOW_WON = 0.3;
constexpr int STEP_SOUNDS = 3;

std::string WayName(Way way) {
  switch (way) {
    case Way::Left: return "left";
    case Way::Front: return "front";
    case Way::Right: return "right";
  }
  return {};
}

class LabyrinthPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    // Taken before the rooms are built, because BuildScare creates its groups under this parent.
    root_ = scene[Obj("back")].Parent();
    for (int room = 1; room <= DarkLabyrinth::ROOMS; ++room) BuildRoom(room);
    BindPiece(
        Spr("exit_button"), [this] { StepBack(); },
        [this](bool over) {
          // The copy's button, which stays in the scene, points the way back.
          if (over && IsReplay(cmn)) cmn.cursors.ShowCursor(CURSOR_DOWN);
          FadeByDistance(scene[Spr("exit_button") + "_focus"], over, LIGHT_TIME);
        });
    scene[Spr("map")].OnPress([this] { ToggleMap(); }).OnHover([this] { Peek(true); }, [this] { Peek(false); });
  }

  // The room on screen, and nothing of the others.
  void Update() override {
    const int here = Maze().Current();
    const DarkLabyrinth::Room& row = DarkLabyrinth::RoomAt(here);
    scene[Spr("map_cursor")]
        .SetPosition({double(row.marker_x), double(row.marker_y)})
        .SetAngle(row.facing * MARKER_STEP);
    // The gate to the courtyard belongs to the first room alone, the one room where the back
    // button is off.
    scene[WayBack()].SetVisible(here == DarkLabyrinth::ENTRANCE).SetInput(here == DarkLabyrinth::ENTRANCE);
    BackButtonInput();
    for (int room = 1; room <= DarkLabyrinth::ROOMS; ++room) {
      const bool shown = room == here;
      // Colour is reset for the hidden rooms too, as the room just left is still black from the
      // walk and would come back so.
      scene[Room(room)].SetColor({1, 1, 1}).SetVisible(shown).SetAlpha(shown).SetInput(shown);
      for (const std::size_t k : ScaresOf(room))
        scene[ScareGroup(room, k)].SetColor({1, 1, 1}).SetVisible(shown).SetAlpha(shown);
    }
    // Runs after the loop above, so the scare's group is already visible when its sequence starts.
    for (const std::size_t k : ScaresOf(here)) {
      if (SCARES[k].with_room) scene[ScareAnimation(here, k)].Play(SCARES[k].sequence);
    }
  }

  // One call is enough, since Beam restarts its own timer.
  void OnShow() override { Beam(); }

  void Restart() override {
    StopScareSounds();
    for (std::size_t k = 0; k < SCARES.size(); ++k) {
      scene[ScareAnimation(k)].SetFrame(0).SetPlaying(false);
      // Fire switches an area off once it is used; this lets the scare fire again. Rows without an
      // area have nothing to switch on.
      if (!SCARES[k].area.empty()) scene[Area(k)].SetInput(true);
    }
    Maze().cur_room = DarkLabyrinth::ENTRANCE;
  }
  // Played afresh, it is already lit and its plan at hand, as the story leaves it after the flashlight and the map.
  void Begin() override {
    Restart();
    scene[Spr("dark")].Delete();
    scene[Spr("shadow_over")].SetAlpha(SHADOW_LIT);
    scene[Obj("use_flashlight")].Delete();
    scene[Obj("use_map")].Delete();
    scene[Spr("map")].SetY(MAP_CLOSED).SetInput(true);
    // The rooms take input only while the map is closed, the same rule that ToggleMap applies
    // after a slide.
    scene[Obj("back")].SetInput(!map_open_);
  }
  void Solve() override {
    StopScareSounds();
    Maze().Solve();
  }
  bool IsSolved() override { return Maze().IsSolved(); }

  // The way out opens, and the beam grows faint in the daylight.
  Steps Finale() override {
    // The door is the exit room's row of SCARES, which has no area to fire it. The fade takes the
    // beam's picture from 0.8 to 0.3.
    return {Sound("aud_win_mg"), Sound("level3/sfx/aud_exit_mg_labyrinths"),
            Meanwhile({Play(ScareAnimation(ExitDoor()), "door_open")}),
            Fade(Spr("shadow_over"), SHADOW_LIT, SHADOW_WON, WIN_FADE)};
  }

 private:
  DarkLabyrinth& Maze() { return State<DarkLabyrinth>(); }
  std::string Room(int room) const { return Spr("room", room); }
  std::string WayBack() const { return Part("grm", "courtyard"); }
  std::string Area(std::size_t k) const { return Obj(SCARES[k].area); }
  std::string ScareGroup(int room, std::size_t k) const { return Obj("scare_" + std::to_string(room), Nth(k)); }
  std::string ScareAnimation(int room, std::size_t k) const { return Anm("scare_" + std::to_string(room), Nth(k)); }
  std::string ScareAnimation(std::size_t k) const { return ScareAnimation(SCARES[k].room, k); }
  static std::size_t ExitDoor() { return ScaresOf(DarkLabyrinth::EXIT).front(); }  // The exit room's first.
  // Its place among the scares of its room, from 1.
  static int Nth(std::size_t k) {
    // The loop includes k itself, so the result is at least 1. The rat in room 4 gets 1; a second
    // row for room 4 would get 2.
    int nth = 0;
    for (std::size_t i = 0; i <= k; ++i) nth += SCARES[i].room == SCARES[k].room;
    return nth;
  }
  static std::vector<std::size_t> ScaresOf(int room) {
    std::vector<std::size_t> scares;
    for (std::size_t k = 0; k < SCARES.size(); ++k) {
      if (SCARES[k].room == room) scares.push_back(k);
    }
    return scares;
  }

  // The picture goes under the back group, the doors under the picture and a light under each
  // door, so that Walk can move them all by animating the back group. The scares' groups hang
  // elsewhere and are animated separately.
  void BuildRoom(int room) {
    const std::string picture = Room(room);
    scene.Create(host::Kind::Picture, picture, Obj("back"));
    scene[picture].SetRes(CORRIDOR).SetAlpha(0).SetVisible(false).SetInput(false);
    if (room == DarkLabyrinth::EXIT) scene[Anm("exit")].AttachTo(picture).SetVisible(true).SetAlpha(1);
    for (const std::size_t k : ScaresOf(room)) BuildScare(k);
    const DarkLabyrinth::Room& row = DarkLabyrinth::RoomAt(room);
    for (const DarkLabyrinth::Door& door : row.doors) {
      const Layer& layer = DOORS.at(door.way);
      // The name carries the way and the target room, ending for example in _door_left_7, so two
      // doors of a room clash only if they share both.
      const std::string name = picture + "_door_" + WayName(door.way) + "_" + std::to_string(door.room);
      scene.Create(host::Kind::Picture, name, picture);
      scene[name].SetRes(layer.picture).SetPosition(layer.at).SetScale(1).SetInput(true);
      if (door.way == Way::Front) scene[name].SetInputRect(FRONT_DOOR_AREA);
      scene.Create(host::Kind::Picture, name + "_focus", name);
      scene[name + "_focus"]
          .SetRes(layer.light)
          .SetPosition(layer.light_at)
          .SetAlpha(0)
          .SetAdditive(true)
          .SetInput(false);
      // The door and the name are captured by value, because the handlers run long after this loop
      // has ended.
      BindPiece(
          name, [this, door] { Walk(door); },
          [this, name](bool over) { FadeByDistance(scene[name + "_focus"], over, LIGHT_TIME); });
    }
    if (row.dead_end != Dead::None) {
      const Layer& layer = DEAD_ENDS.at(row.dead_end);
      scene.Create(host::Kind::Picture, picture + "_door_deadend", picture);
      scene[picture + "_door_deadend"].SetRes(layer.picture).SetPosition(layer.at).SetInput(false);
    }
  }

  // The new group stands beside the back group, not inside it, so whatever shows, moves or darkens
  // a room must treat its scare groups as well. WithScares lists them together for that.
  void BuildScare(std::size_t k) {
    const Scare& scare = SCARES[k];
    const std::string group = ScareGroup(scare.room, k);
    scene.Create(host::Kind::Group, group, root_);
    scene[group].SetPosition(SCARE_GROUP_AT).SetDepth(scare.depth).SetInput(false);
    scene[ScareAnimation(k)].AttachTo(group).SetPosition(scare.at.value_or(NO_PLACE)).SetInput(false);
    // Scares without an area are started by Update or Finale and need no handlers.
    if (scare.area.empty()) return;
    const host::Object area = scene[Area(k)];
    area.AttachTo(Room(scare.room)).SetDepth(AREA_DEPTH).SetInput(true);
    const host::Callback fire = [this, k] { Fire(k); };
    // Only a scare that waits for a press gets the hand cursor; one fired by entering goes off as
    // the pointer arrives.
    if (scare.by_entering) {
      area.On(host::Event::Enter, fire);
    } else {
      area.OnPress(fire);
      cmn.cursors.ShowOver(area.Name(), CURSOR_HAND);
    }
  }

  // Something jumps out, once, until a reset or the next load.
  void Fire(std::size_t k) {
    const Scare& scare = SCARES[k];
    const host::Object animation = scene[ScareAnimation(k)];
    // The camera has a second sequence, which the callback starts when the turning has played out.
    if (scare.sequence == CAMERA_TURNS) {
      animation.Play(scare.sequence, [animation] { animation.Play(CAMERA_WATCHES); });
    } else {
      animation.Play(scare.sequence);
    }
    PlayScareSound(scare.sequence);
    // The lock lasts 0.5, whatever the length of the sequence. Then the area stops taking input,
    // which is what keeps the scare from firing twice.
    Run({Locked({Wait(SCARE_TIME)}), NoInput(Area(k))});
  }

  void PlayScareSound(const std::string& sequence) {
    const auto sound = SOUNDS.find(sequence);
    if (sound == SOUNDS.end()) return;
    // Only the bomb's sound is looped, so it goes on until StopScareSounds ends it.
    cmn.audio.PlayAudio(Channel::Sfx, "level3/sfx/" + sound->second, sound->second == LOOPED_SOUND);
  }
  // Goes through the whole table, so callers need not know which sound is playing.
  void StopScareSounds() {
    for (const auto& [sequence, sound] : SOUNDS) cmn.audio.StopAudio(Channel::Sfx, "level3/sfx/" + sound, SOUND_FADE);
  }

  // The back button takes the pointer in any room but the first, while the map is not in the way. It is seen only
  // then: in the first room the way back is the gate to the courtyard, and two ways back at once read as a puzzle.
  void BackButtonInput() {
    // The result depends on both the room and the map, so it is worked out again in Update and
    // once the map has slid.
    const bool live = Maze().Current() != DarkLabyrinth::ENTRANCE && !map_open_;
    scene[Spr("exit_button")].SetInput(live).SetVisible(live);
  }

  // The groups of what waits in a room go with its picture.
  std::vector<std::string> WithScares(int room) const {
    // The room's picture must stay first, because Walk replaces element 0 with the back group.
    std::vector<std::string> objects{Room(room)};
    for (const std::size_t k : ScaresOf(room)) objects.push_back(ScareGroup(room, k));
    return objects;
  }
  // All three channels get the same keys, so the object darkens evenly: 0 is black and 1 its full
  // colour.
  void Colour(const std::string& object, std::vector<Key> keys) {
    for (const Property channel : {Property::Red, Property::Green, Property::Blue})
      scene[object].Animate(channel, keys);
  }

  // Through a door: the corridor comes closer, bobbing with the steps, and the next room brightens out of the dark.
  void Walk(const DarkLabyrinth::Door& door) {
    // Read first, because Maze().Walk moves the state at once. If it refuses, nothing is played.
    const int from = Maze().Current();
    if (!Maze().Walk(door.room)) return;
    const int to = door.room;
    const std::string sound = StepSound();
    // The step holds copies of the way and the rooms, not the door reference, which need not
    // outlive this call.
    const Step walk = [this, from, to, way = door.way] {
      std::vector<std::string> walking = WithScares(from);
      // The back group stands in for the room's picture and carries the doors with it. The scare
      // groups lie outside it and get the same keys, so that they stay in line with the corridor.
      walking[0] = Obj("back");
      for (const std::string& object : walking) {
        const host::Object moving = scene[object];
        moving.Animate(Property::ScaleX, ZoomKeys()).Animate(Property::ScaleY, ZoomKeys());
        moving.Animate(Property::Y,
                       {{0, Curve::EaseInOut, 0},
                        {0.3, Curve::EaseInOut, -BOB},
                        {0.5, Curve::EaseInOut, BOB},
                        {0.7, Curve::EaseInOut, -BOB},
                        {0.9, Curve::EaseInOut, BOB},
                        {1.1, Curve::EaseInOut, -BOB},
                        {1.3, Curve::EaseInOut, BOB},
                        {WALK_TIME, Curve::EaseInOut, 0}},
                       {}, {.relative = true});
        if (way != Way::Front) {
          const double x = moving.Position().x;
          // With x at 512 a left door gives 712 and a right one 312. Working from x keeps the
          // shift at 200 for an object that stands elsewhere, and the last key puts it back at x.
          const double slide = x - CORRIDOR_X + (way == Way::Left ? LEFT_SLIDE : RIGHT_SLIDE);
          moving.Animate(Property::X, {{0, Curve::Linear, x},
                                       {WALK_TIME, Curve::EaseInOut, slide},
                                       {HOLD_END, Curve::Linear, slide},
                                       {SETTLE, Curve::Linear, x}});
        }
      }
      // Darkens the room's own picture this time, not the back group, which also holds the room
      // being entered.
      for (const std::string& object : WithScares(from)) {
        Colour(object, {{0, Curve::Linear, 1}, {WALK_TIME, Curve::Linear, 1}, {HOLD_END, Curve::Linear, 0}});
        // The room's picture only turns black and keeps its alpha until Update hides it; the scare
        // groups fade out as well.
        if (object != Room(from)) {
          scene[object].Animate(Property::Alpha,
                                {{0, Curve::Linear, 1}, {WALK_TIME, Curve::Linear, 1}, {HOLD_END, Curve::Linear, 0}});
        }
      }
      // The new room appears at SETTLE, when zoom and slide are undone, so it is seen in its
      // normal place.
      Arrive(to, SETTLE, BRIGHTEN_FROM, STEP_END);
    };
    // The walk step only starts the animations. The wait of 2.1 covers the last of their keys, so
    // Arrived does not reset objects still in motion.
    Run({Sound(sound), Locked({walk, Wait(STEP_END)}), [this] { Arrived(); }});
  }

  static std::vector<Key> ZoomKeys() {
    // Grows to 1.3 by 1.5, holds there until the old room is black at 1.7, and returns to 1 within
    // 0.01, while nothing can be seen of it.
    return {{0, Curve::Linear, 1},
            {WALK_TIME, Curve::EaseInOut, WALK_SCALE},
            {HOLD_END, Curve::Linear, WALK_SCALE},
            {SETTLE, Curve::Linear, 1}};
  }

  // The target room stands hidden until `show`, black until `brighten`, and white at `end`.
  void Arrive(int to, double show, double brighten, double end) {
    for (const std::string& object : WithScares(to)) {
      scene[object].SetVisible(true).SetAlpha(0).SetColor({0, 0, 0});
      // Two keys 0.01 apart make a switch and not a fade: with show at 1.71, alpha is 0 up to 1.70
      // and 1 from 1.71.
      scene[object].Animate(Property::Alpha,
                            {{0, Curve::Linear, 0}, {show - 0.01, Curve::Linear, 0}, {show, Curve::Linear, 1}});
      Colour(object, {{0, Curve::Linear, 0}, {brighten, Curve::Linear, 0}, {end, Curve::Linear, 1}});
    }
  }

  // Back towards the entrance, without walking: the room goes dark and the one behind it comes up.
  void StepBack() {
    const int from = Maze().Current();
    if (!Maze().StepBack()) return;
    // The maze picks the room to return to, so the target is known only after StepBack has
    // succeeded.
    const int to = Maze().Current();
    const Step back = [this, from, to] {
      // Alpha drops between 0.50 and 0.51, once the colour has reached black, so the change of
      // rooms happens in the dark.
      for (const std::string& object : WithScares(from)) {
        Colour(object, {{0, Curve::Linear, 1}, {BACK_DARKEN, Curve::Linear, 0}});
        scene[object].Animate(
            Property::Alpha,
            {{0, Curve::Linear, 1}, {BACK_SHOW - 0.01, Curve::Linear, 1}, {BACK_SHOW, Curve::Linear, 0}});
      }
      Arrive(to, BACK_SHOW, BACK_BLACK_UNTIL, BACK_END);
    };
    // The copy walks back audibly too.
    const Step steps = IsReplay(cmn) ? Sound(StepSound()) : Nothing();
    Run({Sound("level3/sfx/aud_clk_backstep_mg_labyrinths"), steps, Locked({back, Wait(BACK_END)}),
         [this] { Arrived(); }});
  }

  std::string StepSound() {
    return "level3/sfx/aud_steps" + std::to_string(cmn.engine.random.Between(1, STEP_SOUNDS)) + "_mg_labyrinths";
  }

  // The end of a step or a step back.
  void Arrived() {
    Update();
    // Must come before the new room's sound is started, or it would stop that one too. It also
    // ends the looped sound of a room just left.
    StopScareSounds();
    for (const std::size_t k : ScaresOf(Maze().Current())) {
      if (SCARES[k].with_room) PlayScareSound(SCARES[k].sequence);
    }
    CheckWin();
  }

  // The beam follows the pointer on every tick, from the map's use on.
  void Beam() {
    scene[Spr("shadow_over")].SetPosition(cmn.engine.pointer.Position());
    // Each call arms the timer for the next one, which keeps the beam moving without a loop.
    scene[Part("tmr", "darkness")].StartTimer(BEAM_TICK, [this] { Beam(); });
  }

  void Peek(bool over) {
    cmn.cursors.ShowCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
    if (map_moving_) return;
    const host::Object map = scene[Spr("map")];
    // Moves only a map that rests exactly at the starting height, 932 to rise and 850 to sink. An
    // open map at 350 matches neither and stays where it is.
    const double from = over ? MAP_CLOSED : MAP_PEEKING;
    if (map.Position().y != from) return;
    map.AnimateTo(Property::Y, over ? MAP_PEEKING : MAP_CLOSED, PEEK_TIME, Curve::EaseInOut);
  }

  void ToggleMap() {
    const host::Object map = scene[Spr("map")];
    const double target = map_open_ ? MAP_CLOSED : MAP_OPEN;
    // Flipped at the start of the slide, so the target above has to be worked out first. The
    // moving flag then keeps Peek from animating Y at the same time.
    map_open_ = !map_open_;
    map_moving_ = true;
    // Read from the scene, since the map may be peeking at 850 when it is pressed, and starting
    // from 932 would make it jump.
    const double from = map.Position().y;
    const Step slide =
        Animate(Spr("map"), Property::Y, {{0, Curve::Linear, from}, {MAP_SLIDE_TIME, Curve::EaseOut, target}});
    Run({Locked({Sound("aud_clk_paper"), slide}), [this] {
           map_moving_ = false;
           scene[Obj("back")].SetInput(!map_open_);
           BackButtonInput();
         }});
  }

  std::string root_;
  // Changes as a slide begins, not as it ends; map_moving_ covers the time between.
  bool map_open_ = false;
  bool map_moving_ = false;
};

}  // namespace

std::unique_ptr<Puzzle> MakeLabyrinthPuzzle(PuzzleFrame& frame) { return std::make_unique<LabyrinthPuzzle>(frame); }

}  // namespace casebook::level3
