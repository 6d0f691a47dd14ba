// The walkthrough of the whole game, played as far as a benchmark needs. Every state that is measured comes from real
// play.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "playtest/player.h"
#include "wander/walkthrough.h"

namespace bench {

// From a first launch through the main story, its credits and the bonus chapter, in the collector's edition.
inline const std::string GAME = "story_and_bonus.play";
inline const std::array<std::string, 4> CHAPTERS{"level1", "level2", "level3", "levelext"};

// What a whole playthrough finds, for the benchmarks to start from.
struct Survey {
  // For each room and close-up of a chapter, "level1/rm_pier" say, the line ahead of which it has the most to draw.
  std::map<std::string, std::size_t> busiest;
  // For each chapter, its last press or release after which it still runs: the line ahead of which it is nearly done.
  std::map<std::string, std::size_t> last_moves;
};

// A frame of play in which the pointer sweeps over the stage.
void AdvanceSweeping(host::Engine& engine);

class Playthrough {
 public:
  explicit Playthrough(const std::string& walkthrough = GAME);  // A first launch, at 1366x768.

  void PlayTo(std::size_t line);  // Up to that line of the walkthrough, which is left to play.
  void PlayToEnd() { PlayTo(lines_.size()); }
  Survey PlayToEndSurveying();

  playtest::Player& player() { return player_; }

 private:
  std::string Chapter() const;  // The running one, or nothing.
  std::string PlaceInFront() const;

  std::vector<wander::Line> lines_;
  std::size_t next_line_ = 0;
  playtest::Player player_;
};

}  // namespace bench
