// The panel of a small search inside a close-up: a picture of what is sought, and how many have been found.
#pragma once

#include <string>
#include <vector>

#include "game/hud/widget.h"

namespace casebook {

struct MiniHoSearch {
  std::string task;     // Its event, whose record keeps the finds.
  std::string ho_name;  // It lies in the close-up "zz_<ho_name>", and its reward is "spr_<ho_name>_win".
  int item_count = 0;
  std::string picture;               // An object whose picture the panel shows.
  std::vector<std::string> objects;  // In the order in which the hint points at them.
  double height = -60;               // Where the panel is cut off above.
  bool no_dialog = false;            // It ends without the win dialog.
};

class ButtonMiniHo : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::MiniHO;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(MiniHoSearch search);
  void Hide();
  // A find of the search on show. `picture_loc`, the object's picture in the room, goes with it.
  void MiniHoTaskFind(const std::string& item, const std::string& picture_loc = {});
  void RefreshHint();
  // Deletes the room's pictures of the task's finds: "<picture_loc>_3" for a find whose name ends in "3".
  void UpdateLocation(const std::string& task, const std::string& picture_loc);

 private:
  int FoundCount() const;
  void WriteCount() const;
  void Slide(double from, double to, host::Callback on_end = {});
  bool TryWin();
  void DialogHo_Show();
  void DialogHo_Hide();
  void TellRoom(const std::string& task);

  MiniHoSearch search_;
  double out_x_ = 0;
};

}  // namespace casebook
