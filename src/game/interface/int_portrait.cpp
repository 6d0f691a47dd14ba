/*
 * Runs the overlay in which three portraits fly from the portrait button to their seats and back
 * again. Show fills in the pictures and starts the backdrop's fade together with the flights; the
 * end of that fade, not of a flight, completes the opening or the closing. Pick checks the choice
 * against the story cue that is due, performs it and closes the overlay. The input lock is held
 * across the fades, except in a closing that follows a pick.
 */
#include "game/interface/int_portrait.h"

#include <array>
#include <string>

#include "game/framework/mod_subroom.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_button_portrait.h"
#include "game/interface/story_cues.h"
#include "game/rules/audio.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/items.h"
#include "game/rules/narration.h"

namespace casebook {
namespace {

using enum host::Curve;
using host::Pair;
using host::Property;

constexpr double SHOW_ANIM_TIME = 1;
constexpr double DARK_ANIM_ALP = 0.8;

// Where a portrait comes to rest and how long it flies. No flight may outlast SHOW_ANIM_TIME, or
// FlyBack would get a start before zero.
struct Seat {
  host::Vec2 place;
  double flight_time;
};
constexpr std::array<Seat, 3> SEATS{{{{-334, 0}, 0.8}, {{8, 7}, 0.7}, {{325, -7}, 0.6}}};
constexpr int AGENT_COUNT = SEATS.size();

// Agents count from one and the tables from zero, hence the minus one here and at SEATS.
std::string PortraitName(int agent) { return "obj_portrait_" + AGENTS.at(agent - 1); }

// Half-way through a flight, the small picture at twice its size and the big one at half its size change places.
constexpr host::Vec2 WHOLE{1, 1};
constexpr host::Vec2 DOUBLED{2, 2};
constexpr host::Vec2 HALVED{0.5, 0.5};

// Two keys at the same time make a jump instead of a blend: one picture vanishes at the very
// moment the other appears.
void SwapAt(double time, const host::Object& going, const host::Object& coming) {
  going.SetAlpha(1).Animate(Property::Alpha, {{0, Linear, 1}, {time, Linear, 1}, {time, Linear, 0}});
  coming.SetAlpha(0).Animate(Property::Alpha, {{0, Linear, 0}, {time, Linear, 0}, {time, Linear, 1}});
}

// The scale is also set at once, since the first key may lie later than zero, as for the big
// picture in FlyOut.
void ScaleBetween(const host::Object& object, double start, host::Vec2 from, double end, host::Vec2 to) {
  object.SetScale(from).Animate(Pair::Scale, {{start, Linear, from}, {end, Linear, to}});
}

// Only y is eased, so that the path bends.
void MoveBetween(const host::Object& object, double start, host::Vec2 from, double end, host::Vec2 to,
                 host::Curve bend) {
  object.SetPosition(from)
      .Animate(Property::X, {{start, Linear, from.x}, {end, Linear, to.x}})
      .Animate(Property::Y, {{start, bend, from.y}, {end, bend, to.y}});
}

}  // namespace

void PortraitOverlay::Init(double depth) {
  Hang(depth);
  for (int agent = 1; agent <= AGENT_COUNT; ++agent) scene[PortraitName(agent)].OnPress([this, agent] { Pick(agent); });
  scene["obj_portrait_close"].OnPress([this] { Hide(); });
}

void PortraitOverlay::Show() {
  Root().SetActive(true).SetVisible(true);
  // The flying small pictures stand in for the button until the closing ends.
  SetButtonShown(false);
  Refresh();
  cmn.deploy.HideDeployInv();
  cmn.subroom.CloseSubRoomAll();
  cmn.interface.BBTHide();         // A line from before would stand bright over the shade, as if about the portraits.
  cmn.interface.DialogTaskHide();  // So would the task's note, over the title; the task button keeps it.

  Lock(true);
  // The lock taken above is given back only here, so whatever stops the fade must release it, as
  // PutAway does.
  const auto finish = [this] {
    Lock(false);
    shown_ = true;
    Root().SetInput(true);
  };
  Fade(scene["spr_portrait_dark"].SetAlpha(0), DARK_ANIM_ALP, SHOW_ANIM_TIME, finish, EaseInOut);
  for (int agent = 1; agent <= AGENT_COUNT; ++agent) FlyOut(agent);
}

void PortraitOverlay::Hide(bool not_lock) {
  // With not_lock the lock is neither taken nor released here, so that this closing cannot end a
  // lock that someone else holds.
  if (!not_lock) Lock(true);
  const auto finish = [this, not_lock] {
    if (!not_lock) Lock(false);
    shown_ = false;
    Root().SetEnabled(false);
    SetButtonShown(true);
  };
  Fade(scene["spr_portrait_dark"].SetAlpha(DARK_ANIM_ALP), 0, SHOW_ANIM_TIME, finish, EaseInOut);
  for (int agent = 1; agent <= AGENT_COUNT; ++agent) FlyBack(agent);
}

// Stopping the backdrop's fade drops its end, and the button comes back with the rest of the display.
void PortraitOverlay::PutAway() {
  // Visibility is tested and not shown_, which is still false during the opening.
  if (!Root().Visible()) return;
  scene["spr_portrait_dark"].StopAnimation(Property::Alpha);
  // Only a lock of its own is released; after a pick locked_ is false and the room's lock stays.
  if (locked_) Lock(false);
  shown_ = false;
  Root().SetEnabled(false);
}

void PortraitOverlay::Lock(bool locked) {
  locked_ = locked;
  cmn.items.Lock(locked);
}

void PortraitOverlay::Refresh() {
  // Null when no switch is due, and then no portrait is lit.
  const StoryCue* due = DueAgentSwitch(cmn);
  for (int agent = 1; agent <= AGENT_COUNT; ++agent) {
    const std::string& key = AGENTS.at(agent - 1);
    const bool lit = due && due->agent == agent;
    scene["vid_portrait_" + key + "_focus"].SetActive(lit).SetVisible(lit);
    scene["spr_portrait_" + key].SetRes("assets/interface/resources/portrait/big_portrait_" + PortraitKey(cmn, agent));
    scene["spr_portrait_" + key + "_small"].SetRes(SMALL_PORTRAIT_RES + PortraitKey(cmn, agent));
    // The player picks by name as much as by face; an agent not yet met has neither.
    const bool met = PortraitKey(cmn, agent) == key;
    host::Object name = scene["txt_portrait_" + key + "_name"];
    name.SetVisible(met);
    if (met) name.SetTextId("str_int_dialog_portrait_" + key);
    scene["obj_portrait_" + key + "_playing"].SetVisible(agent == cmn.ox_global.Common().currentagent);
  }
}

void PortraitOverlay::Pick(int agent) {
  const StoryCue* due = DueAgentSwitch(cmn);
  // A wrong pick, or one made when nothing is due, only brings a line of text and leaves the
  // overlay open.
  if (!due || due->agent != agent) return cmn.narration.ShowBbt("bbt_wrong_portrait");
  Perform(cmn, *due);
  cmn.audio.PlaySfx(PORTRAIT_SOUND);
  Hide(true);
}

// For the first agent, with 0.8 seconds: the small picture grows to double size until 0.4, the two
// change places, and the big one grows from half to whole size until 0.8.
void PortraitOverlay::FlyOut(int agent) {
  const auto& [place, time] = SEATS.at(agent - 1);
  const std::string name = PortraitName(agent);
  MoveBetween(scene[name], 0, PlaceOnButton(agent), time, place, EaseIn);
  ScaleBetween(scene[name + "_small"], 0, WHOLE, time / 2, DOUBLED);
  ScaleBetween(scene[name + "_big"], time / 2, HALVED, time, WHOLE);
  SwapAt(time / 2, scene[name + "_small"], scene[name + "_big"]);
}

// Each waits, so that all three land as the backdrop clears.
void PortraitOverlay::FlyBack(int agent) {
  const auto& [place, time] = SEATS.at(agent - 1);
  const std::string name = PortraitName(agent);
  // The first agent waits 1 - 0.8 = 0.2 seconds and changes pictures at 0.6; the third waits 0.4
  // and changes at 0.7.
  const double start = SHOW_ANIM_TIME - time;
  const double half_way = start + time / 2;
  MoveBetween(scene[name], start, place, SHOW_ANIM_TIME, PlaceOnButton(agent), EaseOut);
  ScaleBetween(scene[name + "_big"], start, WHOLE, half_way, HALVED);
  ScaleBetween(scene[name + "_small"], half_way, DOUBLED, SHOW_ANIM_TIME, WHOLE);
  SwapAt(half_way, scene[name + "_big"], scene[name + "_small"]);
}

host::Vec2 PortraitOverlay::PlaceOnButton(int agent) const {
  // Expressed in the overlay root's coordinates, so that it can serve as one end of a flight, and
  // read anew for each flight.
  return scene["obj_int_button_portrait_" + AGENTS.at(agent - 1)].PositionIn(Root().Name());
}

void PortraitOverlay::SetButtonShown(bool shown) {
  cmn.interface.WidgetSetVisible(PortraitButton::ID, shown);
  cmn.interface.WidgetSetInput(PortraitButton::ID, shown);
}

}  // namespace casebook
