// An inventory item that opens into a close-up of its own: the module "inv_<key>", whose view is "deploy_inv_<key>".
#pragma once

#include "game/kit/part_names.h"
#include "game/kit/story_module.h"

namespace casebook {

// A sheet that is laid over to the left half of a folder, "obj_deploy_inv_<key>_left".
struct Leaf {
  std::string object;
  double depth = 0;
  host::Vec2 from;
  host::Vec2 to;
  double angle = 0;  // At which it comes to rest.
};

class ItemView : public StoryModule, protected PartNames {
 public:
  ItemView(Hub& hub, const std::string& name);
  void Init() final { Script(); }

 protected:
  // The item's rows.
  virtual void Script() = 0;

  // Once all of these are done, the view closes and the item leaves the bar.
  void EmptiedBy(Names events) { here.emptied_by.assign(events.begin(), events.end()); }
  // Another picture for the item in the bar, from the "inv" folder beside its scene file.
  Step Icon(NameView picture) const;
  std::string IconPath(NameView picture) const;

  Step LayOver(const Leaf& leaf) const;  // Holds while it moves.
  Step LieOver(const Leaf& leaf) const;  // Where that leaves it.

  View& here;

 private:
  Step Lift(const Leaf& leaf) const;
  std::string UseOwner() const override;
};

}  // namespace casebook
