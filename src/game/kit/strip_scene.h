// The kind of hidden-object scene that shows its tasks as a row of pictures, which closes up as they are found.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/kit/ho_scene.h"

namespace casebook {

struct StripLayout {
  double left = -250;  // The x of the first slot.
  double pitch = 120;
  int live_slots = 5;
};

// The strip is "obj_<key>_taskpanel", with a picture "spr_<key>_taskpanel_<task>" for each task. Where a picture stands
// follows from what is found and from nothing else, however quickly the finds come.
class StripScene : public HoScene {
 public:
  using HoScene::HoScene;

 protected:
  // After the tasks, which it shows in their order.
  void Strip(const StripLayout& layout = {});

  void AfterFind(const std::string& task) override;
  // The task's picture has come to rest in a live slot, so that its object can be found.
  virtual void GoLive(const std::string& task) { Offer(Spr(task)); }

  std::string Picture(const std::string& task) const { return Spr("taskpanel_" + task); }
  void CloseGap(const std::string& found_task);

 private:
  std::vector<std::string> TasksLeft() const;
  double SlotX(int slot) const { return layout_.left + slot * layout_.pitch; }
  void Arrange();

  StripLayout layout_;
  std::map<std::string, int> heading_;  // By task: the slot that its icon rests in or slides to.
};

}  // namespace casebook
