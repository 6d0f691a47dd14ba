/*
 * Reads the playtest language and carries it out, a line at a time. `Try` is the centre: it splits
 * a line into words, has `Execute` look the first one up, and turns a failure, together with the
 * faults the game recorded, into an `Outcome`. What becomes of an error depends on the way in:
 * `RunLine` and `RunLines` throw it, the latter with its place in the script, while `Converse`
 * writes it into its answer and goes on. An included file runs through `RunFile` and `RunLines`
 * again, with `files_` as the stack of running scripts.
 */
#include "playtest/script.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <utility>

#include "host/files.h"
#include "host/options.h"
#include "playtest/conditions.h"
#include "playtest/player.h"
#include "playtest/queries.h"
#include "playtest/shooter.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using host::Value;

constexpr std::size_t MAX_INCLUDE_DEPTH = 32;
constexpr std::size_t MAX_FAULTS_SHOWN = 20;
constexpr double MAX_WAIT = 24 * 3600;
constexpr int MAX_KEY_CODE = 255;

// It already says where in which script it happened.
class PlacedFailure : public Failure {
 public:
  using Failure::Failure;
};

// Runs its action when the scope is left, by a return or by an exception alike. It cannot be
// copied, or the action would run twice. The action must not throw, since that would end the
// program from within a destructor.
class OnExit {
 public:
  explicit OnExit(std::function<void()> action) : action_(std::move(action)) {}
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;
  ~OnExit() { action_(); }

 private:
  std::function<void()> action_;
};

// A comma is what makes a word a point: "120,45" gives a point, "inv_rake" a name, and "120,x"
// fails instead of passing for an odd name.
Target TakeTarget(Words& words) {
  const std::string word = words.Take("an object or a point X,Y");
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) return word;
  const std::optional<double> x = ParseNumber(word.substr(0, comma));
  const std::optional<double> y = ParseNumber(word.substr(comma + 1));
  if (!x || !y) throw Failure("expected a point X,Y, not \"" + word + "\"");
  return host::Vec2{*x, *y};
}

// "motion X,Y press X,Y release X,Y", in window pixels.
std::vector<WindowEvent> TakeWindowEvents(Words& words) {
  static const std::map<std::string, WindowEvent::Kind> KINDS{{"motion", WindowEvent::Kind::Motion},
                                                              {"press", WindowEvent::Kind::Press},
                                                              {"release", WindowEvent::Kind::Release}};
  std::vector<WindowEvent> events;
  do {
    const std::string word = words.Take("motion, press or release");
    const auto kind = KINDS.find(word);
    if (kind == KINDS.end()) throw Failure("expected motion, press or release, not \"" + word + "\"");
    const Target at = TakeTarget(words);
    // `TakeTarget` accepts names as well, but a window event has only a pixel to go by.
    if (!at.point) throw Failure("expected a window pixel X,Y after \"" + word + "\"");
    events.push_back({kind->second, *at.point});
  } while (!words.AtEnd());
  return events;
}

double TakeNumberUpTo(Words& words, const std::string& what, double limit) {
  const double number = words.TakeNumber(what);
  if (number < 0 || number > limit) throw Failure("expected " + what + " from 0 to " + FormatNumber(limit));
  return number;
}

// A command reads its arguments and gives back what to do, so that a line with a word too many does nothing.
using Action = std::function<void(Player&)>;

