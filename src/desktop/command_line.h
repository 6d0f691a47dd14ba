// The command-line options that the game and the playtest driver share.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}
namespace host {
struct Options;
}

namespace desktop {

// Adds the options to `app`, whose parsing then fills `options`. The assets folder gets its default here; the data
// folder stays empty unless it is given, since each program has a default of its own.
void AddGameOptions(CLI::App& app, host::Options& options);

// Gives the exit status when the program has nothing left to do: after --help or --version, or after a bad option,
// which is reported in one line.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace desktop
