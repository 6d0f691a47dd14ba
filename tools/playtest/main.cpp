/*
 * Plays one game from a script file, or in conversation over the standard streams, and turns the
 * outcome into an exit status. The command line is settled first, then the player launches the
 * game, the script is built on it, and the checks that were asked for are hooked to both frames
 * and lines. An exception that gets out of any of this is printed and makes the program fail.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "desktop/command_line.h"
#include "game/levels/levels.h"
#include "host/options.h"
#include "playtest/dim_check.h"
#include "playtest/player.h"
#include "playtest/redraw_check.h"
#include "playtest/script.h"
#include "playtest/use_check.h"

int main(int argc, char** argv) try {
  CLI::App app("Plays Casebook without a window, as a player would.", "playtest");
  host::Options options;
  std::string file;
  desktop::AddGameOptions(app, options);
  app.add_option("SCRIPT", file, "The script to run, or - to answer each line of the input with a line of JSON")
      ->required();
  bool check_redraw = false;
  app.add_flag("--check-redraw", check_redraw,
               "Draw frames only where they changed, as the window does, and fail unless that makes the picture of the "
               "whole frame");
  bool every_frame = false;
  app.add_flag(
      "--check-every-redraw", every_frame,
      "Draw and compare so every frame, rather than runs of frames between the lines (implies --check-redraw)");
  bool check_dims = false;
  app.add_flag("--check-dims", check_dims,
               "Fail for anything drawn bright above a dim that does not present it, after every line and at frames in "
               "between");
  bool check_uses = false;
  app.add_flag("--check-uses", check_uses,
               "Fail for a use of an item that succeeds without telling the player anything: no line, nothing new to "
               "read, no view that opens and nothing that comes to the bar");
  // A status here ends the program before a game has been launched.
  if (const auto status = desktop::ParseCommandLine(app, argc, argv)) return *status;

  playtest::Player player(options, casebook::Levels());
  // With "-" the standard output belongs to the answers of Converse, so the script is given no
  // stream.
  playtest::Script script(player, file == "-" ? nullptr : &std::cout);
  std::optional<playtest::RedrawCheck> redraw_check;
  if (check_redraw || every_frame) {
    redraw_check.emplace(player,
                         every_frame ? playtest::RedrawCheck::Frames::Every : playtest::RedrawCheck::Frames::Sampled);
  }
  std::optional<playtest::DimCheck> dim_check;
  if (check_dims) dim_check.emplace(player);
  std::optional<playtest::UseCheck> use_check;
  if (check_uses) use_check.emplace(player);
  if (redraw_check || dim_check || use_check) {
    // The player calls a single watcher after a frame, so the checks share one callback. One that
    // throws keeps those after it from looking at that frame.
    player.AfterEachFrame([&] {
      if (redraw_check) redraw_check->AfterFrame();
      if (dim_check) dim_check->AfterFrame();
      if (use_check) use_check->AfterFrame();
    });
    script.AfterEachLine([&] {
      if (redraw_check) redraw_check->AfterLine();
      if (dim_check) dim_check->AfterLine();
      if (use_check) use_check->AfterLine();
    });
  }
  if (file == "-") {
    script.Converse(std::cin, std::cout);
  } else {
    script.RunFile(file);
  }
  script.Finish();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  // The locals of main are already destroyed here, so a temporary data folder has been cleared
  // away before the message appears.
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