const std::map<std::string, Action (*)(Words&)>& Commands() {
  static const std::map<std::string, Action (*)(Words&)> commands{
      {"click", [](Words& w) -> Action { return [target = TakeTarget(w)](Player& p) { p.Click(target); }; }},
      {"tap", [](Words& w) -> Action { return [target = TakeTarget(w)](Player& p) { p.Tap(target); }; }},
      {"drag",
       [](Words& w) -> Action {
         const Target from = TakeTarget(w);
         return [from, to = TakeTarget(w)](Player& p) { p.Drag(from, to); };
       }},
      {"use",
       [](Words& w) -> Action {
         const std::string item = w.Take("an item");
         return [item, place = TakeTarget(w)](Player& p) { p.Use(item, place); };
       }},
      {"move", [](Words& w) -> Action { return [target = TakeTarget(w)](Player& p) { p.Move(target); }; }},
      {"window",
       [](Words& w) -> Action { return [events = TakeWindowEvents(w)](Player& p) { p.WindowFrame(events); }; }},
      {"press", [](Words&) -> Action { return &Player::Press; }},
      {"release", [](Words&) -> Action { return &Player::Release; }},
      {"key",
       [](Words& w) -> Action {
         // The word is optional and comes before the code: "key 13" or "key alt 13".
         const bool alt = w.TakeIf("alt");
         const auto code = static_cast<int>(TakeNumberUpTo(w, "a key code", MAX_KEY_CODE));
         return [code, alt](Player& p) { p.Key(code, alt); };
       }},
      {"type", [](Words& w) -> Action { return [text = w.TakeRest("a text")](Player& p) { p.Type(text); }; }},
      {"back", [](Words&) -> Action { return &Player::Back; }},
      {"wait",
       [](Words& w) -> Action { return [time = TakeNumberUpTo(w, "seconds", MAX_WAIT)](Player& p) { p.Wait(time); }; }},
      {"restart", [](Words&) -> Action { return &Player::Restart; }},
      {"kill", [](Words&) -> Action { return &Player::Kill; }},
      {"screenshot",
       [](Words& w) -> Action { return [file = w.TakeRest("a file")](Player& p) { p.Screenshot(file); }; }},
  };
  return commands;
}

using Query = std::function<Value(Player&)>;

const std::map<std::string, Query (*)(Words&)>& Queries() {
  static const std::map<std::string, Query (*)(Words&)> queries{
      {"state", [](Words&) -> Query { return State; }},
      {"where", [](Words&) -> Query { return Where; }},
      {"get", [](Words& w) -> Query { return [object = w.Take("an object")](Player& p) { return Get(p, object); }; }},
      {"targets", [](Words&) -> Query { return Targets; }},
      {"next", [](Words&) -> Query { return Next; }},
      {"log", [](Words&) -> Query { return Log; }},
  };
  return queries;
}

// The four words listed by hand are those that `Execute` handles itself, outside both tables. A
// new one of that sort has to be added here too, or the error message will not mention it.
std::string KnownWords() {
  std::vector<std::string> words{"expect", "include", "now", "shoot"};
  for (const auto& [word, command] : Commands()) words.push_back(word);
  for (const auto& [word, query] : Queries()) words.push_back(word);
  std::ranges::sort(words);
  return Join(words);
}

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// A line marked "collectors" is played in that edition only, so that one walkthrough serves both.
bool IsForAnotherEdition(const Words& words, host::Edition edition) {
  return edition != host::Edition::Collectors && words.comment().starts_with("collectors");
}

}  // namespace

std::optional<Value> Script::RunLine(const std::string& line) {
  Outcome outcome = Try(line);
  if (!outcome.error.empty()) throw Failure(outcome.error);
  return std::move(outcome.value);
}

void Script::RunLines(const std::string& lines, const std::string& file) {
  files_.push_back(file);
  // Pops the name on a throw too; otherwise later includes would be resolved against a script that
  // is no longer running.
  const OnExit leave([this] { files_.pop_back(); });
  std::istringstream input(lines);
  std::string line;
  for (int number = 1; std::getline(input, line); ++number) {
    const Outcome outcome = Try(line);
    // Comes before the look at the error, so a query's answer is printed even when a fault
    // recorded meanwhile fails the line.
    if (outcome.value && echo_) *echo_ << host::ToJson(*outcome.value) << '\n';
    if (outcome.error.empty()) continue;
    const std::string place = file + ":" + std::to_string(number);
    // The innermost line has already been named and the situation described, so each outer script
    // adds only its own place: "b:3: ..." gets "included from a:7" below it.
    if (outcome.placed) throw PlacedFailure(outcome.error + "\n  included from " + place);
    throw PlacedFailure(place + ": " + Trimmed(line) + ": " + outcome.error + "\n" + DescribeSituation(player_));
  }
}

void Script::RunFile(const std::string& file) {
  const std::optional<std::string> lines = host::ReadFile(file);
  if (!lines) throw Failure("cannot read " + file);
  RunLines(*lines, file);
}

