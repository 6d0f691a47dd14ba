/*
 * Turns calls on a named handle into work on the nodes of the scene graph. The name is looked up
 * anew at the call, and where no node is found a write does nothing and a read gives a default.
 * Writes run through `Change`, `Replace`, `Move` or `Adjust`, which differ in what the graph is
 * told afterwards; reads run through `Read`, which hands out copies. Tracks, sequences, videos and
 * timers are passed on to the graph's scheduler, and the last three share the node's one
 * `playback`, so starting one replaces another.
 */
#include "host/object.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/graph/graph.h"
#include "host/pointer_state.h"
#include "host/texts.h"

namespace host {
namespace {

std::pair<Property, Property> Halves(Pair pair) {
  if (pair == Pair::Position) return {Property::X, Property::Y};
  return {Property::ScaleX, Property::ScaleY};
}

// Relies on the four crop properties standing side by side in `Property`, from `CropX` to
// `CropHeight`.
bool IsCrop(Property property) { return property >= Property::CropX && property <= Property::CropHeight; }

// One side of a crop can be driven on a picture that had none: the others then leave it whole.
void PrepareFor(Property property, Node& node, const Layout& layout) {
  // A crop that is already there is kept, so driving a second side does not reset the first.
  if (!IsCrop(property) || node.crop) return;
  const Vec2 size = layout.DrawnSize(node);
  // Measured while there is no crop, so this is the whole picture: at 200 by 100, driving
  // `CropWidth` to 50 ends in {0, 0, 50, 100}.
  node.crop = Rect{0, 0, size.x, size.y};
}

// Gives null for an unknown name, after recording it as "object: sequence"; the callers choose
// what happens then.
const Sequence* AddressSequence(const Node& node, const std::string& name, Diagnostics& diagnostics) {
  const Sequence* sequence = node.FindSequence(name);
  if (!sequence) diagnostics.Record(Diagnostics::Kind::UnknownSequence, node.name + ": " + name);
  return sequence;
}

}  // namespace

// The action tells whether it has changed anything: setting what is already there leaves the pointer's areas be, and so
// does a change where nothing has an area.
template <class Action>
const Object& Object::Change(Action action) const {
  Scene::Graph& graph = scene_->graph();
  if (Node* node = graph.Address(name_); node && action(*node)) graph.Changed(*node);
  return *this;
}

// Sets a field that may show, hide or size what the pointer reaches.
template <class Value>
const Object& Object::Replace(Value Traits::*field, Value value) const {
  // `Value` is deduced from the field and from the argument, so both must have the very same type:
  // a plain `Rect` has to be wrapped in an optional before it is passed for `input_rect`.
  return Change([&](Node& node) {
    if (node.*field == value) return false;
    node.*field = std::move(value);
    return true;
  });
}

// For a change that may only move or size the object.
template <class Action>
const Object& Object::Move(Action action) const {
  // Unlike `Change`, it asks for no answer from the action: the graph hears of a move even when
  // the same position is set again.
  Scene::Graph& graph = scene_->graph();
  if (Node* node = graph.Address(name_)) {
    action(*node);
    graph.Moved(*node);
  }
  return *this;
}

// The graph is told nothing here. An action that alters what the pointer can reach has to tell it
// by itself, as `Set` does with `Moved`.
template <class Action>
const Object& Object::Adjust(Action action) const {
  if (Node* node = scene_->graph().Address(name_)) action(*node);
  return *this;
}

template <class Getter>
auto Object::Read(Getter getter) const {
  const Node* node = scene_->graph().Address(name_);
  using Result = std::remove_cvref_t<std::invoke_result_t<Getter, const Node&>>;
  // `Result` is stripped of references, so a getter that is a member pointer still yields a copy
  // that outlives the node. For a missing object it is value-initialized, which makes `GetKind`
  // answer `Group`, the first of its enum.
  return node ? Result(std::invoke(getter, *node)) : Result{};
}

// The tree.

bool Object::Exists() const { return scene_->graph().Find(name_) != nullptr; }
Kind Object::GetKind() const { return Read(&Node::kind); }

const Object& Object::AttachTo(const std::string& parent) const {
  return Adjust([&](Node& node) {
    // Both names must be found: with an unknown parent the object stays where it was.
    if (Node* holder = scene_->graph().Address(parent)) scene_->graph().Attach(node, *holder);
  });
}

const Object& Object::Detach() const {
  return Adjust([&](Node& node) { scene_->graph().Detach(node); });
}

void Object::Delete() const {
  Adjust([&graph = scene_->graph()](Node& node) { graph.Delete(node); });
}

std::string Object::Parent() const {
  // The empty string has three meanings: no such object, an object that is not attached, or one
  // that lies directly in the nameless stage.
  return Read([](const Node& node) { return node.parent ? node.parent->name : std::string(); });
}

// The empty name is no object's, though the stage that holds the layers goes without one.
bool Object::IsWithin(const std::string& holder) const {
  return !holder.empty() && Read([&](const Node& node) {
    for (const Node* outer = &node; outer; outer = outer->parent) {
      if (outer->name == holder) return true;
    }
    return false;
  });
}

std::vector<std::string> Object::Children() const {
  return Read([](const Node& node) {
    std::vector<std::string> names;
    // The names are copied out, so the caller may delete or attach objects while going through the
    // list.
    for (const Node* child : node.children) names.push_back(child->name);
    return names;
  });
}

Object Object::Clone(const std::string& suffix, bool with_children) const {
  Scene::Graph& graph = scene_->graph();
  Adjust([&](Node& node) { graph.Build(graph.Copy(node, suffix, with_children)); });
  // The handle is made whether or not there was anything to copy: for "door" and "_2" it always
  // addresses "door_2", and `Exists` tells whether that is there.
  return {*scene_, name_ + suffix};
}

Object Object::CopyAs(const std::string& name) const {
  Scene::Graph& graph = scene_->graph();
  Adjust([&](Node& node) {
    Blueprint copy = graph.Copy(node, "", /*with_children=*/false);
    // With an empty suffix the copy still bears the name of its source, so it is renamed before
    // `Build` puts it in the scene, where it would otherwise take the source's place. Without
    // children the front entry is the object itself.
    copy.entries.front().node->name = name;
    graph.Build(std::move(copy));
  });
  return {*scene_, name};
}

// Placement.

const Object& Object::SetX(double x) const { return Set(Property::X, x); }
const Object& Object::SetY(double y) const { return Set(Property::Y, y); }
const Object& Object::SetAngle(double radians) const { return Set(Property::Angle, radians); }
const Object& Object::SetScale(double scale) const { return SetScale(Vec2{scale, scale}); }

const Object& Object::SetPosition(Vec2 position) const {
  // Both coordinates are set before the graph is told, once, where `SetX` and `SetY` would each go
  // through `Set`.
  return Move([&](Node& node) { node.position = position; });
}

const Object& Object::SetDepth(double depth) const {
  return Change([&](Node& node) {
    if (node.depth == depth) return false;
    node.depth = depth;
    // The parent's stacking order came from the old depth, so it is emptied along with the change.
    // An equal depth returns earlier and leaves it alone.
    if (node.parent) node.parent->stacking.clear();
    return true;
  });
}

const Object& Object::SetScale(Vec2 scale) const {
  return Move([&](Node& node) { node.scale = scale; });
}

const Object& Object::SetOffset(Vec2 offset) const {
  return Move([&](Node& node) { node.offset = offset; });
}

const Object& Object::SetSize(Vec2 size) const {
  return Move([&](Node& node) {
    node.size = size;
    // Corners or vertices set before are dropped, so `SetCorners` and `SetVertices` must come
    // after `SetSize` to have an effect.
    node.mesh.clear();
  });
}

Vec2 Object::Position() const { return Read(&Node::position); }
double Object::Depth() const { return Read(&Node::depth); }
Vec2 Object::Scale() const { return Read(&Node::scale); }
double Object::Angle() const { return Read(&Node::angle); }
Vec2 Object::Offset() const { return Read(&Node::offset); }

Vec2 Object::StagePosition() const {
  return Read([&](const Node& node) { return scene_->graph().layout.ToStage(node).origin; });
}

Vec2 Object::PositionIn(const std::string& other) const {
  return Read([&](const Node& node) {
    const Layout& layout = scene_->graph().layout;
    const Node* space = scene_->graph().Address(other);
    // Goes by way of the stage: with the other object at (100, 50), unturned and at scale 2, a
    // stage point of (140, 70) becomes (20, 10). Where the transform cannot be undone, as with a
    // scale of zero, the answer is the zero vector.
    return space ? Unapply(layout.ToStage(*space), layout.ToStage(node).origin).value_or(Vec2{}) : Vec2{};
  });
}

Vec2 Object::DrawnSize() const {
  return Read([&](const Node& node) { return scene_->graph().layout.DrawnSize(node); });
}

double Object::RowHeight() const {
  return Read([&](const Node& node) { return scene_->graph().layout.RowHeight(node.label.style); });
}

// Look.

const Object& Object::SetAlpha(double alpha) const { return Set(Property::Alpha, alpha); }

const Object& Object::SetColor(Color color) const {
  return Adjust([&](Node& node) { node.color = color; });
}

const Object& Object::SetRes(const std::string& path) const {
  return Adjust([&](Node& node) { scene_->graph().SetRes(node, path); });
}

const Object& Object::SetCrop(std::optional<Rect> crop) const { return Replace(&Traits::crop, crop); }

const Object& Object::SetClip(std::optional<Rect> clip) const { return Replace(&Traits::clip, clip); }

const Object& Object::SetAdditive(bool additive) const {
  return Adjust([&](Node& node) { node.additive = additive; });
}

const Object& Object::SetMask(const std::string& object) const {
  // Only the name is kept, and it is checked now: the mask object must exist before this call, or
  // else any earlier mask is cleared.
  return Adjust([&](Node& node) { node.mask = scene_->graph().Address(object) ? object : std::string(); });
}

const Object& Object::FollowTag(const std::string& tag) const { return Replace(&Traits::tag, tag); }

const Object& Object::SetVertices(const std::array<Vec2, 16>& rows) const {
  return Replace(&Traits::mesh, std::vector<Vec2>(rows.begin(), rows.end()));
}

const Object& Object::SetCorners(const std::array<Vec2, 4>& rows) const {
  // Shares `mesh` with `SetVertices`, so whichever of the two is called last holds, with 4 points
  // or 16.
  return Replace(&Traits::mesh, std::vector<Vec2>(rows.begin(), rows.end()));
}

double Object::Alpha() const { return Read(&Node::alpha); }
std::optional<Rect> Object::Crop() const { return Read(&Node::crop); }
// Each channel is read by itself, since a track can drive red alone while the others rest.
Color Object::GetColor() const { return {Get(Property::Red), Get(Property::Green), Get(Property::Blue)}; }

std::string Object::Res() const {
  return Read([](const Node& node) { return node.res.Path(); });
}

// Flags.

const Object& Object::SetVisible(bool visible) const { return Replace(&Traits::visible, visible); }

// The pointer finds what sleeps as it finds what is awake: only its clock stands.
const Object& Object::SetActive(bool active) const {
  return Adjust([&](Node& node) {
    node.active = active;
    scene_->graph().Refresh(node);
  });
}

const Object& Object::SetInput(bool input) const { return Replace(&Traits::input, input); }

const Object& Object::SetEnabled(bool enabled) const {
  // Three separate flags, so an object that was hidden but awake before does not get that state
  // back from a later `SetEnabled(true)`: all three are then on.
  return SetVisible(enabled).SetActive(enabled).SetInput(enabled);
}

const Object& Object::SetDraggable(bool draggable) const {
  return Adjust([&](Node& node) { node.draggable = draggable; });
}

bool Object::Visible() const { return Read(&Node::visible); }
bool Object::Active() const { return Read(&Node::active); }
bool Object::Input() const { return Read(&Node::input); }
bool Object::Draggable() const { return Read(&Node::draggable); }

// Any property.

const Object& Object::Set(Property property, double value) const {
  return Adjust([&](Node& node) {
    // Noted before `PrepareFor`, which may give the node a crop. Then `Moved` is called even if
    // `node.Set` returns false, because the crop itself is new.
    const bool cropped = node.crop.has_value();
    PrepareFor(property, node, scene_->graph().layout);
    if (node.Set(property, value, scene_->graph().scheduler.Now()) || node.crop.has_value() != cropped) {
      scene_->graph().Moved(node);
    }
    if (property == Property::Frame) scene_->graph().scheduler.Watch(node);  // A parked loop may play again.
  });
}

double Object::Get(Property property) const {
  return Read([&](const Node& node) { return node.Get(property, scene_->graph().scheduler.Now()); });
}

// The pointer.

const Object& Object::SetInputRect(Rect rect) const { return Replace(&Traits::input_rect, std::optional<Rect>(rect)); }

Rect Object::InputRect() const {
  return Read([&](const Node& node) {
    // A rectangle set by hand is returned as it is, without the offset. Otherwise the drawn one is
    // shifted by it: {0, 0, 80, 40} with an offset of (10, -5) gives {10, -5, 80, 40}.
    if (node.input_rect) return *node.input_rect;
    const Rect drawn = scene_->graph().layout.DrawnRect(node);
    return Rect{drawn.x + node.offset.x, drawn.y + node.offset.y, drawn.width, drawn.height};
  });
}

const Object& Object::On(Event event, Callback handler) const {
  return Adjust([&](Node& node) {
    // Tested before wrapping, because the lambda below is never empty: a node given it would seem
    // to have a handler, and calling the empty callback inside would throw.
    if (!handler) return node.SetHandler(event, {});
    // Shared, so that a handler that keeps a state of its own is the same one each time it is called.
    node.SetHandler(event, [shared = std::make_shared<Callback>(std::move(handler))](const auto&) { (*shared)(); });
  });
}

Callback Object::Handler(Event event) const {
  return Read([&](const Node& node) { return node.GetHandler(event); });
}

bool Object::Intersects(const std::string& other) const {
  return Read([&](const Node& node) {
    const Node* second = scene_->graph().Address(other);
    // An unknown second object overlaps nothing.
    return second && scene_->graph().layout.Overlap(node, *second);
  });
}

Rect Object::StageBounds() const {
  return Read([&](const Node& node) {
    if (node.zone == Zone::OffStage) return Rect{};
    const Quad corners = scene_->graph().layout.Extent(node).Corners();
    return Bounds(corners);
  });
}

bool Object::DroppedOn(const std::string& target, const std::string& within) const {
  return Read([&](const Node& node) {
    Scene::Graph& graph = scene_->graph();
    const Node* goal = graph.Address(target);
    const Node* dropped = graph.engine.pointer.state().Dropped();
    // The object asked about may be a part of what was dropped. It is then the area of that part,
    // not of the whole, that must overlap the goal below.
    if (!goal || !dropped || !node.IsWithin(*dropped)) return false;
    if (!within.empty()) {
      const Node* place = graph.Address(within);
      if (!place || !goal->IsWithin(*place)) return false;
    }
    // A goal marked `takes_drops` need only be shown; any other must take input, so a disabled one
    // refuses the drop.
    return (goal->takes_drops ? goal->IsShown() : goal->TakesInput()) && graph.layout.Overlap(node, *goal);
  });
}

// Key-frame tracks.

const Object& Object::Animate(Property property, std::vector<Key> keys, Callback on_end, TrackMode mode) const {
  return Adjust([&](Node& node) {
    Scheduler& scheduler = scene_->graph().scheduler;
    // Must come before `node.Get` below, so that a crop side on a picture without a crop starts
    // from the whole picture and not from nothing.
    PrepareFor(property, node, scene_->graph().layout);
    Track track(property, std::move(keys), mode, node.Get(property, scheduler.Now()));
    // When the object is missing this is not reached, and `on_end` is never called.
    scheduler.StartTrack(node, std::move(track), std::move(on_end));
  });
}

// One track for both halves: they share their keys, and are read together.
const Object& Object::Animate(Pair pair, std::vector<PairKey> keys, Callback on_end, TrackMode mode) const {
  return Adjust([&](Node& node) {
    Scheduler& scheduler = scene_->graph().scheduler;
    const auto [x, y] = Halves(pair);
    // Both present values are read before the new track starts, as it may replace the tracks they
    // come from. No crop has to be prepared, since a pair is a position or a scale.
    const Vec2 present{node.Get(x, scheduler.Now()), node.Get(y, scheduler.Now())};
    scheduler.StartTrack(node, Track(Halves(pair), keys, mode, present), std::move(on_end));
  });
}

const Object& Object::AnimateTo(Property property, double to, double time, Curve curve, Callback on_end) const {
  // A single key and the default mode: `to` is the value itself, not a distance, and the start is
  // the present value that `Animate` reads. Fading from 1 to 0 in 0.5 needs just the key {0.5,
  // curve, 0}.
  return Animate(property, {{time, curve, to}}, std::move(on_end));
}

const Object& Object::AnimateTo(Pair pair, Vec2 to, double time, Curve curve, Callback on_end) const {
  return Animate(pair, {{time, curve, to}}, std::move(on_end));
}

const Object& Object::StopAnimation(Property property) const {
  return Adjust([&](Node& node) { scene_->graph().scheduler.StopTrack(node, property); });
}

const Object& Object::StopAnimation(Pair pair) const {
  const auto [x, y] = Halves(pair);
  // Stops by each half in turn, which also covers tracks that were started for X or Y alone.
  return StopAnimation(x).StopAnimation(y);
}

bool Object::IsAnimating(Property property) const {
  return Read([&](const Node& node) {
    // Asks each track what it drives and does not compare one property, because a track for a pair
    // drives two.
    return std::ranges::any_of(node.tracks, [property](const Track& track) { return track.Drives(property); });
  });
}

// Sprite animations and videos.

const Object& Object::Play(const std::string& sequence, Callback on_end) const {
  return Adjust([&](Node& node) {
    const auto* found = AddressSequence(node, sequence, scene_->graph().engine.diagnostics);
    // A sequence that is not there ends at once, so that no lock waits for it for ever.
    scene_->graph().scheduler.Play(node, found ? Playback::Of(*found) : Playback{}, std::move(on_end));
  });
}

const Object& Object::Select(const std::string& sequence) const {
  return Adjust([&](Node& node) {
    // An unknown sequence leaves the present playback untouched, where `Play` would replace it
    // with an empty one.
    if (const auto* found = AddressSequence(node, sequence, scene_->graph().engine.diagnostics)) {
      scene_->graph().scheduler.Prepare(node, Playback::Of(*found));
    }
  });
}

const Object& Object::PlayVideo(Callback on_end) const {
  return Adjust([&](Node& node) {
    // `host::` is needed because inside the class `Sequence` is the method. The list must not be
    // empty when the pointer is set, as its first entry is taken unasked.
    const host::Sequence* film = node.sequences ? &node.sequences->front() : nullptr;
    // Without a film a countdown stands in for it, so that `on_end` still comes after a while.
    scene_->graph().scheduler.Play(node, film ? Playback::Of(*film) : Playback::Countdown(host::Sequence::DEFAULT_TIME),
                                   std::move(on_end));
  });
}

const Object& Object::StopPlaying() const {
  return Adjust([&](Node& node) { scene_->graph().scheduler.Stop(node); });
}

const Object& Object::SetFrame(int frame) const { return Set(Property::Frame, frame); }
// The cast cuts off the fraction: a frame value of 3.9 reads as 3.
int Object::Frame() const { return static_cast<int>(Get(Property::Frame)); }

std::string Object::Sequence() const {
  return Read([](const Node& node) { return node.playback.sequence ? node.playback.sequence->name : std::string(); });
}

// Timers.

const Object& Object::StartTimer(double time, Callback on_end) const {
  return Adjust([&](Node& node) {
    // The playback is in place before `Refresh` looks at the node.
    scene_->graph().scheduler.Play(node, Playback::Countdown(time), std::move(on_end));
    scene_->graph().Refresh(node);
  });
}

const Object& Object::StartStopwatch(double from) const {
  return Adjust([&](Node& node) {
    // Gets no callback, as a stopwatch has no end to report.
    scene_->graph().scheduler.Play(node, Playback::Stopwatch(from), {});
    scene_->graph().Refresh(node);
  });
}

const Object& Object::SetTime(double time) const {
  return Adjust([&](Node& node) {
    Scheduler& scheduler = scene_->graph().scheduler;
    // Read before `Prepare` replaces the playback. Together with the kind and the callback it is
    // carried over: a paused countdown set to 30 stays paused, at 30, and still calls its old
    // `on_end`.
    const bool playing = node.playback.IsPlaying();
    Playback playback = node.IsStopwatch() ? Playback::Stopwatch(time) : Playback::Countdown(time);
    playback.on_end = std::move(node.playback.on_end);
    scheduler.Prepare(node, std::move(playback));
    scheduler.SetPlaying(node, playing);
  });
}

double Object::Time() const {
  return Read([&](const Node& node) { return node.playback.Time(scene_->graph().scheduler.TimeOf(node)); });
}

const Object& Object::SetPlaying(bool playing) const {
  return Adjust([&](Node& node) {
    // Starting an object that has sequences but none selected picks the first. This also replaces
    // a countdown that was running on it; pausing never selects anything.
    if (playing && !node.playback.sequence && node.sequences) node.playback = Playback::Of(node.sequences->front());
    scene_->graph().scheduler.SetPlaying(node, playing);
  });
}

bool Object::Playing() const {
  return Read([](const Node& node) { return node.playback.IsPlaying(); });
}

// Texts.

const Object& Object::SetText(const std::string& literal) const {
  // The result of `Show` decides whether the graph is told of a change.
  return Change([&](Node& node) { return node.label.Show(literal); });
}

const Object& Object::SetTextId(const std::string& id, std::vector<std::string> parameters) const {
  return Change([&](Node& node) {
    // The text is looked up once, now, with these parameters; new values need another call. An
    // empty id shows an empty text without a lookup.
    return node.label.Show(id.empty() ? std::string() : scene_->graph().engine.texts.Get(id, parameters), id);
  });
}

const Object& Object::SetFontSize(double size) const {
  return Change([&](Node& node) { return node.label.Restyle(&TextStyle::size, size); });
}

const Object& Object::SetWrapWidth(double width) const {
  return Change([&](Node& node) { return node.label.Restyle(&TextStyle::wrap_width, width); });
}

const Object& Object::SetFocus(bool focus) const {
  // Other fields keep their stamps, and the keyboard goes to the highest. With stamps 5 and 8,
  // taking the focus from the second sets it to 0 and hands the keys back to the first.
  return Adjust([&](Node& node) { node.label.focus = focus ? scene_->graph().NextStamp() : 0; });
}

std::string Object::Text() const {
  return Read([&](const Node& node) { return scene_->graph().layout.TextOf(node); });
}

std::string Object::TextId() const {
  return Read([](const Node& node) { return node.label.id; });
}

double Object::FontSize() const {
  return Read([](const Node& node) { return node.label.style.size; });
}

}  // namespace host
