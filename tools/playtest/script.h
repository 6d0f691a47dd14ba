// The playtest language: one command a line, carried out by a `Player`. The commands are in docs/architecture.md.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/value.h"

namespace playtest {

class Player;
class Words;

class Script {
 public:
  // With `echo`, the queries in a script print their answers there.
  explicit Script(Player& player, std::ostream* echo = nullptr) : player_(player), echo_(echo) {}

  // Each throws `Failure` when a command fails, or when the game has recorded a fault by its end.
  std::optional<host::Value> RunLine(const std::string& line);  // Gives the value of a query.
  void RunLines(const std::string& lines, const std::string& file = "script");
  void RunFile(const std::string& file);

  // Answers each line with one line of JSON, until the input ends.
  void Converse(std::istream& input, std::ostream& output);
  // Closes the game as a player would, and fails on a fault in that.
  void Finish();
  // Runs after each line that has done what it says; a `Failure` that it throws fails that line.
  void AfterEachLine(std::function<void()> watcher) { watcher_ = std::move(watcher); }

 private:
  struct Outcome {
    std::optional<host::Value> value;
    std::string error;
    bool placed = false;  // The error names the line of an included script.
  };

  Outcome Try(const std::string& line);
  std::optional<host::Value> Execute(Words& words);
  std::optional<host::Value> ExecuteAtOnce(Words& words);
  void Include(const std::string& file);
  std::string TakeFaults();

  Player& player_;
  std::ostream* echo_;
  std::vector<std::string> files_;  // The scripts that are running, the innermost last.
  std::function<void()> watcher_;
};

}  // namespace playtest
