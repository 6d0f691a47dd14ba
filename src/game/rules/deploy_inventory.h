// Opens and closes the close-ups of inventory items.
//
// Scene files bind the item itself, which is the one that opens: press="ShowDeployInv".
#pragma once

#include <string>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

class DeployInventory : public Service {
 public:
  explicit DeployInventory(Hub& hub);

  // Takes the item's object, "inv_device". While any item close-up is on screen, it only closes that one.
  void ShowDeployInv(const std::string& item);
  void HideDeployInv(bool for_map = false);
  // The key of the item whose close-up is on screen, "device"; empty for none.
  std::string OpenItemKey() const;
  // At once while no item's close-up is on screen, else once it has closed: what would play under it waits.
  void WhenItemViewClosed(host::Callback then);

  // The glow of an item's plus mark, which says that something new can be done inside.
  void SetInvPlusRGB(const std::string& key, bool on);

 private:
  void ShowTutorialFor(const std::string& item);
};

}  // namespace casebook
