#include "wander/ways.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "game/framework/saved_state.h"
#include "host/engine.h"
#include "host/settings.h"
#include "wander/sight.h"
#include "wander/walkthrough.h"

namespace wander {
namespace {

const std::string TUTORIAL_YES = "obj_int_tutorial_buttons_left";
const std::string CONSENT = "dialog_gdpr_button_accept";

struct Way {
  std::string name;
  std::function<void(host::Options&)> launch;
  std::string left_out;  // The mark of the lines that do not apply.
  // Commands to put ahead of the first of the walkthrough's lines that is so, as what they choose is kept.
  std::map<std::string, std::vector<std::string>> before;
  std::string answers;                                    // A button that is pressed whenever it is in the way.
  std::function<bool(const casebook::Hub&)> took_effect;  // Asked at the end.
};

const std::vector<Way>& Ways() {
  using casebook::Hub;
  static const std::vector<Way> ways{
      {.name = "standard",
       .launch = [](host::Options& options) { options.edition = host::Edition::Standard; },
       .left_out = "collectors"},
      {.name = "hardcore",
       .left_out = "tutorial",
       .before = {{"click dialog_gamemode_button_center", {"click dialog_gamemode_hardcore_check"}}},
       .answers = TUTORIAL_YES,
       .took_effect = [](const Hub& cmn) { return cmn.ox_global.gamemode == casebook::GameMode::Hardcore; }},
      {.name = "tutorial",
       .left_out = "tutorial",
       .answers = TUTORIAL_YES,
       .took_effect =
           [](const Hub& cmn) {
             // Every chapter keeps the tutorial in the main story's record.
             const casebook::ProgressRecord* tutorial =
                 cmn.ox_global.progress[casebook::ProgressType::Std].Find("see_tutorial");
             return tutorial && tutorial->start && !tutorial->done;
           }},
      {.name = "reduced_effects",
       .before = {{"click menu_but_play",
                   {"click menu_but_options", "click dialog_options_perfmode_check",
                    "click dialog_options_button_center"}}},
       .took_effect = [](const Hub& cmn) { return cmn.engine.settings.performance_mode == 1; }},
      {.name = "1024x768", .launch = [](host::Options& options) { options.window_width = 1024; }},
      {.name = "android", .launch = [](host::Options& options) { options.platform = "android"; }, .answers = CONSENT},
  };
  return ways;
}

}  // namespace

std::vector<std::string> WayNames() {
  std::vector<std::string> names;
  for (const Way& way : Ways()) names.push_back(way.name);
  return names;
}

void PlayThisWay(const std::string& name, host::Options options, const Chapter& chapter, Recorder::Journal journal) {
  const Way& way = *std::ranges::find(Ways(), name, &Way::name);
  if (way.launch) way.launch(options);

  // An answer is given while a line waits, so in the record it goes ahead of that line.
  std::string waiting_line;
  Recorder recorder(options, [&](const std::string& line) {
    if (!waiting_line.empty()) journal(waiting_line);
    waiting_line = line;
  });
  const Sight sight(recorder.player());
  recorder.player().WhileWaiting([&] {
    const std::optional<host::Vec2> button = sight.HitSpot(way.answers).point;
    if (!button) return;
    journal("click " + way.answers);
    recorder.player().Click(*button);
  });

  // The standard edition must not let the player into a chapter that it does not have.
  const bool shut_out = options.edition == host::Edition::Standard && chapter.IsForCollectorsOnly();
  try {
    std::set<std::string> put_ahead;
    for (const Line& line : ReadWalkthrough(shut_out ? chapter.no_way_in : chapter.walkthrough)) {
      const auto extra = way.before.find(line.command);
      if (extra != way.before.end() && put_ahead.insert(line.command).second) {
        for (const std::string& command : extra->second) recorder.Do(command);
      }
      if (way.left_out.empty() || !line.IsMarked(way.left_out)) recorder.Play(line);
    }
  } catch (const playtest::Failure&) {
    journal(waiting_line);
    throw;
  }
  journal(waiting_line);
  if (way.took_effect && !way.took_effect(sight.cmn())) throw playtest::Failure("it was not played that way");
}

}  // namespace wander
