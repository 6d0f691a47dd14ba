// The tree of the level's objects, with the index that finds one by name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/graph/layout.h"
#include "host/graph/node.h"
#include "host/graph/scheduler.h"
#include "host/scene.h"

namespace host {

// Objects that are made but not yet in the graph, parents before their children.
struct Blueprint {
  struct Entry {
    std::unique_ptr<Node> node;
    std::optional<std::size_t> parent;  // Its place among the entries.
  };
  std::vector<Entry> entries;
};

class Scene::Graph {
 public:
  explicit Graph(Engine& engine);

  Node* Find(const std::string& name) const;
  Node* Find(const NodeRef& ref) const;
  std::vector<const Node*> All() const;  // In no order.
  // As `Find`, but a name that the level never had goes on the record.
  Node* Address(const std::string& name);
  void DeclareAbsent(const std::string& name);

  // An animation or a video that is given a resource gets the sequences that a scene file has for that resource.
  void DeclareSequences(const Node& node);
  void SetRes(Node& node, const std::string& path);

  const Node& Stage() const { return stage_; }  // The parent of the layers.
  const std::vector<Node*>& EditableTexts() const { return editable_texts_; }
  // Nobody could guess it, and it is forgotten with its object. The hint is for people who read it in a report.
  std::string MakeUpName(const std::string& hint);
  std::uint64_t NextStamp() { return ++last_stamp_; }
  // Counts the changes that may show, hide, restack, move or size what the pointer can reach: whatever was found under
  // the pointer holds for as long as it stands. A change that only moves or sizes an object may be told by `Moved`,
  // which leaves the objects that the pointer can reach, and their order, as they are, and passes over what the
  // pointer cannot reach.
  std::uint64_t Revision() const { return revision_; }
  std::uint64_t PlaceRevision() const { return place_revision_; }
  // Counts the objects made and deleted: an object found by its name stays that object for as long as it stands.
  std::uint64_t Census() const { return census_; }
  void Touch();
  // A change to the object or below it, other than a move: of its flags, its picture, its text, its sequence or its
  // place in the tree. Where nothing in its subtree has an area, whatever its flags, the pointer finds nothing there
  // either way, and the revision stands.
  void Changed(const Node& node);
  void Moved(Node& node);
  // Whether a move of the object may change what the pointer finds. The answer holds as long as the revision does.
  bool Reaches(const Node& node) const;
  void LogMove(Node& node);  // `Moved`, for one that `Reaches`.
  // What has moved where the pointer can reach since the pointer last forgot it, in the order of the moves and with
  // repeats; the revision has stood meanwhile. Past a number of moves it is not kept: then it is incomplete.
  const std::vector<Node*>& Moves() const { return moves_; }
  bool MovesComplete() const { return moves_complete_; }
  void ForgetMoves();

  // Each object takes the place of any other of its name.
  Node& Create(Kind kind, const std::string& name);
  void Build(Blueprint blueprint);
  Blueprint Copy(const Node& node, const std::string& suffix, bool with_children) const;
  void Delete(Node& node);

  void Attach(Node& node, Node& parent);
  void Detach(Node& node);
  // Call it when the object's activity, or its being a stopwatch, has changed.
  void Refresh(Node& node);

  void SetLevelPaused(bool paused);
  bool LevelPaused() const { return level_paused_; }

  void DeleteAll();   // Their names stay known.
  void BeginLevel();  // With nothing but fresh layers.

  Engine& engine;
  Scheduler scheduler;
  Layout layout;

 private:
  Node& Adopt(std::unique_ptr<Node> node);
  Node& Adopt(std::unique_ptr<Node> node, std::unique_ptr<Node>& slot);  // The index's entry for its name.
  void Unlink(Node& node);
  void Remove(Node& node, std::vector<std::unique_ptr<Node>>& removed);
  void Inherit(Node& node, bool force);
  bool IsPermanent(const Node& node) const { return node.id <= last_layer_id_; }
  bool HoldsNoArea(const Node& node) const;

  // A name without an object is one that was deleted, declared absent or already reported.
  std::unordered_map<std::string, std::unique_ptr<Node>> nodes_;
  std::unordered_map<std::string, std::shared_ptr<const std::vector<Sequence>>> sequences_by_res_;
  Node stage_{Kind::Group, {}};
  const Node* level_layer_ = nullptr;
  std::vector<Node*> editable_texts_;
  std::uint64_t last_stamp_ = 0;
  std::uint64_t last_layer_id_ = 0;
  std::uint64_t revision_ = 0;
  std::uint64_t place_revision_ = 0;
  std::uint64_t census_ = 0;
  std::vector<Node*> moves_;
  bool moves_complete_ = true;
  bool level_paused_ = false;
};

}  // namespace host
