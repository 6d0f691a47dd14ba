// The tutorial's own state, kept in the progress record of the tutorial's event.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/geometry.h"

namespace casebook {

struct TutorialArrow {
  host::Vec2 position;  // From the target, when there is one.
  double angle = 0;
  std::string target;

  template <class A>
  void Fields(A& a) {
    a("position", position);
    a("angle", angle);
    a("target", target);
  }
};

struct TutorialPage {
  bool noskip = false;  // Shown even after "skip all".
  host::Vec2 position;  // Of the box.
  std::vector<TutorialArrow> arrows;
  bool shown = false;

  template <class A>
  void Fields(A& a) {
    a("noskip", noskip);
    a("position", position);
    a("arrows", arrows);
    a("shown", shown);
  }
};

enum class TutorialRefusal { SkipAll = -1, None = 0, Declined = 1 };

struct TutorialState {
  TutorialRefusal no = TutorialRefusal::None;
  std::string currentpage = "tutorial_page_1";
  std::map<std::string, TutorialPage> pages;

  template <class A>
  void Fields(A& a) {
    a("no", no);
    a("currentpage", currentpage);
    a("pages", pages);
  }
};

// `record.State<TutorialRecord>().state`; see `SavedState::FindTutorial`.
struct TutorialRecord {
  TutorialState state;

  template <class A>
  void Fields(A& a) {
    a("state", state);
  }
};

}  // namespace casebook
