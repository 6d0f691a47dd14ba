// Something that the player looks at and acts in: a room, one of its close-ups, or an opened item.
#pragma once

#include <string>
#include <vector>

#include "game/framework/module.h"
#include "game/kit/steps.h"
#include "game/rules/hints.h"

namespace casebook {

class View {
 public:
  // The way in, and the close-up to which it leads.
  struct Gate {
    std::string name;
    std::string close_up;
  };

  View(Hub& hub, CloseUpTable& table) : cmn(hub), table_(table) {}

  // Each adds to what happens at that moment, without waiting for what was added before.
  void OnPreOpen(const Steps& steps) { Add(table_.pre_open, steps); }
  void OnOpen(const Steps& steps) { Add(table_.open, steps); }
  void OnPreClose(const Steps& steps) { Add(table_.pre_close, steps); }
  void OnClose(const Steps& steps) { Add(table_.close, steps); }
  void OnReset(const Steps& steps) { Add(table_.reset, steps); }
  void OnSkip(const Steps& steps) { Add(table_.skip, steps); }

  // An entry that leads here; what it shows once the player is here is left to fill in.
  HintEntry Hint(HintType type) const;
  // The drop test: whether the dragged object has been dropped on a target of this view.
  bool Dropped(const std::string& object, const std::string& target) const;
  bool IsItem() const { return way.room == ITEM_VIEW_ROOM; }
  // Whether this event was one of those that empty the view, and all of them are done.
  bool IsEmptiedBy(const std::string& event) const;
  void Leave() const;  // Closes it, with whatever is open above it.

  std::string stem;   // In the names of its objects: "pier", "statue", "deploy_inv_device".
  std::string place;  // Where its handlers wait: "rm_pier", "inv_device".
  HintEntry way;
  std::vector<Gate> gates;  // The outermost first.
  std::vector<std::string> emptied_by;
  Steps before_leaving;  // Once it is empty.

 private:
  void Add(host::Callback& hook, const Steps& steps);

  Hub& cmn;
  CloseUpTable& table_;
};

}  // namespace casebook
