#include "game/interface/int_dialog_task.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/fades.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/items.h"
#include "host/geometry.h"

namespace casebook {
namespace {

constexpr double NARROW_X = 171;
constexpr double WIDE_X = 0;
constexpr double FADE_TIME = 0.5;
// How far the note keeps from what it must leave free: an area's edge is seldom its picture's.
constexpr double MARGIN = 16;
// What covers more of the stage than this is a backdrop, not a piece of play.
constexpr double BACKDROP_SHARE = 0.4;

// Where the note may lie, by preference: beside the task button above the bar, else at the bar's other end, else
// along the top, else in the middle. Each is the middle of the note on the 1024-wide stage, kept as far from its edge
// of a wider window, or in the stage's middle as the bar is. All lie clear of the bar, of the buttons in its corners
// and of the tabs at the sides. Those along the top lie below a line of two rows in the narration bar, which often
// comes with the note, down to 57 pixels; only where each of them covers a way does the note go up against the top,
// where such a line covers its title until it goes.
struct Spot {
  int edge;  // -1 the left, 1 the right, 0 neither.
  host::Vec2 at;
};
constexpr Spot SPOTS[]{{0, {284, 568}}, {0, {740, 568}}, {-1, {176, 131}}, {1, {848, 131}}, {0, {512, 131}},
                       {0, {736, 229}}, {0, {544, 341}}, {-1, {176, 101}}, {1, {848, 101}}, {0, {512, 101}}};

// What a player must be able to reach in a room: its ways on and the places to use an item, also those that are
// hidden yet, which open where they lie; and, after them, the people in the room and the things to look at that move
// the story on.
bool MustStayInView(const std::string& name) {
  return name.starts_with("gzz_") || name.starts_with("grm_") || name.starts_with("gho_") || name.starts_with("gmg_") ||
         name.find("_use_") != std::string::npos;
}
bool StoryInView(const std::string& name) { return name.find("_see_") != std::string::npos; }
// The people who stand in the room, drawn from the cast: a note over one hides whom the player came to see.
bool PersonInView(const host::Object& object) {
  return object.Res().find("/cast/") != std::string::npos && object.Visible() && object.Alpha() > 0;
}

// How much of a box another one hides, from 0 to 1.
double CoveredShare(const host::Rect& hidden, const host::Rect& over) {
  if (hidden.width <= 0 || hidden.height <= 0) return 0;
  const double width = std::min(hidden.x + hidden.width, over.x + over.width) - std::max(hidden.x, over.x);
  const double height = std::min(hidden.y + hidden.height, over.y + over.height) - std::max(hidden.y, over.y);
  return width > 0 && height > 0 ? width * height / (hidden.width * hidden.height) : 0;
}

void CollectInView(host::Scene& scene, const std::string& name, std::vector<std::string>& found) {
  const host::Object object = scene[name];
  if (((MustStayInView(name) || StoryInView(name)) && object.Handler(host::Event::Press)) || PersonInView(object)) {
    found.push_back(name);
  }
  for (const std::string& child : object.Children()) CollectInView(scene, child, found);
}

// In a puzzle or an open close-up, all that is drawn is play: its pieces and what a press answers, all but the
// backdrop behind them.
void CollectPlay(host::Scene& scene, const std::string& name, double stage_area, std::vector<std::string>& found) {
  const host::Object object = scene[name];
  if (!object.Visible() || object.Alpha() <= 0) return;
  const host::Rect bounds = object.StageBounds();
  const bool drawn = object.GetKind() != host::Kind::Group && object.GetKind() != host::Kind::Timer;
  if (drawn && bounds.width * bounds.height < BACKDROP_SHARE * stage_area) found.push_back(name);
  for (const std::string& child : object.Children()) CollectPlay(scene, child, stage_area, found);
}

std::string HeaderId(TaskState state) {
  if (state == TaskState::New) return "str_dialog_task_header_new_task";
  return state == TaskState::Done ? "str_dialog_task_header_done_task" : "str_dialog_task_header_current_task";
}

}  // namespace

void TaskDialog::Init(double depth) {
  Hang(depth);
  AnchorByMode(Root().Name(), NARROW_X, WIDE_X);
  scene["obj_int_dialog_task"].OnPress([this] { Hide(); });
}

void TaskDialog::Show(const std::string& task, TaskState state, host::Callback on_closed) {
  cmn.deploy.HideDeployInv();
  scene["txt_int_dialog_task_header"].SetTextId(HeaderId(state));
  scene["txt_int_dialog_task_description"].SetTextId("str_dialog_task_" + task);
  on_closed_ = std::move(on_closed);
  then_ = {};
  Place();
  FadeTo(true);
}

void TaskDialog::Place() {
  const host::Object body = scene["obj_int_dialog_task"];
  std::vector<std::string> in_view;
  // An open close-up lies over its room, whose ways wait until it closes.
  constexpr double STAGE_AREA = host::STAGE_WIDTH * host::STAGE_HEIGHT;
  if (const std::string& zz = cmn.subroom.GetCurrentSubRoom(); !zz.empty()) {
    CollectPlay(scene, zz, STAGE_AREA, in_view);
  } else if (const std::string& room = cmn.room.GetCurrentRoom(); room.starts_with("mg_")) {
    CollectPlay(scene, room, STAGE_AREA, in_view);
  } else if (!room.empty()) {
    CollectInView(scene, room, in_view);
  }
  const double root_x = Root().Position().x;
  // A spot that leaves all of them free, margin and all, is taken at once. Else the one that covers fewest ways and
  // places of use, then fewest story clicks, then the one whose margin covers least of them, each counted by the
  // share of it that lies under the margin: the note keeps clear of their areas wherever a spot allows, and as far
  // from them as it can.
  struct Cover {
    long ways = 0;
    long story = 0;
    double near = 0;
    auto operator<=>(const Cover&) const = default;
  };
  const auto covered = [&](const Spot& spot) {
    body.SetPosition({spot.at.x + spot.edge * WideOffset() - root_x, spot.at.y});
    const host::Rect note = body.StageBounds();
    const host::Rect around{note.x - MARGIN, note.y - MARGIN, note.width + 2 * MARGIN, note.height + 2 * MARGIN};
    Cover cover;
    for (const std::string& name : in_view) {
      const host::Rect area = scene[name].StageBounds();
      if (scene[name].Intersects(body.Name())) ++(MustStayInView(name) ? cover.ways : cover.story);
      cover.near += CoveredShare(area, around);
    }
    return cover;
  };
  const Spot* best = &SPOTS[0];
  std::optional<Cover> least;
  for (const Spot& spot : SPOTS) {
    const Cover cover = covered(spot);
    if (!least || cover < *least) {
      best = &spot;
      least = cover;
    }
    if (cover == Cover{}) break;
  }
  covered(*best);
}

bool TaskDialog::IsOnScreen() const { return shown_ || scene["obj_int_dialog_task"].Alpha() > 0; }

void TaskDialog::Hide() { FadeTo(false); }

void TaskDialog::Hide(host::Callback then) {
  then_ = std::move(then);
  FadeTo(false);
}

void TaskDialog::FadeTo(bool shown) {
  cmn.items.Lock(true);
  Fade(scene["obj_int_dialog_task"].SetAlpha(shown ? 0 : 1), shown ? 1 : 0, FADE_TIME, [this, shown] {
    cmn.items.Lock(false);
    shown_ = shown;
    scene["obj_int_dialog_task_root"].SetInput(shown);
    if (shown) return;
    if (on_closed_) std::exchange(on_closed_, {})();
    if (then_) std::exchange(then_, {})();
  });
}

}  // namespace casebook
