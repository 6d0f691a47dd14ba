/*
 * Works out where a node stands on the stage and what rectangle it draws. Transforms are built
 * downwards: a node's own is its parent's times its local placement, with the pose of the parent's
 * sequence in between, and the picture takes one further step of its own. Sizes come from the
 * first source that applies, in the order text, mesh, sequence, own size, picture. Transforms are
 * worked out afresh at each call, while a label's text and size are kept in the node, even through
 * a const reference.
 */
#include "host/graph/layout.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"
#include "host/graph/scheduler.h"
#include "host/texts.h"
#include "host/utf8.h"

namespace host {
namespace {

// Both as shares of the font's size.
constexpr double ROUGH_CHARACTER_WIDTH = 0.55;
constexpr double ROUGH_LINE_HEIGHT = 1.2;

// Serves when no measurer is set. Ten characters at size 20 come to 110 by 24; with a wrap width
// of 50 they take three rows, so 50 by 72. Empty text has no size, and a line break at the very
// end adds no row.
Vec2 MeasureRoughly(std::string_view text, const TextStyle& style) {
  Vec2 size;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Takes the break along with the line. The last line may have none, hence the cap: removing
    // more than is left is undefined.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    const double width = static_cast<double>(CountCharacters(line)) * style.size * ROUGH_CHARACTER_WIDTH;
    const bool wraps = style.wrap_width > 0 && width > style.wrap_width;
    size.x = std::max(size.x, wraps ? style.wrap_width : width);
    size.y += (wraps ? std::ceil(width / style.wrap_width) : 1) * style.size * ROUGH_LINE_HEIGHT;
  }
  return size;
}

bool IsText(const Node& node) { return node.kind == Kind::Text || node.kind == Kind::Edit; }

}  // namespace

// Climbs to the root at each call. A walk down the tree should hand the parent's transform to the
// other overload instead.
Transform Layout::ToStage(const Node& node) const {
  return ToStage(node, node.parent ? ToStage(*node.parent) : Transform{});
}

Transform Layout::ToStage(const Node& node, const Transform& parent_to_stage) const {
  std::optional<Pose> parent_pose;
  return ToStage(node, parent_to_stage, parent_pose);
}

// `parent_pose` must be empty before the first child and be reset for another parent, or siblings
// elsewhere would take a stale pose.
Transform Layout::ToStage(const Node& node, const Transform& parent_to_stage, std::optional<Pose>& parent_pose) const {
  Transform to_parent = Placement(node.position, node.angle, node.scale);
  if (const Sequence* carrier = node.parent ? node.parent->playback.sequence : nullptr) {
    if (node.tag.empty()) {
      if (!parent_pose) parent_pose = PoseOf(*node.parent);
      const Pose& pose = *parent_pose;
      // Multiplied from the left, the pose acts in the parent's space: it turns and grows the
      // child's position about the parent's origin, not just the child itself.
      to_parent = Placement(pose.move, pose.turn, {pose.grow, pose.grow}) * to_parent;
    } else {
      // A tag shifts the child only; its angle and scale stay as they are.
      to_parent.origin = to_parent.origin + carrier->TagAt(node.tag, ProgressOf(*node.parent));
    }
  }
  Transform to_stage = parent_to_stage * to_parent;
  // Added after the parent's transform, so a drag follows the stage's units however the ancestors
  // are scaled or turned.
  to_stage.origin = to_stage.origin + node.drag_shift;
  return to_stage;
}

Transform Layout::PictureToOwn(const Node& node) const {
  const Pose pose = PoseOf(node);
  return Placement(node.offset + pose.move, pose.turn, {pose.grow, pose.grow});
}

Pose Layout::PoseOf(const Node& node) const {
  return node.playback.sequence ? node.playback.sequence->PoseAt(ProgressOf(node)) : Pose{};
}

double Layout::ProgressOf(const Node& node) const { return node.playback.Progress(scheduler_.TimeOf(node)); }

