// Whether every use of an item that succeeds tells the player what it did: a line, a talk, a film or a caption to
// read, a view or a puzzle that opens, or something that flies to the bar. One whose only answer is a picture that
// changes in silence leaves a new player wondering whether it worked.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace casebook {
class Hub;
}

namespace playtest {

class Player;

// What the player has before their eyes, as far as an answer goes.
struct Sight {
  std::set<std::string> texts;   // All that can be read: texts, and the captions of stand-ins.
  std::set<std::string> steady;  // Those of them that are fully faded in.
  std::set<std::string> drawn;   // All the texts and captions drawn at all, fading in or out too.
  std::string room;
  std::vector<std::string> close_ups;
  std::string item_view;
  std::vector<std::string> inventory;
  std::set<std::string> puzzles;  // Those begun or won.
};

// Holds it all through a game that is played. A use is seen as its event turns done; it began at the drop, the
// player's last press or release before that, and its answer may come until the player acts again, or for a while
// after. So the sight as the player last pressed or released is kept, to tell what is new. A line or text answers
// only once it has stood fully faded in for a moment, or stands so as the player acts again: one that is set and
// taken away before it could be read, by a close-up that closes over it say, has told the player nothing. Nor has
// a line that comes only with the close of the close-up or the item that the use was made in, or after it.
class UseCheck {
 public:
  explicit UseCheck(const Player& player) : player_(player) {}

  void AfterFrame();
  // Throws `Failure` for a use that has gone unanswered.
  void AfterLine();

 private:
  struct Pending {
    std::string use;
    Sight before;
    double since = 0;
    std::map<std::string, double> shown_since;  // The new texts that stand fully faded in, and since when.
    bool in_sight = false;                      // Whether a new text was drawn at the last frame.
    bool told = false;                          // Whether a new text has been drawn at all.
    // Whether the close-up or the item it was used in closed before anything was told, and whether the story then
    // went on past the close, the player held while something played in the room. A line that comes with the close,
    // or after it with nothing between, comes too late: the player's eye has followed the close and moved on, and
    // their next press takes the line away.
    bool closed_first = false;
    bool went_on = false;
    bool late = false;
  };

  Sight Look() const;
  bool Answers(Pending& use, bool over) const;
  void Judge(bool over);
  void Rebase(const casebook::Hub* hub);

  const Player& player_;
  const casebook::Hub* hub_ = nullptr;
  std::string progress_;
  std::set<std::string> done_;  // The uses done in the progress that is played.
  bool pressed_ = false;
  bool carried_item_ = false;      // Since the last press or release.
  bool dropped_item_ = false;      // Up to it.
  std::vector<Sight> at_presses_;  // At the last few presses and releases, the latest last.
  std::vector<Pending> pending_;
  std::vector<std::string> silent_;
  std::vector<std::string> late_;
};

}  // namespace playtest
