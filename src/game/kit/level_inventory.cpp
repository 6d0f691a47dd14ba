/*
 * Keeps a level's bar items: those that open get a module each, and those found in pieces become
 * draggable once every piece's event is done. `Init` builds the views and the press answers from
 * the table given at construction, and the giving methods look items up in the same table as finds
 * come in. Whether an item is whole is read from the progress each time, not stored here.
 */
#include "game/kit/level_inventory.h"

#include <algorithm>
#include <stdexcept>

#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/kit/sparkles.h"
#include "game/rules/audio.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/narration.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

// What a piece says when it is pressed before its item is whole, and so cannot be dragged yet.
constexpr auto UNFINISHED_LINE = "bbt_item_unfinished";          // One piece is missing.
constexpr auto UNFINISHED_LINES = "bbt_item_unfinished_pieces";  // More than one.
// With one piece missing, a line of that piece's own names it where the chapter has one: "bbt_item_unfinished_"
// and the piece's name, "bbt_item_unfinished_solverswan".
constexpr auto UNFINISHED_SOUND = "aud_clk_wrong";

}  // namespace

LevelInventory& LevelInventory::Of(Hub& cmn) {
  auto* inventory = Find(cmn);
  if (!inventory) throw std::logic_error("the level " + cmn.level.Name() + " has no inventory");
  return *inventory;
}

// The name follows the running level: for a level named "park" this looks for the module
// "park_inv".
LevelInventory* LevelInventory::Find(Hub& cmn) { return cmn.modules.FindAs<LevelInventory>(cmn.level.Name() + "_inv"); }

void LevelInventory::Init() {
  const std::string views = Name() + "_deploy";
  for (const ModuleRow& row : table_.views) {
    const std::string folder = "assets/levels/" + cmn.level.Name() + "/inv_deploy/" + row.name;
    Module& view = cmn.modules.Add(row, folder + "/mod_" + GetObjectName(row.name));
    scene["deploy_" + row.name].AttachTo(views);
    view.Init();
  }
  for (const PiecedItem& item : table_.pieced) {
    // The handler keeps a reference into `table_`, so the table must not change after this.
    scene[item.item].OnPress([this, &item] {
      const auto is_missing = [&](const PiecedItem::Piece& one) { return !cmn.progress.IsEventDone(one.event); };
      // With three pieces and one event done, two are missing and the general line is shown; with
      // two done, the missing piece's own line is tried first.
      const auto missing = std::ranges::count_if(item.pieces, is_missing);
      if (missing == 0) return;
      std::string line = missing == 1 ? UNFINISHED_LINE : UNFINISHED_LINES;
      if (missing == 1) {
        const std::string own = line + "_" + GetObjectName(std::ranges::find_if(item.pieces, is_missing)->event);
        if (cmn.narration.HasLine(own)) line = own;
      }
      cmn.narration.ShowBbt(line);
      cmn.audio.PlaySfx(UNFINISHED_SOUND);
    });
  }
  if (table_.sparkles_follow_mode) {
    cmn.events.AddSubscriber("update_game_mode_" + views, [this, views] { UpdateSparkles(cmn, views, {views}); });
  }
  cmn.port.InventoryPopupInit(Name() + "_hub");
  cmn.port.VideoResizeInRoom(Name());
  cmn.port.fixUI();
}

void LevelInventory::Give(const std::string& item, const std::string& from, const std::string& picture) {
  cmn.interface.InventoryItemAdd(item, from, picture);
  const bool opens = std::ranges::any_of(table_.views, [&](const ModuleRow& view) { return view.name == item; });
  if (opens) cmn.interface.InventoryOpensOnClick(item);
}

void LevelInventory::GivePiece(const std::string& event, const std::string& from) {
  // An unknown event throws before the scene or the bar is touched.
  const auto [item, piece] = FindPiece(event);
  if (!item) throw std::logic_error(event + " brings no piece of an item");

  scene[piece->layer].SetAlpha(1);
  const host::Object counter = scene[item->counter];
  // Moves on by one frame per call and is not derived from the progress, so each piece must be
  // given just once.
  counter.SetFrame(counter.Frame() + 1);
  cmn.interface.InventoryItemAdd(item->item, from, "assets/levels/" + cmn.level.Name() + "/" + piece->picture);

  // Reads the events, so this piece's own must be done by now, or the last piece would leave the
  // item undraggable.
  const bool whole = IsWhole(*item);
  scene[item->item].SetDraggable(whole);
  if (whole && !item->glow.empty()) cmn.deploy.SetInvPlusRGB(item->glow, true);
}

std::string LevelInventory::ItemOfPiece(const std::string& event) const {
  const PiecedItem* item = FindPiece(event).item;
  return item ? item->item : std::string();
}

bool LevelInventory::IsWhole(const PiecedItem& item) const {
  return std::ranges::all_of(item.pieces, [&](auto& one) { return cmn.progress.IsEventDone(one.event); });
}

// Answers with pointers into `table_`, or two nulls when no piece has the event. If two pieces
// shared an event, the first in table order would be taken.
LevelInventory::FoundPiece LevelInventory::FindPiece(const std::string& event) const {
  for (const PiecedItem& item : table_.pieced) {
    for (const PiecedItem::Piece& piece : item.pieces) {
      if (piece.event == event) return {&item, &piece};
    }
  }
  return {};
}

}  // namespace casebook
