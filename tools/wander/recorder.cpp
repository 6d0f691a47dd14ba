/*
 * Every act passes through `Do`, which journals the line and then runs it; the other moves only
 * put their arguments into words. A failure is thrown on with the line that caused it and the
 * state of the game.
 */
#include "wander/recorder.h"

#include <utility>

#include "game/levels/levels.h"
#include "playtest/queries.h"
#include "playtest/words.h"
#include "wander/walkthrough.h"

namespace wander {
namespace {

using playtest::Failure;
using playtest::FormatNumber;

// No space after the comma, so a point stays one word of the command.
std::string Format(host::Vec2 point) { return FormatNumber(point.x) + "," + FormatNumber(point.y); }

// The seed must be set, since value() throws without one. The data folder is not part of the line,
// so a game launched on prepared files needs a remark of its own.
std::string CommandLine(const host::Options& options) {
  std::string line = "playtest --seed " + std::to_string(options.seed.value());
  line += options.edition == host::Edition::Standard ? " --edition standard" : " --edition collectors";
  line += " --platform " + options.platform;
  line += " --size " + std::to_string(options.window_width) + "x" + std::to_string(options.window_height);
  for (const auto& [key, value] : options.config) line += " --config " + key + "=" + value;
  return line;
}

}  // namespace

Recorder::Recorder(const host::Options& options, Journal journal)
    : journal_(std::move(journal)), player_(options, casebook::Levels()) {
  journal_("# " + CommandLine(player_.options()));
}

void Recorder::Do(const std::string& command, const std::string& remark) {
  const std::string line = remark.empty() ? command : command + "  # " + remark;
  // Written before it runs, so a command that fails is still the last line of the record.
  journal_(line);
  try {
    // The script gets the bare command, without the remark.
    script_.RunLine(command);
  } catch (const Failure& failure) {
    throw Failure(line + ": " + failure.what() + "\n" + DescribeSituation(player_));
  }
}

void Recorder::Play(const Line& line) { Do(line.command, line.place); }
void Recorder::Click(host::Vec2 point, const std::string& remark) { Do("click " + Format(point), remark); }
void Recorder::Tap(host::Vec2 point, const std::string& remark) { Do("tap " + Format(point), remark); }

void Recorder::Drag(host::Vec2 from, host::Vec2 to, const std::string& remark) {
  Do("drag " + Format(from) + " " + Format(to), remark);
}

void Recorder::Wait(double seconds) { Do("wait " + FormatNumber(seconds)); }

void Recorder::Fail(const std::string& reason, const std::string& failing_command) {
  // Only written down, not run: the throw follows whatever the game would answer.
  journal_(failing_command);
  throw Failure(reason + "\n" + DescribeSituation(player_));
}

}  // namespace wander
