// The only way in which wander touches the game: by lines of the playtest language, each written down first.
#pragma once

#include <functional>
#include <string>

#include "host/geometry.h"
#include "host/options.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace wander {

struct Line;

// What is written down is what is played, so the record replays the run to the frame.
class Recorder {
 public:
  using Journal = std::function<void(const std::string& line)>;

  // Launches the game. The first line of the record is a comment with the options that playtest needs.
  Recorder(const host::Options& options, Journal journal);

  playtest::Player& player() { return player_; }
  const playtest::Player& player() const { return player_; }

  // Each throws `Failure` when the command fails or the game records a fault. `remark` is for the reader.
  void Do(const std::string& command, const std::string& remark = {});
  void Play(const Line& line);
  void Click(host::Vec2 point, const std::string& remark);
  void Tap(host::Vec2 point, const std::string& remark);
  void Drag(host::Vec2 from, host::Vec2 to, const std::string& remark);
  void Wait(double seconds);

  // Ends the record with a command that fails for this reason, and throws it.
  [[noreturn]] void Fail(const std::string& reason, const std::string& failing_command);

 private:
  Journal journal_;
  playtest::Player player_;
  playtest::Script script_{player_};
};

}  // namespace wander
