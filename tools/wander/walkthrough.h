// A script of tests/walkthroughs as one flat list of commands.
#pragma once

#include <string>
#include <vector>

namespace wander {

struct Line {
  std::string place;    // "level1/pier.play:12"
  std::string command;  // Without its comment.
  std::string comment;

  bool IsMarked(const std::string& mark) const { return comment.starts_with(mark); }
  bool IsAction() const;  // It presses, releases or types.
};

// With every `include` replaced by the lines of its file.
std::vector<Line> ReadWalkthrough(const std::string& name);

}  // namespace wander
