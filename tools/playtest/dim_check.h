// Whether a dim, the shade laid over the whole window to set apart what comes up on it, leaves all else beneath it:
// what the dim presents is drawn above it, and nothing of the scene it dims, in its own layer or in any above.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/object.h"

namespace playtest {

class Player;

// Each shown dim presents what its own group holds above it: a close-up's black the close-ups, a window's backdrop
// the windows, a card's shade the card; and a dim or a curtain above it, its own group over both. Not dimmed by design
// are the heads-up display over a dim of the room, as over a close-up's black (the display stays within reach there),
// the debug console, the narration bar over a talk or the portraits, which its lines are about, and the menu, hint,
// guide and skip buttons, which stay within reach over the cards beneath them. Whatever else is drawn above it, in its
// own layer or in a later one, as what the transporter carries, escapes it, unless it is out of sight: beyond the
// window's edge, or nearly faded. `object` gives an object by its name. Gives each escape as "<object> above <dim>".
std::vector<std::string> BrightAboveADim(const std::function<host::Object(const std::string&)>& object,
                                         double window_width);

// Holds it all through a game that is played, after every line and every frame between. There the narration bar is
// held too: a line that a dim presents is one said while it is up, and a line from before it has to go as it comes.
// So are the buttons of the display: one drawn bright while a card or a window above it takes its presses must be
// dimmed by what covers it. So is a counter that tells of a find: one up as a close-up comes goes with the room. So is
// a thing flying to the bar: it has landed by the time a dim comes.
class DimCheck {
 public:
  explicit DimCheck(const Player& player) : player_(player) {}

  void AfterFrame();
  // Throws `Failure` for anything drawn bright above a dim.
  void AfterLine();

 private:
  struct Sighting {
    double since = 0;
    std::string line_before;               // What the bar had said for a while as the dim came up, if anything.
    std::set<std::string> presented;       // All that it has presented since.
    std::set<std::string> notices_before;  // What told of a find as it came.
  };

  void Watch(bool buttons_too);

  const Player& player_;
  long frames_ = 0;
  std::map<std::string, Sighting> dims_;  // Those in sight, by name.
  std::string line_;                      // On the bar, and since when.
  double line_since_ = 0;
  std::map<std::string, double> covered_;  // Buttons drawn bright under a press's way, and since when.
};

}  // namespace playtest
