// The hidden-object scene whose tasks are grouped in boxes, each of which frees a part of the last thing to find.
#pragma once

#include <string>
#include <vector>

#include "game/kit/ho_scene.h"

namespace casebook {

// The scene's own panel, "obj_int_taskpanel_<key>", holds "spr_<key>_<task>_shadow" for each task and, for box n, the
// part "spr_<key>_<part>_panel_<n>" under the cover "spr_<key>_shadowbox<n>". Dropped on "obj_<key>_use_<part>_<n>",
// the part shows as "spr_<key>_<part>_<n>". With the last one in place, "spr_<key>_<part>_win" is found.
// A press on an empty slot says "bbt_<key>_use_<part>".
struct BoxesRow {
  NameView part;
  std::vector<std::vector<std::string>> boxes;  // The tasks of each.
  NameView sound_folder;                        // Of "aud_use_<part><n>_ho".
  // What happens as the last part goes in, before the whole is found: a lid that opens. It holds the input lock until
  // then, or the lock lifts with the part's own fade.
  Steps opening;
  bool opening_holds_lock = false;
};

class BoxesScene : public HoScene {
 public:
  using HoScene::HoScene;

 protected:
  void Boxes(const BoxesRow& row);  // After the rows of their tasks.

 private:
  struct PanelBox {
    std::vector<std::string> tasks;
    std::string cover;
    std::string part;
    std::string slot;
    std::string placed;
    std::string placing;  // The task that is unmarked when the part is in its slot.
  };

  void AddPart(const PanelBox& box, NameView sound);
  void AfterFind(const std::string& task) override;
  void SendTrail(const std::string& task);
  void FreePart(const PanelBox& box);
  void FindWhole();
  void Restore();

  std::string Shadow(const std::string& task) const { return Spr(task + "_shadow"); }
  bool IsFull(const PanelBox& box) const;
  bool IsAssembled() const;

  std::vector<PanelBox> panel_boxes_;
  std::string whole_;  // The final task.
  Step open_whole_ = Nothing();
};

}  // namespace casebook
