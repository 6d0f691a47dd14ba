// What the framework tells the debug console. Without a console, nobody listens.
#pragma once

#include <string>

namespace casebook {

// A level is set up, and the console may start afresh. Sent in cheat builds only.
struct CheaterReset {};

struct CheaterUpdateRoom {
  std::string room;  // The target of a switch, as soon as it is asked for.
};

struct CheaterUpdateSubroom {
  std::string close_up;  // The one that opens; empty when the frame's close button was pressed.
};

}  // namespace casebook
