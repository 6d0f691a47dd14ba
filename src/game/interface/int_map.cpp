/*
 * Shows a map of rooms to travel to and keeps what the story has said about each. Visits, locks
 * and tasks are recorded in rooms_ whether or not the map exists yet; the first Show builds its
 * objects, and each Show paints the recorded state onto them. A phase runs from opening through
 * open and closing to closed, with input blocked while a fade runs. Pressing a room highlights it
 * and releasing travels there, which closes the map; pressing a city zooms its view in, and the
 * close button leaves that view before it leaves the map.
 */
#include "game/interface/int_map.h"

#include <algorithm>
#include <utility>

#include "game/framework/mod_room.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/interface/arrow_bob.h"
#include "game/interface/map_table.h"
#include "game/interface/story_cues.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/gates.h"
#include "game/rules/hud_rules.h"
#include "game/rules/items.h"
#include "game/rules/map_rules.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial_control.h"
#include "game/rules/videos.h"
#include "host/platform.h"

namespace casebook {
namespace {

using enum host::Curve;

const std::string BODY = "int_map_impl";
const std::string ROOM_LAYER = "obj_int_map_impl_room";
const std::string INPUT_CATCHER = "int_map_input";
const std::string MARKER = "obj_map_marker";
const std::string PLAYER_MARKER = "obj_map_marker_player";
const std::string MARKER_FACE = "spr_map_marker_player_face";
const std::string PLAYER_FACE = "spr_map_player_face";
const std::string FACES = "assets/interface/resources/dialog_portrait/";
const std::string ARROW = "spr_map_arrow";
const std::string ARROW_PARKING = "obj_map_city";
const std::string PAPER = "obj_map_paper";
const std::string PRESS_TIMER = "tmr_map_port_click";
const std::string LAYERS = "assets/interface/resources/map/layers/";

// In chapter 2 the player goes to and fro between these two.
const std::string RAINCLIFF_LVL2 = "raincliff_lvl2";
const std::string BLACK_ISLE_LVL2 = "black_isle_lvl2";

constexpr double FADE_TIME = 0.3;
constexpr double ZOOM_TIME = 0.3;
constexpr double PRESS_TIME = 2;
constexpr double BONUS_CLOSE_DELAY = 0.01;
constexpr host::Vec2 CITY_ORIGIN{511, 398};  // The stage point from which the cities are placed.
constexpr host::Vec2 MARKER_SHIFT{0, 2};
constexpr double MARKER_DEPTH = 3;

std::string Screen(int screen) { return "screen_" + std::to_string(screen); }
// A room with the key "hut" on screen 2 gets "_screen_2_hut", so its spot is
// "spr_map_screen_2_hut" and its task marker "obj_map_marker_task_screen_2_hut". The loaded layout
// has to name its spots the same way.
std::string Suffix(const MapRoom& room) { return '_' + Screen(room.screen) + '_' + room.key; }
std::string Spot(const MapRoom& room) { return "spr_map" + Suffix(room); }
std::string MarkerPart(const std::string& part, const MapRoom& room) { return MARKER + '_' + part + Suffix(room); }
std::string CityPicture(const std::string& city) { return "spr_map_city_" + city; }
std::string CityView(const std::string& city) { return CityPicture(city) + "_big"; }

}  // namespace

// The events replayed at the load report visits and locks before the map is built.
StoryMap::StoryMap(Hub& hub) : Widget(hub) {
  // A key that is missing from MAP_ROOMS gets no entry, and the story's reports about it are
  // ignored.
  for (const MapRoom& room : MAP_ROOMS) rooms_.emplace(room.key, Room{room});
}

// Neither the screen's width nor the game mode changes the map, so it listens to no message.
void StoryMap::Init(double depth) { Hang(depth); }

// Most games never open the map: what it shows is made as it first opens, and stays apart from its root while it is
// closed.
void StoryMap::Build() {
  if (std::exchange(built_, true)) return;
  scene.Load("assets/interface/" + BODY);
  BindButtons();
  for (const MapRoom& room : MAP_ROOMS) BuildRoom(room);
  for (const char* city : MAP_CITIES) {
    // Cities start dark and without input; PlacePlayer lights those that can be opened.
    LightCity(city, false);
    scene[CityPicture(city)].OnPress([this, city] { OpenCity(city); });
  }
  StartArrowBob(scene[ARROW]);
  scene.Create(host::Kind::Timer, PRESS_TIMER, BODY);
  // Catches up on visits reported before the objects existed. Locks and tasks can wait, since Show
  // refreshes every marker.
  for (const auto& [key, room] : rooms_) {
    if (room.visit) ShowVisited(room);
  }
}

void StoryMap::BindButtons() {
  scene["obj_map_btn_close"].OnPress([this] {
    if (!open_city_.empty()) return CloseCity();
    Close();
    cmn.map.MapLeave();
  });

  scene["obj_map_btn_bonus"].SetEnabled(cmn.engine.platform.IsCollectorsEdition());
  for (const std::string bonus : {"achievements", "collectibles", "collectibles2"}) {
    scene["obj_map_btn_bonus_" + bonus].OnPress([this, bonus] {
      scene["tmr_map_btn_bonus"].StartTimer(BONUS_CLOSE_DELAY, [this] { Close(); });
      cmn.hud.EnterRmWithoutInterface("rm_" + bonus);
    });
  }
}

void StoryMap::BuildRoom(const MapRoom& room) {
  const host::Object spot = scene[Spot(room)];
  // The marker goes where its spot is seen, on the paper screen or in the view of its city, 2
  // units off: a spot at (100, 50) gets it at (100, 52).
  scene[MARKER]
      .Clone(Suffix(room))
      .AttachTo(room.screen == PAPER_SCREEN ? "obj_map_" + Screen(room.screen) : CityView(room.city))
      .SetPosition(spot.Position() + MARKER_SHIFT)
      .SetDepth(MARKER_DEPTH)
      .SetInput(false);

  const auto overlay = [&](const std::string& look, bool with_children) {
    return spot.Clone(look, with_children)
        .AttachTo(spot.Name())
        .SetPosition({})
        .SetInput(false)
        .SetRes(LAYERS + Screen(room.screen) + "/rm_" + room.key + look);
  };
  overlay("_on", true).SetAlpha(0);
  overlay("_off", false);
  // The handlers keep a reference to the room, so it has to be an element of MAP_ROOMS and not a
  // temporary copy.
  spot.OnPress([this, &room] { PressRoom(room); }).On(host::Event::Release, [this, &room] { TravelTo(room); });
}

// Opening and closing.

void StoryMap::Show() {
  Build();
  phase_ = Phase::Opening;
  scene[BODY].AttachTo(Root().Name());
  scene[ROOM_LAYER].SetEnabled(true);
  SetUsable(false);
  cmn.items.Lock(true);
  Fade(
      Root().SetAlpha(0), 1, FADE_TIME, [this] { EndOpening(); }, EaseInOut);

  // Without any visit so far, there is no place to show and the map opens on screen 1.
  LayOutScreen(pos_player_ ? pos_player_->screen : 1);
  // The story can hand the play to another detective, whose face then marks the place.
  const std::string& agent = AGENTS.at(std::clamp<int>(cmn.ox_global.Common().currentagent, 1, AGENTS.size()) - 1);
  for (const std::string& face : {MARKER_FACE, PLAYER_FACE}) scene[face].SetRes(FACES + agent);
  // Has to follow LayOutScreen, which hides and parks the arrow that this brings back.
  if (pos_player_) PlacePlayer(*pos_player_);
  for (const auto& [key, room] : rooms_) RefreshMarker(room);
  // Puts away a view that was still zoomed in when the map last closed, as by travelling from a
  // city.
  for (const char* city : MAP_CITIES) scene[CityView(city)].SetScale(0).SetInput(false);
  open_city_.clear();
}

void StoryMap::EndOpening() {
  phase_ = Phase::Open;
  SetUsable(true);
  ambience_ = cmn.audio.GetAudio(Channel::Env);
  cmn.items.Lock(false);
}

void StoryMap::Close() {
  if (!is_in_map()) return;
  // The back key can cut the opening short, and the fade that would have lifted the lock is about to be replaced.
  if (phase_ == Phase::Opening) EndOpening();
  phase_ = Phase::Closing;
  SetUsable(false);
  Fade(
      Root(), 0, FADE_TIME, [this] { EndClosing(); }, EaseInOut);
}

void StoryMap::EndClosing() {
  phase_ = Phase::Closed;
  // Close has left the catcher on; if it stayed so, it would go on taking the input after the map
  // is gone.
  scene[INPUT_CATCHER].SetInput(false);
  scene[ROOM_LAYER].SetEnabled(false);
  scene[BODY].Detach();
  if (cmn.port.inDevices()) {
    // Only the graphics go: built_ stays true, and the next Show attaches the same objects again.
    scene.ReleaseGraphics(BODY);
    scene.ReleaseUnusedResources();
  }
  cmn.videos.PlayDialogTimer();
  if (!ambience_.empty()) cmn.audio.EnvPlay(ambience_);
}

// Input goes either to the map or to the catcher, never to both.
void StoryMap::SetUsable(bool usable) {
  scene[BODY].SetInput(usable);
  scene[INPUT_CATCHER].SetInput(!usable);
}

// What an opening shows.

void StoryMap::LayOutScreen(int screen) {
  for (int layer = 1; layer <= PAPER_SCREEN; ++layer) {
    scene["obj_map_city_level_" + std::to_string(layer)].SetAlpha(layer == screen ? 1 : 0).SetInput(layer == screen);
  }
  scene[ARROW].SetAlpha(0).AttachTo(ARROW_PARKING);
  const double paper = screen == PAPER_SCREEN ? 1 : 0;
  scene["spr_int_map_back"].SetAlpha(1 - paper);
  scene["spr_int_map_back_4"].SetAlpha(paper);
  scene[PAPER].SetAlpha(paper);
  scene["obj_map_" + Screen(PAPER_SCREEN)].SetAlpha(paper);
}

void StoryMap::PlacePlayer(const MapRoom& room) {
  const host::Object marker = scene[PLAYER_MARKER].SetVisible(true).SetPosition({});
  if (room.screen == PAPER_SCREEN) {
    marker.AttachTo(PLAYER_MARKER + "_place" + Suffix(room));
    return;
  }
  marker.AttachTo(MARKER + Suffix(room));
  scene[ARROW].SetAlpha(1).AttachTo(CityPicture(room.city));

  for (const std::string city : MAP_CITIES) LightCity(city, city == room.city);
  // For these two more than the player's own city can be lit: from Black Isle both are, from
  // Raincliff only itself until "opn_hut2" is done.
  if (room.city == RAINCLIFF_LVL2 || room.city == BLACK_ISLE_LVL2) {
    LightCity(RAINCLIFF_LVL2, true);
    if (cmn.progress.IsEventDone("opn_hut2")) LightCity(BLACK_ISLE_LVL2, true);
  }
}

void StoryMap::LightCity(const std::string& city, bool lit) {
  scene[CityPicture(city)].SetRes(LAYERS + "main_map/" + city + (lit ? "_on" : "_off")).SetInput(lit);
}

void StoryMap::RefreshMarker(const Room& room) {
  scene[Spot(room.place) + "_off"].SetVisible(!room.visit);
  // An unvisited room shows its cover and keeps its other parts as they were built.
  if (!room.visit) return;
  scene[Spot(room.place)].SetInput(!room.lock);
  scene[MarkerPart("blocked", room.place)].SetVisible(room.lock);
  scene[MarkerPart("task", room.place)].SetVisible(!room.lock && room.activ);
  if (room.lock) scene[MarkerPart("no_task", room.place)].SetVisible(false);
}

// Rooms.

StoryMap::Room* StoryMap::FindRoom(const std::string& key) {
  const auto found = rooms_.find(key);
  return found == rooms_.end() ? nullptr : &found->second;
}

void StoryMap::VisitMapRoom(const std::string& key) {
  Room* room = FindRoom(key);
  if (!room) return;
  room->visit = true;
  // The room visited last is where the next opening puts the player's marker.
  pos_player_ = &room->place;
  if (built_) ShowVisited(*room);
}

void StoryMap::ShowVisited(const Room& room) {
  scene[Spot(room.place)].SetActive(true).SetInput(true);
  scene[MarkerPart("undiscovered", room.place)].SetVisible(false);
}

// Only recorded here; the markers follow at the next Show.
void StoryMap::LockMapRoom(const std::string& key, bool lock) {
  if (Room* room = FindRoom(key)) room->lock = lock;
}

void StoryMap::ActiveTaskRoom(const std::string& key, bool active) {
  if (Room* room = FindRoom(key)) room->activ = active;
}

void StoryMap::PressRoom(const MapRoom& room) {
  // Ends an earlier press first, or its highlight would stay on with nothing left pointing to it.
  LeavePressedRoom();
  pressed_room_ = &room;
  cmn.cursors.SetCursor(CURSOR_HAND);
  cmn.gates.PopupShow(room.key);
  scene[Spot(room) + "_on"].SetAlpha(1);
  // Serves a press whose release never reaches the spot: highlight and popup go after PRESS_TIME.
  scene[PRESS_TIMER].StartTimer(PRESS_TIME, [this] { LeavePressedRoom(); });
}

void StoryMap::LeavePressedRoom() {
  // Release, timer and the next press all end up here; emptying the pointer first makes a second
  // call do nothing.
  const MapRoom* room = std::exchange(pressed_room_, nullptr);
  if (!room) return;
  scene[PRESS_TIMER].StopPlaying();
  cmn.cursors.SetCursor(CURSOR_DEFAULT);
  cmn.gates.PopupHide();
  scene[Spot(*room) + "_on"].SetAlpha(0);
}

void StoryMap::TravelTo(const MapRoom& room) {
  LeavePressedRoom();
  const std::string name = std::string("rm_") + room.key;
  if (cmn.room.GetCurrentRoom() != name) cmn.room.GotoRoom(name);
  Close();
}

// Cities.

void StoryMap::OpenCity(const std::string& city) {
  const ProgressRecord* tutorial = cmn.progress.Find("see_tutorial");
  if (tutorial && tutorial->start) cmn.tutorial.TutorialShow("tutorial_page_131");
  scene[PAPER].AttachTo(CityView(city)).SetAlpha(1);
  Zoom(city, true);
}

void StoryMap::CloseCity() { Zoom(open_city_, false); }

void StoryMap::Zoom(const std::string& city, bool in) {
  const host::Object view = scene[CityView(city)];
  const auto run = [&](host::Pair pair, host::Vec2 closed, host::Vec2 open, host::Callback on_end) {
    view.Animate(pair, {{0, Linear, in ? closed : open}, {ZOOM_TIME, Linear, in ? open : closed}}, std::move(on_end));
  };
  cmn.items.Lock(true);
  run(host::Pair::Scale, {0, 0}, {1, 1}, {});
  // The view grows out of its city's picture: with that at (100, 50) it starts from (611, 448) and
  // ends at (0, 0). Only this run has an end callback, as both last ZOOM_TIME.
  run(host::Pair::Position, scene[CityPicture(city)].Position() + CITY_ORIGIN, {0, 0}, [this, view, city, in] {
    cmn.items.Lock(false);
    // The lambda holds its own copy of city, which in CloseCity is a reference to the very string
    // assigned here.
    open_city_ = in ? city : std::string();
    view.SetInput(in);
  });
}

}  // namespace casebook
