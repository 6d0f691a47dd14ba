// Letters, photos and the like, whose big picture zooms out of a small one. Each room has at most one open.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

class Notes : public Service {
 public:
  static constexpr double ZOOM_TIME = 0.3;

  using Service::Service;

  // Opens the note, or closes the one that is open in this room. The big picture is "spr_<small's name>_big" unless
  // another is named. The `on_close` given at the opening runs once, as soon as the note begins to close, whoever
  // closes it: a click, the hint button or `NoteScaleClose`. Opening, it says "bbt_<small's name>" if there is such a
  // line, or the `line` given.
  void NoteScale(const std::string& small, const std::string& big = {}, host::Callback on_close = {},
                 const std::string& line = {});
  // Closes the room's open note, if there is one, with the zoom.
  void NoteScaleCloseFunc();
  // Closes these at once and in silence. Without an entry in `bigs`, the big picture is "<small>_big".
  void NoteScaleClose(const std::vector<std::string>& smalls, const std::vector<std::string>& bigs = {});

  // In the room on screen. It changes when a zoom ends.
  bool IsOpen() const;
  bool IsUp() const { return IsOpen() || on_zoomed_; }  // Or zooming in or out.

 private:
  struct Note {
    bool open = false;
    std::string small;
    std::string big;
    std::string line;
    host::Vec2 start;  // Of the big picture, and where it stands while open.
    host::Vec2 rest;
    host::Callback on_close;
  };

  void Open(Note& note);
  void Close(Note& note);
  void Zoom(Note& note, bool in);
  void FinishZoom();

  std::unordered_map<std::string, Note> notes_;  // By room.
  host::Callback on_zoomed_;                     // Empty unless a note is zooming.
};

}  // namespace casebook
