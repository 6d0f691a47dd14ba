#include "game/rules/gates.h"

#include "game/framework/mod_room.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/rules/hints.h"
#include "game/rules/hover_glow.h"
#include "host/engine.h"
#include "host/operations.h"

namespace casebook {
namespace {

std::string WithPrefix(const std::string& prefix, const std::string& name) {
  return name.starts_with(prefix) ? name : prefix + name;
}

}  // namespace

Gates::Gates(Hub& hub) : Service(hub) {
  host::Operations& operations = cmn.engine.operations;
  operations.Add("GotoRm", [this](const host::Call& call) { GotoRm(call.Text(0)); });
  operations.Add("GotoHo", [this](const host::Call& call) { GotoHo(call.Text(0)); });
  operations.Add("GotoMg", [this](const host::Call& call) { GotoMg(call.Text(0)); });
  operations.Add("GotoZz", [this](const host::Call& call) { GotoZz(call.Text(0)); });
  operations.Add("GateMouseEnter", [this](const host::Call& call) {
    const Cursor cursor = call.Has(0) ? cmn.cursors.CursorOver(call.sender, BoundCursor(call)) : CURSOR_DEFAULT;
    GateMouseEnter(cursor, call.Text(1), call.sender);
  });
  operations.Add("GateMouseLeave", [this](const host::Call& call) { GateMouseLeave(call.sender); });
  operations.Add("PopupShow", [this](const host::Call& call) { PopupShow(call.Text(0)); });
  operations.Add("PopupHide", [this] { PopupHide(); });
  // The label of a thing that a scene file may leave without a name: without one, they do nothing.
  operations.Add("NameShow", [this](const host::Call& call) {
    if (call.Has(0)) PopupShow(call.Text(0));
  });
  operations.Add("NameHide", [this](const host::Call& call) {
    if (call.Has(0)) PopupHide();
  });
}

void Gates::GotoRm(const std::string& room) { Goto(WithPrefix("rm_", room)); }
void Gates::GotoHo(const std::string& name) { Goto(WithPrefix("ho_", name)); }
void Gates::GotoMg(const std::string& name) { Goto(WithPrefix("mg_", name)); }

// The player goes into a close-up by its gate: a line left up from the room or from another close-up would read as one
// about this close-up, and goes.
void Gates::GotoZz(const std::string& close_up) {
  const std::string name = WithPrefix("zz_", close_up);
  cmn.hints.DeleteHintFx();
  cmn.interface.BBTHide();
  cmn.subroom.GotoSubRoom(name, looks_[name]);
}

void Gates::DescribeCloseUp(const std::string& close_up, const SubRoomLook& look) {
  looks_[WithPrefix("zz_", close_up)] = look;
}

void Gates::GateMouseEnter(Cursor cursor, const std::string& popup_key, const std::string& gate) {
  cmn.cursors.ShowCursor(cursor);
  if (quiet_.contains(gate)) return;
  Highlight(gate, true);
  if (!popup_key.empty()) PopupShow(popup_key);
}

void Gates::GateMouseLeave(const std::string& gate) {
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  if (quiet_.contains(gate)) return;
  Highlight(gate, false);
  PopupHide();
}

void Gates::PopupShow(const std::string& key) { cmn.interface.PopupShow(NameId(key)); }

std::string Gates::NameId(const std::string& key) const {
  const ProgressType type = cmn.ox_global.currentprogress;
  const bool bonus = type == ProgressType::Ext || type == ProgressType::Secret;
  return "pop_" + key + (bonus ? "_ce" : "");
}

void Gates::PopupHide() { cmn.interface.PopupHide(); }

// The player walks out by a gate: what was said about the place left behind goes with it. A line that the story says
// as it moves the player itself is meant for the place ahead, and stays.
void Gates::Goto(const std::string& room) {
  cmn.hints.DeleteHintFx();
  cmn.interface.BBTHide();
  cmn.room.GotoRoom(room);
}

void Gates::Highlight(const std::string& gate, bool lit) {
  // A gate's sparkles are no picture: they must not go out when the pointer leaves.
  const bool has_picture = !scene[gate].Res().empty() && scene[gate].GetKind() != host::Kind::Particles;
  const host::Object highlight = scene[has_picture ? gate : gate + "_focus"];
  if (highlight.Exists()) FadeByDistance(highlight, lit ? 1 : 0, MOUSE_OVER_ANIM_TIME);
}

}  // namespace casebook
