/*
 * Reads and changes the state of a single node: its label, handlers, sequences, stacking order and
 * numeric properties. `Get` and `Set` share one mapping from a property to the field behind it,
 * except for the frame, which goes through the playback and the node's clock. `Show` and `Set`
 * report whether anything relevant changed, so that a caller can skip work that depends on it.
 */
#include "host/graph/node.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace host {
namespace {

// The number behind any property but the frame; null for a side of a crop that is not there.
template <class AnyNode>
auto* Field(AnyNode& node, Property property) {
  using Pointer = decltype(&node.alpha);
  // Without a default, a compiler that warns of unhandled enumerators points here when a property
  // is added. `Pointer` follows the node's constness, so this serves reading and writing alike.
  switch (property) {
    case Property::X: return &node.position.x;
    case Property::Y: return &node.position.y;
    case Property::ScaleX: return &node.scale.x;
    case Property::ScaleY: return &node.scale.y;
    case Property::Angle: return &node.angle;
    case Property::Alpha: return &node.alpha;
    case Property::Red: return &node.color.r;
    case Property::Green: return &node.color.g;
    case Property::Blue: return &node.color.b;
    case Property::OffsetX: return &node.offset.x;
    case Property::OffsetY: return &node.offset.y;
    case Property::CropX: return node.crop ? &node.crop->x : nullptr;
    case Property::CropY: return node.crop ? &node.crop->y : nullptr;
    case Property::CropWidth: return node.crop ? &node.crop->width : nullptr;
    case Property::CropHeight: return node.crop ? &node.crop->height : nullptr;
    case Property::Frame: break;
  }
  return Pointer{};
}

}  // namespace

bool Label::Show(std::string new_text, std::string new_id) {
  // A text that was never set equals no string, so the first call counts as a change. Pass the
  // text along with its id: once it is set, `TextOf` does not look the id up.
  if (text == new_text && id == new_id) return false;
  text = std::move(new_text);
  id = std::move(new_id);
  size.reset();
  return true;
}

Node::Node(Kind node_kind, std::string node_name) : name(std::move(node_name)) {
  kind = node_kind;
  solid = kind == Kind::Area || kind == Kind::Picture || kind == Kind::Edit || kind == Kind::Frame;
}

bool Node::IsWithin(const Node& ancestor) const {
  const Node* node = this;
  while (node && node != &ancestor) node = node->parent;
  return node != nullptr;
}

const Node* Node::FirstWithout(bool Traits::*flag) const {
  const Node* node = this;
  while (node && node->*flag) node = node->parent;
  return node;
}

const std::vector<Node*>& Node::ChildrenBottomFirst() const {
  // Empty means out of date, so whoever changes the children or a depth must clear `stacking`.
  if (stacking.empty() && !children.empty()) {
    stacking = children;
    // Stable, so equal depths keep their attach order: A, B, C at depths 1, 0, 1 become B, A, C,
    // with C on top.
    std::ranges::stable_sort(stacking, {}, &Node::depth);
  }
  return stacking;
}

const Sequence* Node::FindSequence(const std::string& sequence) const {
  if (!sequences) return nullptr;
  const auto found = std::ranges::find(*sequences, sequence, &Sequence::name);
  // Points into the shared list and is valid only as long as that list lives.
  return found == sequences->end() ? nullptr : &*found;
}

Callback Node::GetHandler(Event event) const {
  for (const auto& [handled, handler] : handlers) {
    // Both are copied, so the handler may replace itself or delete the node while it runs.
    if (handled == event) return [handler = handler, sender = name] { handler(sender); };
  }
  return {};
}

void Node::SetHandler(Event event, Handler handler) {
  // Removing first leaves at most one handler for each event; an empty handler just unbinds.
  std::erase_if(handlers, [event](const auto& entry) { return entry.first == event; });
  if (handler) handlers.emplace_back(event, std::move(handler));
}

double Node::Get(Property property, double now) const {
  if (property == Property::Frame) return playback.Frame(clock.Read(now));
  const double* field = Field(*this, property);
  return field ? *field : 0;
}

bool Node::Set(Property property, double value, double now) {
  if (property == Property::Frame) {
    const Sequence* const sequence = playback.sequence;
    const int still = playback.still;
    // A node that plays nothing takes up its first sequence, so a list that is set must not be
    // empty.
    if (!playback.sequence && sequences) playback = Playback::Of(sequences->front());
    // Clamped before the cast, since converting a double beyond the range of int is undefined.
    playback.SetFrame(static_cast<int>(std::clamp<double>(value, 0, LAST_FRAME)), clock.Read(now));
    // A sequence that moves counts as changed even at the same still, because its pose depends on
    // the frame.
    return playback.sequence != sequence || playback.still != still ||
           (playback.sequence && playback.sequence->Moves());
  }
  double* field = Field(*this, property);
  if (!field) return false;
  const bool same = *field == value;
  *field = value;  // Even the same: a zero takes the sign that it is given.
  if (same) return false;
  const bool looks_only = property == Property::Alpha || property == Property::Red || property == Property::Green ||
                          property == Property::Blue;
  return !looks_only;
}

}  // namespace host
