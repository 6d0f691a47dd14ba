// What stands behind an object's name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "host/draw_list.h"
#include "host/graph/clock.h"
#include "host/graph/node_store.h"
#include "host/graph/picture_ref.h"
#include "host/graph/playback.h"
#include "host/graph/track.h"
#include "host/object.h"

namespace host {

// Begins the name that the host makes up for an object that was given none.
inline constexpr char MADE_UP_MARK = '#';

enum class DragMode { Returns, Stays, Carried };

// Where a tree hangs: nowhere on the stage, under the level layer, or under one of the layers above it.
enum class Zone : std::uint8_t { OffStage, Level, Overlay };

// It is told whose handler it is, so that a clone's bindings name the clone as their sender.
using Handler = std::function<void(const std::string& sender)>;

struct Label {
  enum class VerticalAlign { Top, Centre, Bottom };

  // Each tells whether it has changed anything.
  bool Show(std::string new_text, std::string new_id = {});
  template <class Value>
  bool Restyle(Value TextStyle::*field, Value value) {
    if (style.*field == value) return false;
    style.*field = value;
    size.reset();
    return true;
  }

  std::string id;
  TextStyle style;
  VerticalAlign vertical_align = VerticalAlign::Centre;
  std::size_t max_characters = std::string::npos;
  std::uint64_t focus = 0;  // Of the editable texts on screen, the one with the highest takes the keyboard.
  // Filled when first needed.
  mutable std::optional<std::string> text;
  mutable std::optional<Vec2> size;
};

// All that a clone takes over as it is. An object begins a cache line, and what the pointer reads of an area that it
// places again comes first: the flags and the pose on the first line, what makes up the drawn rectangle on the second,
// and whether it is cropped or clipped, or has an area of its own, on the next two.
struct Traits {
  Kind kind = Kind::Group;
  bool visible = true;
  bool active = true;
  bool input = true;
  bool solid = false;  // Its drawn rectangle is its area.
  bool draggable = false;
  bool takes_drops = false;
  bool additive = false;
  DragMode drag_mode = DragMode::Returns;

  Vec2 position;
  Vec2 scale{1, 1};
  double angle = 0;
  double depth = 0;

  Vec2 offset;
  std::optional<Vec2> size;
  std::vector<Vec2> mesh;  // A picture's four corners or a frame's sixteen vertices, when they were set.

  std::optional<Rect> crop;
  std::optional<Rect> clip;
  std::optional<Rect> input_rect;

  double alpha = 1;
  Color color;
  std::string tag;
  PictureRef res;
  Vec2 corner{16, 16};
  std::string mask;
  Label label;
  std::shared_ptr<const std::vector<Sequence>> sequences;

  std::vector<std::pair<Event, Handler>> handlers;
};

struct Node : Traits {
  Node(Kind kind, std::string name);
  // They lie together: see the store.
  static void* operator new(std::size_t size, std::align_val_t) { return node_store::Take(size); }
  static void operator delete(void* place, std::size_t size, std::align_val_t) noexcept {
    node_store::Give(place, size);
  }

  bool HasGivenName() const { return !name.starts_with(MADE_UP_MARK); }
  bool IsWithin(const Node& ancestor) const;  // Itself counts.
  // The nearest object, from this one upwards, that has the flag off; null when there is none.
  const Node* FirstWithout(bool Traits::*flag) const;
  bool IsShown() const { return zone != Zone::OffStage && !FirstWithout(&Traits::visible); }
  bool TakesInput() const { return IsShown() && !FirstWithout(&Traits::input); }
  bool IsStopwatch() const { return playback.endless && !playback.sequence; }

  const std::vector<Node*>& ChildrenBottomFirst() const;
  const Sequence* FindSequence(const std::string& sequence) const;

  Callback GetHandler(Event event) const;  // A copy, which outlives the object.
  void SetHandler(Event event, Handler handler);

  // `now` is the stage's time. Setting tells whether it may have moved or resized the object or changed its picture;
  // its alpha and colour never do.
  double Get(Property property, double now) const;
  bool Set(Property property, double value, double now);

  // What the walk up to the stage and the pointer's placing read, up to the id, share a cache line.
  Node* parent = nullptr;
  std::vector<Node*> children;  // In attach order.
  Vec2 drag_shift;              // On the stage.
  std::uint64_t id = 0;         // Never given twice, not even in another level.
  std::string name;
  mutable std::vector<Node*> stacking;  // The children by depth; emptied when their order may have changed.

  // What every frame reads of each object that has something under way, or moves, begins a cache line: an object
  // that moves on tracks without playing needs no other, and the pointer finds there whether it plays a sequence.
  alignas(64) Clock clock;  // Stands still while the object is frozen.
  std::vector<Track> tracks;
  // Follow from the ancestors; the graph keeps them true.
  Zone zone = Zone::OffStage;
  bool awake = true;
  bool watched = false;  // By the scheduler.
  // While it fades, it and all within it are composed among themselves first and faded as one picture.
  bool baked = false;
  std::uint32_t moved_at = 0;  // Unused: the graph logs what moves where the pointer can reach.
  Playback playback;
};

// The build holds the layout to what the comments above say of it. A node is not of standard layout, which makes
// `offsetof` only conditionally supported; the compilers that build it support it.
namespace node_layout {

inline constexpr std::size_t CACHE_LINE = 64;

// Whether the bytes from `begin` up to `end` lie on the object's cache lines `first` to `last`.
constexpr bool OnLines(std::size_t begin, std::size_t end, std::size_t first, std::size_t last) {
  return begin >= first * CACHE_LINE && end <= (last + 1) * CACHE_LINE;
}
constexpr bool OnOneLine(std::size_t begin, std::size_t end) {
  return OnLines(begin, end, begin / CACHE_LINE, begin / CACHE_LINE);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(alignof(Node) == CACHE_LINE);
static_assert(OnLines(offsetof(Node, kind), offsetof(Node, depth) + sizeof(Node::depth), 0, 0));
static_assert(OnLines(offsetof(Node, offset), offsetof(Node, mesh) + sizeof(Node::mesh), 1, 1));
static_assert(OnLines(offsetof(Node, crop), offsetof(Node, input_rect) + sizeof(Node::input_rect), 2, 3));
static_assert(OnOneLine(offsetof(Node, parent), offsetof(Node, id) + sizeof(Node::id)));
static_assert(offsetof(Node, clock) % CACHE_LINE == 0);
static_assert(offsetof(Playback, sequence) == 0);
static_assert(OnOneLine(offsetof(Node, clock), offsetof(Node, playback) + sizeof(Playback::sequence)));
#pragma GCC diagnostic pop

}  // namespace node_layout

// Refers to one very object: another that later takes its name is not it.
struct NodeRef {
  NodeRef() = default;
  explicit NodeRef(const Node* node) : name(node ? node->name : ""), id(node ? node->id : 0) {}

  std::string name;
  std::uint64_t id = 0;
};

}  // namespace host
