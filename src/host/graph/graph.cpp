#include "host/graph/graph.h"

#include <algorithm>
#include <utility>

#include "host/diagnostics.h"
#include "host/engine.h"

namespace host {
namespace {

// About as many as a chapter knows, so that the index seldom grows while a level loads.
constexpr std::size_t USUAL_NAMES = 8192;
// Past this many objects, a subtree is taken to hold an area without looking further: the look is to cost far less
// than the walk over the whole stage that the pointer would otherwise take.
constexpr int MOST_LOOKED_AT = 64;
// Moves logged for the pointer between two of its looks: more than a frame of a busy place has, and few enough that a
// pointer that never looks keeps no more.
constexpr std::size_t MOVES_KEPT = 4096;

void AppendCopy(Blueprint& blueprint, const Node& source, std::optional<std::size_t> parent, const std::string& suffix,
                bool with_children, double now) {
  auto copy = std::make_unique<Node>(source.kind, source.name + suffix);
  static_cast<Traits&>(*copy) = source;
  // The copy plays on from where the source stands, but the end callback is not its to call.
  copy->playback = source.playback;
  copy->playback.on_end = {};
  copy->clock.Set(source.clock.Read(now), now);

  const std::size_t index = blueprint.entries.size();
  blueprint.entries.push_back({std::move(copy), parent});
  if (!with_children) return;
  for (const Node* child : source.children) AppendCopy(blueprint, *child, index, suffix, true, now);
}

}  // namespace

Scene::Graph::Graph(Engine& engine) : engine(engine), scheduler(engine), layout(engine, scheduler) {
  nodes_.reserve(USUAL_NAMES);
  stage_.zone = Zone::Overlay;
  BeginLevel();
}

Node* Scene::Graph::Find(const std::string& name) const {
  const auto found = nodes_.find(name);
  return found == nodes_.end() ? nullptr : found->second.get();
}

Node* Scene::Graph::Find(const NodeRef& ref) const {
  Node* node = ref.id ? Find(ref.name) : nullptr;
  return node && node->id == ref.id ? node : nullptr;
}

std::vector<const Node*> Scene::Graph::All() const {
  std::vector<const Node*> all;
  for (const auto& [name, node] : nodes_) {
    if (node) all.push_back(node.get());
  }
  return all;
}

Node* Scene::Graph::Address(const std::string& name) {
  if (const auto found = nodes_.find(name); found != nodes_.end()) return found->second.get();
  if (!name.empty() && name.front() != MADE_UP_MARK) {
    DeclareAbsent(name);
    engine.diagnostics.Record(Diagnostics::Kind::UnknownName, name);
  }
  return nullptr;
}

void Scene::Graph::DeclareAbsent(const std::string& name) { nodes_.try_emplace(name); }

void Scene::Graph::Touch() {
  ++revision_;
  ForgetMoves();
}

void Scene::Graph::Changed(const Node& node) {
  if (!HoldsNoArea(node)) Touch();
}

// The pointer's walk passes over a subtree in which nothing is solid or has an input rectangle, and so over the objects
// above it that hold no other.
bool Scene::Graph::HoldsNoArea(const Node& node) const {
  int left = MOST_LOOKED_AT;
  const auto holds_none = [&left](const auto& self, const Node& at) -> bool {
    if (--left < 0 || at.solid || at.input_rect) return false;
    return std::ranges::all_of(at.children, [&](const Node* child) { return self(self, *child); });
  };
  return holds_none(holds_none, node);
}

void Scene::Graph::Moved(Node& node) {
  if (Reaches(node)) LogMove(node);
}

// The hit test passes over what is hidden, takes no input, or has neither an area nor anything below it.
// Its own input flag comes first: it lies beside the fields that the move has just set. Both flags of each holder lie
// side by side, so one walk up reads them both.
bool Scene::Graph::Reaches(const Node& node) const {
  if (!node.input || (!node.solid && !node.input_rect && node.children.empty()) || node.zone == Zone::OffStage) {
    return false;
  }
  for (const Node* holder = &node; holder; holder = holder->parent) {
    if (!holder->input || !holder->visible) return false;
  }
  return true;
}

void Scene::Graph::LogMove(Node& node) {
  ++place_revision_;
  if (!moves_complete_) return;
  if (moves_.size() == MOVES_KEPT) {
    moves_complete_ = false;
    return;
  }
  moves_.push_back(&node);
}

void Scene::Graph::ForgetMoves() {
  moves_.clear();
  moves_complete_ = true;
}

void Scene::Graph::DeclareSequences(const Node& node) {
  if (node.sequences && !node.res.IsEmpty()) sequences_by_res_[node.res.Path()] = node.sequences;
}

void Scene::Graph::SetRes(Node& node, const std::string& path) {
  if (path == node.res.Path()) return;
  Changed(node);
  node.res = PictureRef(path);
  const auto declared = sequences_by_res_.find(path);
  if (declared == sequences_by_res_.end() || (node.kind != Kind::Animation && node.kind != Kind::Video)) return;
  scheduler.Prepare(node, {});
  node.sequences = declared->second;
}

std::string Scene::Graph::MakeUpName(const std::string& hint) {
  const std::string stamp = std::to_string(NextStamp());
  std::string name;
  name.reserve(1 + stamp.size() + 1 + hint.size());
  name.append(1, MADE_UP_MARK).append(stamp).append(1, '@').append(hint);
  return name;
}

Node& Scene::Graph::Create(Kind kind, const std::string& name) {
  if (Node* old = Find(name)) {
    if (IsPermanent(*old)) return *old;
    Delete(*old);
  }
  Node& node = Adopt(std::make_unique<Node>(kind, name));
  Refresh(node);
  return node;
}

void Scene::Graph::Build(Blueprint blueprint) {
  // Each name is looked up once: its slot in the index outlives what is deleted and inserted meanwhile.
  std::vector<std::unique_ptr<Node>*> slots;
  slots.reserve(blueprint.entries.size());
  for (Blueprint::Entry& entry : blueprint.entries) {
    auto slot = nodes_.try_emplace(entry.node->name).first;
    if (Node* old = slot->second.get()) {
      if (IsPermanent(*old)) {
        entry.node->name = MakeUpName(old->name);
        slot = nodes_.try_emplace(entry.node->name).first;
      } else {
        Delete(*old);
      }
    }
    slots.push_back(&slot->second);
  }
  std::vector<Node*> built;
  built.reserve(blueprint.entries.size());
  for (std::size_t index = 0; index < blueprint.entries.size(); ++index) {
    Blueprint::Entry& entry = blueprint.entries[index];
    Node& node = Adopt(std::move(entry.node), *slots[index]);
    built.push_back(&node);
    if (entry.parent) {
      node.parent = built[*entry.parent];
      node.parent->children.push_back(&node);
    }
    Refresh(node);
  }
}

Blueprint Scene::Graph::Copy(const Node& node, const std::string& suffix, bool with_children) const {
  Blueprint blueprint;
  AppendCopy(blueprint, node, std::nullopt, suffix, with_children, scheduler.Now());
  return blueprint;
}

Node& Scene::Graph::Adopt(std::unique_ptr<Node> node) {
  std::unique_ptr<Node>& slot = nodes_[node->name];
  return Adopt(std::move(node), slot);
}

// An object comes in unattached, where the pointer does not reach.
Node& Scene::Graph::Adopt(std::unique_ptr<Node> node, std::unique_ptr<Node>& slot) {
  ++census_;
  Node& adopted = *node;
  adopted.id = NextStamp();
  if (adopted.kind == Kind::Edit) editable_texts_.push_back(&adopted);
  slot = std::move(node);
  return adopted;
}

void Scene::Graph::Delete(Node& node) {
  if (IsPermanent(node)) return;
  ++census_;
  Unlink(node);
  // They die last, when the graph is whole again: what their callbacks hold may well use the scene as it goes.
  std::vector<std::unique_ptr<Node>> removed;
  Remove(node, removed);
}

void Scene::Graph::Remove(Node& node, std::vector<std::unique_ptr<Node>>& removed) {
  for (Node* child : node.children) Remove(*child, removed);
  scheduler.Forget(node);
  if (node.kind == Kind::Edit) std::erase(editable_texts_, &node);
  const auto entry = nodes_.find(node.name);
  removed.push_back(std::move(entry->second));
  if (!node.HasGivenName()) nodes_.erase(entry);
}

void Scene::Graph::Attach(Node& node, Node& parent) {
  if (IsPermanent(node) || parent.IsWithin(node)) return;
  if (node.parent == &parent && parent.children.back() == &node) return;  // It is already the last one there.
  Changed(node);
  Unlink(node);
  node.parent = &parent;
  parent.children.push_back(&node);
  parent.stacking.clear();
  Refresh(node);
}

void Scene::Graph::Detach(Node& node) {
  if (IsPermanent(node) || !node.parent) return;
  if (node.kind == Kind::Video) scheduler.Stop(node);
  Unlink(node);
  Refresh(node);
}

void Scene::Graph::Unlink(Node& node) {
  if (Node* parent = std::exchange(node.parent, nullptr)) {
    Changed(node);
    std::erase(parent->children, &node);
    parent->stacking.clear();
  }
}

void Scene::Graph::Refresh(Node& node) { Inherit(node, false); }

// Goes down only as far as something changes, unless it is forced.
void Scene::Graph::Inherit(Node& node, bool force) {
  const Zone zone = &node == level_layer_ ? Zone::Level : node.parent ? node.parent->zone : Zone::OffStage;
  const bool awake = node.active && (!node.parent || node.parent->awake) && !(zone == Zone::Level && level_paused_);
  const bool changed = zone != node.zone || awake != node.awake;
  node.zone = zone;
  node.awake = awake;

  const bool counts = node.active && !(zone != Zone::Overlay && level_paused_);
  node.clock.SetRunning(node.IsStopwatch() ? counts : awake, scheduler.Now());
  scheduler.Watch(node);
  if (!changed && !force) return;
  for (Node* child : node.children) Inherit(*child, force);
}

void Scene::Graph::SetLevelPaused(bool paused) {
  if (paused == std::exchange(level_paused_, paused)) return;
  Touch();
  // A stopwatch heeds the pause wherever it hangs, so every tree is gone through.
  for (const auto& [name, node] : nodes_) {
    if (node && (!node->parent || node.get() == level_layer_)) Inherit(*node, true);
  }
}

void Scene::Graph::DeleteAll() {
  Touch();
  ++census_;
  scheduler.Clear();
  stage_.children.clear();
  stage_.stacking.clear();
  editable_texts_.clear();
  level_layer_ = nullptr;
  std::vector<std::unique_ptr<Node>> removed;
  for (auto& [name, node] : nodes_) removed.push_back(std::move(node));
}

void Scene::Graph::BeginLevel() {
  DeleteAll();
  nodes_.clear();
  sequences_by_res_.clear();
  level_paused_ = false;

  Node& level = Create(Kind::Group, LEVEL_LAYER);
  level_layer_ = &level;
  Attach(level, stage_);
  Node& hub = Create(Kind::Group, ROOM_HUB);
  hub.active = false;
  Refresh(hub);
  Node& outer = Create(Kind::Group, OUTER_INTERFACE_LAYER);
  Attach(outer, stage_);
  Attach(Create(Kind::Group, INTERFACE_LAYER), outer);
  Node& transporter = Create(Kind::Group, TRANSPORTER_LAYER);
  transporter.input = false;  // What flies past takes no click away.
  Attach(transporter, stage_);
  Attach(Create(Kind::Group, APPLICATION_LAYER), stage_);
  last_layer_id_ = last_stamp_;
}

}  // namespace host
