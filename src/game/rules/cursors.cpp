#include "game/rules/cursors.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "game/framework/saved_state.h"
#include "host/data_error.h"
#include "host/engine.h"
#include "host/object.h"
#include "host/operations.h"
#include "host/pointer.h"

namespace casebook {
namespace {

// The host's numbers for the system's own cursors.
enum SystemShape { NONE = 0, ARROW = 2, HAND = 4, HELP = 5, MOVE = 10, UP_ARROW = 14 };

struct Shape {
  std::string_view name;
  const char* picture;
  SystemShape system_shape;
};

// In the order of `Cursor`: the host numbers them as they are registered.
constexpr Shape SHAPES[] = {
    {"CURSOR_NULL", "", NONE},
    {"CURSOR_DEFAULT", "assets/cursors/cursor", ARROW},
    {"CURSOR_LOUPE", "assets/cursors/cursor_loupe", MOVE},
    {"CURSOR_GET", "assets/cursors/cursor_get", HAND},
    {"CURSOR_GET_W", "assets/cursors/cursor_get_w", HAND},
    {"CURSOR_HAND", "assets/cursors/cursor_hand", HAND},
    {"CURSOR_HAND_W", "assets/cursors/cursor_hand_w", HAND},
    {"CURSOR_USE", "assets/cursors/cursor_use", HAND},
    {"CURSOR_DOWN", "assets/cursors/cursor_down", UP_ARROW},
    {"CURSOR_UP", "assets/cursors/cursor_up", UP_ARROW},
    {"CURSOR_LEFT", "assets/cursors/cursor_left", UP_ARROW},
    {"CURSOR_RIGHT", "assets/cursors/cursor_right", UP_ARROW},
    {"CURSOR_FINGER", "assets/cursors/cursor_finger", HAND},
    {"CURSOR_DIALOG", "assets/cursors/cursor_dialog", HELP},
    {"CURSOR_LOCK", "assets/cursors/cursor_lock", ARROW},
};
static_assert(std::size(SHAPES) == CURSOR_LOCK + 1);

constexpr int THIRD_DETECTIVE = 3;

}  // namespace

std::optional<Cursor> CursorNamed(const std::string& name) {
  for (std::size_t number = 0; number < std::size(SHAPES); ++number) {
    if (SHAPES[number].name == name) return static_cast<Cursor>(number);
  }
  return {};
}

Cursor BoundCursor(const host::Call& call) {
  if (const auto cursor = CursorNamed(call.Text(0))) return *cursor;
  throw host::DataError(call.where, "unknown cursor '" + call.Text(0) + "'");
}

Cursors::Cursors(Hub& hub) : Service(hub) {
  cmn.engine.operations.Add("SetCursor",
                            [this](const host::Call& call) { SetCursor(CursorOver(call.sender, BoundCursor(call))); });
  cmn.engine.operations.Add("ShowCursor",
                            [this](const host::Call& call) { ShowCursor(CursorOver(call.sender, BoundCursor(call))); });
  cmn.engine.operations.Add("UsePlaceCursor", [this](const host::Call& call) { UsePlaceCursor(call.sender); });
}

void Cursors::Init() {
  for (const Shape& shape : SHAPES) cmn.engine.pointer.RegisterCursor({shape.picture, shape.system_shape});
}

void Cursors::SetCursor(Cursor cursor) {
  if (!cmn.ox_global.IsOn(Help::Cursor)) return;
  if (cmn.ox_global.Common().currentagent == THIRD_DETECTIVE) {
    if (cursor == CURSOR_GET) cursor = CURSOR_GET_W;
    if (cursor == CURSOR_HAND) cursor = CURSOR_HAND_W;
  }
  ShowCursor(cursor);
}

// With nothing in hand, the pointer with the bag over a place where an item is used asks for something to bring there
// rather than a press. A place bound only in scene data, which nothing marked, says so only when a press there answers.
// While an item is carried, the item itself stands in for the cursor.
void Cursors::UsePlaceCursor(const std::string& place) {
  SetCursor(scene[place].Handler(host::Event::Press) || wants_.contains(place) ? CURSOR_USE : CURSOR_DEFAULT);
}

void Cursors::ShowOver(const std::string& object, Cursor cursor) {
  const host::Object thing = scene[object];
  answers_.erase(object);  // A name of another level, or bound anew.
  lines_.erase(object);
  wants_.erase(object);
  telling_.erase(object);
  if (cursor == CURSOR_DIALOG) lines_.insert(object);
  if (cursor == CURSOR_USE) wants_.insert(object);
  if (thing.Handler(host::Event::Enter)) return;
  if (cursor == CURSOR_HAND || cursor == CURSOR_USE || cursor == CURSOR_DIALOG) answers_.insert(object);
  const Cursor shown = CursorOver(object, cursor);
  thing.OnHover([this, shown] { SetCursor(shown); }, [this] { SetCursor(CURSOR_DEFAULT); });
}

Cursor Cursors::ForPress(std::optional<Cursor> asked, bool only_tells) {
  if (asked && *asked != CURSOR_DEFAULT && *asked != CURSOR_NULL) return *asked;
  return only_tells ? CURSOR_DIALOG : CURSOR_HAND;
}

void Cursors::TellsWhile(const std::string& object, std::function<bool()> tells) {
  telling_.insert_or_assign(object, std::move(tells));
}

Cursor Cursors::PressCursor(const std::string& object, Cursor works) const {
  return OnlyTellsAt(object) ? CURSOR_LOUPE : works;
}

// The speech bubble promises a talk. A press that only gets a line, a remark or a comment, is none, whatever hover the
// scene data gave the thing; the loupe says that a look there is answered, and promises no more.
Cursor Cursors::CursorOver(const std::string& object, Cursor cursor) const {
  return cursor == CURSOR_DIALOG && OnlyTellsAt(object) ? CURSOR_LOUPE : cursor;
}

bool Cursors::OnlyTellsAt(const std::string& object) const {
  if (lines_.contains(object)) return true;
  const auto telling = telling_.find(object);
  return telling != telling_.end() && telling->second();
}

void Cursors::ShowCursor(Cursor cursor) { cmn.engine.pointer.SetCursor(cursor); }

}  // namespace casebook
