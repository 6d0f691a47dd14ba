// An inventory item that opens into a close-up of its own: the module "inv_<key>", whose view is "deploy_inv_<key>".
#pragma once

#include "game/kit/story_module.h"

namespace casebook {

class ItemView : public StoryModule {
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
  // "spr_deploy_inv_device_screen" for "spr" and "screen".
  std::string Part(NameView prefix, NameView part) const;

  View& here;

 private:
  std::string UseOwner() const override;
};

}  // namespace casebook