const Picture* Layout::PictureOf(const Node& node) const {
  if (node.kind == Kind::Group || node.kind == Kind::Area || node.kind == Kind::Particles) return nullptr;
  const PictureRef* shown = &node.res;
  // A counter shows the still that the playback has reached. Other sequences show their end
  // picture from halfway on, if they have one, else their picture; with neither, the node's own
  // stays.
  if (const Sequence* sequence = node.playback.sequence) {
    if (sequence->IsCounter()) {
      shown = &sequence->stills[node.playback.still];
    } else if (!sequence->end_picture.IsEmpty() && ProgressOf(node) >= 0.5) {
      shown = &sequence->end_picture;
    } else if (!sequence->picture.IsEmpty()) {
      shown = &sequence->picture;
    }
  }
  return shown->Find(engine_.assets);
}

const std::string& Layout::TextOf(const Node& node) const {
  const Label& label = node.label;
  // A text that is already set wins over the id, which is looked up only once.
  if (!label.text) label.text = label.id.empty() ? "" : engine_.texts.Get(label.id);
  return *label.text;
}

Vec2 Layout::MeasureText(const std::string& text, const TextStyle& style) const {
  return measurer_ ? measurer_->Measure(text, style) : MeasureRoughly(text, style);
}

double Layout::RowHeight(const TextStyle& style) const {
  TextStyle unwrapped = style;
  // Without this, a wrap width narrower than the letter could count the one row as several.
  unwrapped.wrap_width = 0;
  return MeasureText("X", unwrapped).y;
}

Vec2 Layout::DrawnSize(const Node& node) const {
  if (IsText(node)) {
    // Kept until `Show` or `Restyle` resets it; code that changes the style in another way must
    // reset the size too.
    if (!node.label.size) node.label.size = MeasureText(TextOf(node), node.label.style);
    return *node.label.size;
  }
  if (!node.mesh.empty()) {
    const Rect bounds = Bounds(node.mesh);
    return {bounds.width, bounds.height};
  }
  if (node.playback.sequence && node.playback.sequence->size) return *node.playback.sequence->size;
  if (node.size) return *node.size;
  const Picture* picture = PictureOf(node);
  return picture ? picture->size : Vec2{};
}

// The node's origin is the anchor: a box 100 wide runs from -50 to 50 when centred, from 0 to 100
// at Left and from -100 to 0 at Right.
Rect Layout::TextBox(const Node& node) const {
  Rect box = Rect::Centred(DrawnSize(node));
  if (node.label.style.align == TextStyle::Align::Left) box.x = 0;
  if (node.label.style.align == TextStyle::Align::Right) box.x = -box.width;
  if (node.label.vertical_align == Label::VerticalAlign::Top) box.y = 0;
  if (node.label.vertical_align == Label::VerticalAlign::Bottom) box.y = -box.height;
  return box;
}

Rect Layout::DrawnRect(const Node& node) const {
  if (IsText(node)) return TextBox(node);
  if (!node.mesh.empty()) return Bounds(node.mesh);
  const Rect whole = Rect::Centred(DrawnSize(node));
  if (!node.crop) return whole;
  // The crop counts from the corner of the whole: in a picture 100 wide, a crop at x 10 begins at
  // -40. The intersection keeps it from reaching beyond the picture.
  return Intersection(whole, {whole.x + node.crop->x, whole.y + node.crop->y, node.crop->width, node.crop->height});
}

bool Layout::Placed::Contains(Vec2 stage_point) const {
  // Testing in the rectangle's own space keeps a turned one exact. A transform that cannot be
  // undone yields no point, so nothing is hit.
  const std::optional<Vec2> point = Unapply(to_stage, stage_point);
  return point && rect.Contains(*point);
}

Layout::Placed Layout::Extent(const Node& node, const Transform& to_stage) const {
  // An input rectangle lies in the node's own space, so neither the drawing offset nor the node's
  // own pose moves it.
  if (node.input_rect) return {*node.input_rect, to_stage};
  return {DrawnRect(node), to_stage * PictureToOwn(node)};
}

bool Layout::Overlap(const Node& a, const Node& b) const {
  return a.zone != Zone::OffStage && b.zone != Zone::OffStage &&
         host::Overlap(Extent(a).Corners(), Extent(b).Corners());
}

std::optional<Rect> Layout::Clip(const Node& node, const Transform& to_stage, const std::optional<Rect>& around) {
  if (!node.clip) return around;
  // Clips are upright on the stage, so a turned one grows to its bounds: a square of 10 turned by
  // 45 degrees clips at about 14 by 14.
  const Rect own = Bounds(Outline(*node.clip, to_stage));
  return around ? Intersection(*around, own) : own;
}

}  // namespace host
