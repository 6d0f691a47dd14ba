// A chapter's inventory items: the module "<level>_inv".
#pragma once

#include <string>
#include <vector>

#include "game/framework/module.h"

namespace casebook {

// An item that is found in several pieces. They share one slot, and it can be dragged once all are there; before
// that, a press on it answers that it is not whole.
struct PiecedItem {
  struct Piece {
    std::string event;
    std::string layer;    // The part of the item's picture that it adds.
    std::string picture;  // What flies to the bar, below the level's folder.
  };

  std::string item;
  std::string counter;  // The animation that counts the pieces.
  std::vector<Piece> pieces;
  std::string glow;  // The key of the item in which the whole is used, if any.
};

struct ItemTable {
  std::vector<ModuleRow> views;  // The items that open, each an `ItemView`.
  std::vector<PiecedItem> pieced;
  bool sparkles_follow_mode = false;
};

class LevelInventory final : public Module {
 public:
  LevelInventory(Hub& hub, const std::string& name, ItemTable table) : Module(hub, name), table_(std::move(table)) {}
  static LevelInventory& Of(Hub& cmn);    // The running level's.
  static LevelInventory* Find(Hub& cmn);  // The same, or null when the level has none.

  void Init() override;

  void Give(const std::string& item, const std::string& from, const std::string& picture);
  bool IsPiece(const std::string& event) const { return FindPiece(event).item != nullptr; }
  // The item in the bar that the event's piece joins; none when it brings no piece.
  std::string ItemOfPiece(const std::string& event) const;
  void GivePiece(const std::string& event, const std::string& from);

 private:
  struct FoundPiece {
    const PiecedItem* item = nullptr;
    const PiecedItem::Piece* piece = nullptr;
  };
  FoundPiece FindPiece(const std::string& event) const;
  bool IsWhole(const PiecedItem& item) const;

  ItemTable table_;
};

}  // namespace casebook
