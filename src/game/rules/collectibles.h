// The two series of collectibles: items that fade in and out of the rooms, and puzzle pieces that lie in close-ups.
#pragma once

#include <string>
#include <vector>

#include "game/framework/service.h"

namespace casebook {

class Collectibles : public Service {
 public:
  using Service::Service;

  // At every level start.
  void CollectiblesInit();
  void Collectibles2Init();

  // The first set. A room has "obj_<room>_collect", which its handler of "get_collect_item_<n>" deletes, with
  // "obj_<room>_replace_item" and "obj_<room>_collect_item" in it, and "spr_<room>_collect_item" in the latter.
  void CollectItemMorphing();  // At every opening of the room.
  void GetCollectItem(int number);
  void CollectiblesLoad();  // Right after the level load.
  int CollectiblesGetDoneItems() const;

  // The second set, by "get_collect2_item_<n>". The room plays the pick-up effect and raises the event itself.
  void GetCollect2Done(const std::string& event);
  bool IsGetCollect2(const std::string& event) const;  // Always true in the standard edition.
  void Collectibles2Load();
  int Collectibles2GetDoneItems() const;

 private:
  void TickItems();
  void TickPieces();

  // What waits for its counter tab.
  std::vector<int> items_;
  std::vector<std::string> pieces_;
  bool pieces_ticking_ = false;
};

}  // namespace casebook
