/*
 * Tests drops, tells when a view is emptied, closes it and chains steps onto its hooks, treating
 * opened items apart from the rest.
 */
#include "game/kit/view.h"

#include <algorithm>

#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/items.h"

namespace casebook {

HintEntry View::Hint(HintType type) const {
  HintEntry entry = way;
  entry.type = type;
  return entry;
}

bool View::Dropped(const std::string& object, const std::string& target) const {
  if (IsItem()) return cmn.interface.GetCurrentInv() == stem && cmn.scene[object].Intersects(target);
  return cmn.items.ApplyObj(object, target);
}

bool View::IsEmptiedBy(const std::string& event) const {
  // An event outside the list answers false even when all the listed ones are done, so later
  // events don't empty the view again.
  return std::ranges::find(emptied_by, event) != emptied_by.end() &&
         std::ranges::all_of(emptied_by, [&](const std::string& one) { return IsDone(cmn, one); });
}

void View::Leave() const {
  if (IsItem()) {
    cmn.deploy.HideDeployInv();
  } else if (cmn.subroom.GetCurrentSubRoom() == gates.back().close_up) {
    cmn.subroom.CloseSubRoom();
  } else if (cmn.subroom.IsInSubRoom()) {
    cmn.subroom.CloseSubRoomAll();
  }
}

void View::Add(host::Callback& hook, const Steps& steps) {
  // The earlier hook moves into the new one, which keeps the order of adding.
  hook = [earlier = std::move(hook), added = steps.Bound(cmn)] {
    if (earlier) earlier();
    added();
  };
}

}  // namespace casebook
