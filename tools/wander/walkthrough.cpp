/*
 * Flattens a script by walking its includes depth first into one shared vector, where each other
 * line with words in it is split at its comment mark into a trimmed command and comment.
 */
#include "wander/walkthrough.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

#include "host/files.h"
#include "playtest/failure.h"
#include "playtest/words.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A mark inside quotes belongs to the command: type "#1" # tutorial is cut at the second one.
// Without a comment the result is the length of the text, so the whole line is the command.
std::size_t FindComment(const std::string& text) {
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '"') quoted = !quoted;
    if (text[at] == '#' && !quoted) return at;
  }
  return text.size();
}

void Append(const fs::path& name, std::vector<Line>& lines) {
  const std::optional<std::string> content = host::ReadFile(CASEBOOK_WALKTHROUGHS / name);
  if (!content) throw playtest::Failure("cannot read the walkthrough " + name.string());
  std::istringstream input(*content);
  std::string text;
  for (int number = 1; std::getline(input, text); ++number) {
    playtest::Words words(text);
    if (words.TakeIf("include")) {
      // Relative to the including file: ../start.play in level1/pier.play becomes start.play,
      // which is again a path below the walkthroughs folder.
      Append((name.parent_path() / words.TakeRest("a file")).lexically_normal(), lines);
    } else if (!words.AtEnd()) {
      const std::size_t comment = FindComment(text);
      lines.push_back({name.string() + ":" + std::to_string(number), Trimmed(text.substr(0, comment)),
                       Trimmed(text.substr(std::min(comment + 1, text.size())))});
    }
  }
}

}  // namespace

bool Line::IsAction() const {
  static constexpr std::array VERBS{"click", "tap", "drag", "use", "press", "release", "key", "type", "back", "shoot"};
  playtest::Words words(command);
  // A leading "now" is passed over, so "now click" counts as "click" does.
  words.TakeIf("now");
  return std::ranges::count(VERBS, words.Take("a command")) > 0;
}

std::vector<Line> ReadWalkthrough(const std::string& name) {
  std::vector<Line> lines;
  Append(name, lines);
  return lines;
}

}  // namespace wander
