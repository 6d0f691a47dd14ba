// The morphing objects: one picture in each room that keeps turning into another.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

// A room has "obj_<room>_morph", which its handler of "get_collect_morph_item_<n>" deletes, with
// "obj_<room>_replace_morph_item" and "obj_<room>_collect_morph_item" in it, and "spr_<room>_collect_morph_item" in
// the latter.
class Morphs : public Service {
 public:
  using Service::Service;

  void MorphItemMorphing();  // At every opening of the room.
  void GetMorphItem(const std::string& event);
  bool IsGetMorph(const std::string& event) const;  // Always true in the standard edition.
  void MorphLoad();                                 // Right after the collectibles' load.
  int MorphGetDoneItems() const;
};

}  // namespace casebook
