// The gates of the rooms: where a press leads, and what a hover shows.
//
// Scene files bind these; the gate is the object whose handler runs:
//   GotoRm(rm_pier)  GotoHo(ho_royalstash)  GotoMg(mg_cryptex)
//   GotoZz(zz_statue)                                             opens it as `DescribeCloseUp` was told
//   GateMouseEnter(CURSOR_LEFT, pier)                             the cursor and the pop-up's key; both optional
//   GateMouseLeave
//   PopupShow(pier)  PopupHide                                    the text is "pop_pier", or "pop_pier_ce"
//   NameShow(guard)  NameHide(guard)                              the same, and nothing for an empty name
//   SetCursor(CURSOR_HAND)                                        see cursors.h
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/framework/mod_subroom.h"
#include "game/framework/service.h"
#include "game/rules/cursors.h"

namespace casebook {

class Gates : public Service {
 public:
  explicit Gates(Hub& hub);

  // All take the place's name with or without its prefix.
  void GotoRm(const std::string& room);
  void GotoHo(const std::string& name);
  void GotoMg(const std::string& name);
  // For the close-up's gate, and for an item dropped on that gate: the close-up looks the same either way.
  void GotoZz(const std::string& close_up);

  // A close-up's frame kind, zoom points and close button, where they are not the usual ones. Said once, by its room.
  void DescribeCloseUp(const std::string& close_up, const SubRoomLook& look);

  // The highlight is the gate itself when it has a picture, else "<gate>_focus". An empty key shows no pop-up.
  void GateMouseEnter(Cursor cursor, const std::string& popup_key, const std::string& gate);
  void GateMouseLeave(const std::string& gate);
  // From now on the gate's hover shows its cursor and nothing else: its light blinks by itself, or never lights.
  void Quieten(const std::string& gate) { quiet_.insert(gate); }

  void PopupShow(const std::string& key);
  void PopupHide();
  // The text id of what the pop-up calls the place or item "<key>"; the bonus chapter and the hunt have names of their
  // own.
  std::string NameId(const std::string& key) const;

 private:
  void Goto(const std::string& room);
  void Highlight(const std::string& gate, bool lit);

  std::unordered_map<std::string, SubRoomLook> looks_;
  std::unordered_set<std::string> quiet_;
};

}  // namespace casebook
