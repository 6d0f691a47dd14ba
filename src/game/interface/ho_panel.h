// What the two kinds of list of a hidden-object scene, the task panel and the item panel, have in common.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class HoPanel : public Widget {
 public:
  using Widget::Widget;

 protected:
  // In a cheat build the space bar wins the scene on screen.
  void ListenForCheatWin();
};

}  // namespace casebook
