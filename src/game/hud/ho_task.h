// What a hidden-object scene lists in its panel.
#pragma once

#include <string>
#include <vector>

namespace casebook {

// Alternatives in step order. A hint takes the first one in which an object still takes input, and sparkles all such
// objects of it.
using HoHints = std::vector<std::vector<std::string>>;

// One line of the task panel.
struct HoTask {
  std::string name;     // The scene gives the task's key; the panel gets its id, "tsk_<scene>_<key>".
  int count = 1;        // Objects still to find. With 0 the line is complete, and only there for hints and marks.
  bool marked = false;  // The task waits for a step in the scene.
  HoHints hint;
};
using HoTasks = std::vector<HoTask>;

// How a find is celebrated.
struct FindEffect {
  bool no_animation = false;
  bool no_sound = false;
};

// One picture of the item panel.
struct HoItem {
  std::string name;  // "itm_<scene>_<key>", the object in the panel.
  std::string hint;  // "obj_<scene>_<key>", its place in the scene.
};
using HoItems = std::vector<HoItem>;

}  // namespace casebook