void Script::Converse(std::istream& input, std::ostream& output) {
  for (std::string line; std::getline(input, line);) {
    Outcome outcome = Try(line);
    Value answer;
    answer["ok"] = outcome.error.empty();
    answer["time"] = RoundToMilli(player_.Time());
    if (!outcome.error.empty()) answer["error"] = outcome.error;
    if (outcome.value) answer["value"] = std::move(*outcome.value);
    output << host::ToJson(answer) << std::endl;  // The other end waits for it.
  }
}

void Script::Finish() {
  player_.Close();
  // `Close` runs outside `Try`, so its faults have to be gathered here.
  if (const std::string faults = TakeFaults(); !faults.empty()) throw Failure("at the closing of the game: " + faults);
}

Script::Outcome Script::Try(const std::string& line) {
  Outcome outcome;
  try {
    Words words(line);
    if (words.AtEnd() || IsForAnotherEdition(words, player_.options().edition)) return outcome;
    outcome.value = Execute(words);
    // Within the `try`, so that a failure the watcher throws becomes this line's error. An
    // "include" line gets a call of its own after those for the lines inside it.
    if (watcher_ && player_.IsRunning()) watcher_();
  } catch (const PlacedFailure& failure) {
    // This handler must stay ahead of the one for `std::exception`, which would catch the failure
    // too and lose the mark, so that outer scripts would describe the situation again.
    outcome.error = failure.what();
    outcome.placed = true;
  } catch (const std::exception& failure) {
    outcome.error = failure.what();
  }
  // Faults are collected after a failed line as well, which keeps them from being blamed on the
  // next one.
  if (const std::string faults = TakeFaults(); !faults.empty()) {
    outcome.error += (outcome.error.empty() ? "" : "; ") + faults;
  }
  return outcome;
}

std::optional<Value> Script::Execute(Words& words) {
  const std::string verb = words.Take("a command");
  if (const auto query = Queries().find(verb); query != Queries().end()) {
    const Query ask = query->second(words);
    words.RequireEnd();
    return ask(player_);
  }
  if (const auto command = Commands().find(verb); command != Commands().end()) {
    const Action act = command->second(words);
    words.RequireEnd();
    act(player_);
  } else if (verb == "expect") {
    player_.WaitFor(ReadExpectation(words, player_));
  } else if (verb == "shoot") {
    // Braced initialisers are evaluated from left to right, so the chain is taken from the line
    // before the loaded picture.
    ShootingRange range{.chain = words.Take("the chain"), .loaded = words.Take("the loaded picture")};
    range.shot = words.Take("the shot");
    if (!words.TakeIf("until")) throw Failure("expected \"until\" and a condition");
    ShootUntil(player_, range, ReadExpectation(words, player_));
  } else if (verb == "include") {
    Include(words.TakeRest("a file"));
  } else if (verb == "now") {
    return ExecuteAtOnce(words);
  } else {
    throw Failure("\"" + verb + "\" is no command; there are " + KnownWords());
  }
  return std::nullopt;
}

std::optional<Value> Script::ExecuteAtOnce(Words& words) {
  // The capture sets the patience to 0 and keeps the old value, which comes back even if the
  // command throws. With "now include", the whole included script runs at that patience.
  const OnExit restore([this, patience = player_.SetPatience(0)] { player_.SetPatience(patience); });
  return Execute(words);
}

void Script::Include(const std::string& file) {
  // Counts the scripts running at this moment, not those included so far, so a long walkthrough
  // may include many files in turn.
  if (files_.size() >= MAX_INCLUDE_DEPTH) throw Failure("the scripts include each other without end");
  // Paths are relative to the including script: "../b" in "tests/a" is "b". A line run outside a
  // script has no such folder, and its path is taken as it stands.
  const std::filesystem::path folder = files_.empty() ? "" : std::filesystem::path(files_.back()).parent_path();
  RunFile((folder / file).lexically_normal());
}

// Empties the player's list, so no fault is reported twice, but names only differing texts and at
// most 20 of them. `ToString` leaves out the time, so an error repeated in many frames appears
// once. An empty result means that there were no faults.
std::string Script::TakeFaults() {
  std::vector<std::string> faults;
  for (const LogEntry& fault : player_.TakeFaults()) {
    const std::string text = fault.ToString();
    if (faults.size() < MAX_FAULTS_SHOWN && std::ranges::count(faults, text) == 0) faults.push_back(text);
  }
  return faults.empty() ? "" : "the game recorded " + Join(faults, "; ");
}

}  // namespace playtest
