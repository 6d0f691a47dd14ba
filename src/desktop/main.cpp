// The game's program.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "desktop/command_line.h"
#include "desktop/fonts.h"
#include "desktop/game_loop.h"
#include "desktop/installation.h"
#include "desktop/mixer.h"
#include "desktop/window.h"
#include "game/app/mod_common.h"
#include "game/levels/levels.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/folder_lock.h"
#include "host/options.h"
#include "host/platform.h"

namespace {

// Saved pictures go to the user's documents, wherever the game keeps its own files.
void UseTheUsersFolders(host::Options& options) {
  if (options.data_dir.empty()) options.data_dir = desktop::DefaultDataDir();
  const std::string documents = desktop::DocumentsDir();
  if (!documents.empty()) options.config.try_emplace("documents.dir", documents);
}

// False when the game has had a script error.
bool Play(const host::Options& options) {
  using Kind = host::Diagnostics::Kind;
  bool flawless = true;
  desktop::Fonts fonts;
  host::Engine engine(options, &fonts);
  const bool debugging = options.cheats || engine.platform.ConfigFlag("debug.pointer");
  engine.diagnostics.Listen([&](const host::Diagnostics::Entry& entry) {
    const bool for_developers = entry.kind == Kind::Debug || entry.IsFault();
    if (entry.IsError() || (debugging && for_developers)) std::cerr << entry.Told() << '\n';
    if (entry.kind == Kind::ScriptError) flawless = false;
  });
  casebook::Game game(engine, casebook::Levels());
  desktop::GameLoop loop(engine, fonts, options);
  fonts.Wait();  // Read meanwhile; a font that is not installed ends the launch here.
  loop.Run(game);
  return flawless;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("A hidden-object puzzle adventure.", "casebook");
  host::Options options;
  desktop::AddGameOptions(app, options);
  if (const auto status = desktop::ParseCommandLine(app, argc, argv)) return *status;
  desktop::Mixer::LoadLibraryBeside();
  UseTheUsersFolders(options);
  return Play(options) ? 0 : 1;
} catch (const host::FolderInUse& error) {
  std::cerr << "casebook: " << error.what() << '\n';
  // Started from a launcher, the game has no terminal to say it in.
  desktop::ShowNotice("Casebook is already running",
                      "Another Casebook is open, and it keeps the saved games to itself while it runs. Close it first, "
                      "then start Casebook again.");
  return 1;
} catch (const std::exception& error) {
  std::cerr << "casebook: " << error.what() << '\n';
  return 1;
}
