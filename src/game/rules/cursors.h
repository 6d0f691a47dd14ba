// The cursor's shapes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/framework/service.h"

namespace host {
struct Call;
}

namespace casebook {

enum Cursor {
  CURSOR_NULL,
  CURSOR_DEFAULT,
  CURSOR_LOUPE,
  CURSOR_GET,
  CURSOR_GET_W,
  CURSOR_HAND,
  CURSOR_HAND_W,
  CURSOR_USE,
  CURSOR_DOWN,
  CURSOR_UP,
  CURSOR_LEFT,
  CURSOR_RIGHT,
  CURSOR_FINGER,
  CURSOR_DIALOG,
  CURSOR_LOCK
};

// For scene files, which say "CURSOR_UP".
std::optional<Cursor> CursorNamed(const std::string& name);
Cursor BoundCursor(const host::Call& call);  // From the first argument; throws `DataError` for an unknown name.

class Cursors : public Service {
 public:
  explicit Cursors(Hub& hub);  // Scene files can bind `SetCursor(CURSOR_HAND)` and `ShowCursor(CURSOR_HAND)`.
  void Init();

  // For rooms, scenes and menus: heeds the game mode, and shows the hand of the detective in play.
  void SetCursor(Cursor cursor);
  // Over a place where an item is used, bound by scene files as `UsePlaceCursor`: the cursor of a place that wants
  // something brought there where a press answers with what it wants or where `Wants` marked it; the plain pointer
  // elsewhere.
  void UsePlaceCursor(const std::string& place);
  // A place where an item from the bag, or a tool lying in a search, is used: the pointer asks for it there.
  void Wants(const std::string& place) { wants_.insert(place); }
  // Over a thing that a press answers, unless its scene data gave it a hover of its own: CURSOR_GET over a thing to
  // take, CURSOR_HAND over what a press works and CURSOR_USE over a place that wants an item brought from the bag.
  // CURSOR_DIALOG marks what a press only gets a line from, which shows the loupe: the bubble is for a talk.
  void ShowOver(const std::string& object, Cursor cursor);
  // The cursor over a thing that a press answers: the one asked for, or by default the hand, or for a press that only
  // gets a line the loupe. The plain arrow says that nothing answers, so it is never the cursor of a press.
  static Cursor ForPress(std::optional<Cursor> asked, bool only_tells);
  // Whether `ShowOver` gave it the hand, the bag or the loupe, which a search quiets.
  bool ShowsAnswerOver(const std::string& object) const { return answers_.contains(object); }
  // A press bound by hand that only gets a line while `tells` holds says so here, and the hover over it asks
  // `PressCursor`.
  void TellsWhile(const std::string& object, std::function<bool()> tells);
  // Over a thing whose press was bound by hand: `works`, or the loupe while a press there only tells.
  Cursor PressCursor(const std::string& object, Cursor works) const;
  // The cursor that a hover asks for over the object, but the loupe for the speech bubble where a press only gets a
  // line. Scene files' `SetCursor`, `ShowCursor` and a gate's hover ask through it.
  Cursor CursorOver(const std::string& object, Cursor cursor) const;
  // Whether a press on it only gets a line, by what it was bound to, whatever hover its scene data gave it.
  bool OnlyTellsAt(const std::string& object) const;
  // Whether it waits for an item from the bag, by what it was bound to, whatever hover its scene data gave it.
  bool WantsItemAt(const std::string& object) const { return wants_.contains(object); }
  // For widgets and gates: in every game mode.
  void ShowCursor(Cursor cursor);

 private:
  std::set<std::string> answers_;
  std::set<std::string> lines_;
  std::set<std::string> wants_;
  std::map<std::string, std::function<bool()>, std::less<>> telling_;
};

}  // namespace casebook
