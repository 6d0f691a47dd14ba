/*
 * Turns the command line into a batch of games and runs them as jobs of one Workers. A run takes
 * its jobs from seeds, from the steps of the walkthrough or from its other ways, and the command
 * line lets through exactly one of these. Seeded jobs may start on a folder that an earlier
 * opening left, so that opening is played to its end before the job is started. What the workers
 * conclude becomes the exit status.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/installation.h"
#include "wander/any_order.h"
#include "wander/quit_anywhere.h"
#include "wander/ways.h"
#include "wander/workers.h"

namespace {

using namespace wander;

// Takes the options by value, so the caller's own keep their folder and can serve the next game.
host::Options WithFolder(host::Options options, const std::string& data_folder) {
  options.data_dir = data_folder;
  return options;
}

// The defaults stand for whatever the command line leaves out: with 0 seeds the loop over seeds
// does not run at all. The number of cores may be reported as 0 where it is unknown, hence the
// floor of one job.
struct Request {
  std::string level;
  std::uint64_t first_seed = 1;
  std::uint64_t seeds = 0;
  bool quit_anywhere = false;
  int stride = 1;
  bool every_way = false;
  bool opening_once = false;
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
  std::string scripts;
};

// The options write straight into `request`, so it must outlive the parsing. Checks made here are
// relied on later: `Run` looks the level up without asking whether it was found.
void Describe(CLI::App& app, Request& request) {
  std::vector<std::string> levels;
  for (const Chapter& chapter : CHAPTERS) levels.push_back(chapter.level);
  app.add_option("--level", request.level, "The chapter")->required()->check(CLI::IsMember(levels));

  // Exactly one of the group must be given: none is an error, and so are two.
  CLI::App& what = *app.add_option_group("What to try")->require_option(1);
  CLI::Option* seeds =
      what.add_option("--seeds", request.seeds, "Play so many games in a random order")->check(CLI::PositiveNumber);
  CLI::Option* quit = what.add_flag("--quit-anywhere", request.quit_anywhere, "Quit at each step of the walkthrough");
  what.add_flag("--every-way", request.every_way, "Play the walkthrough in other editions, modes and windows");

  app.add_option("--first-seed", request.first_seed, "The first of the seeds (1)")->needs(seeds);
  CLI::Option* scripts =
      app.add_option("--scripts", request.scripts, "Put the scripts of failures there, in place of printing them")
          ->option_text("DIR");
  app.add_flag("--opening-once", request.opening_once,
               "Play the opening once for each edition and window, and launch each game on the files that it left "
               "(whose scripts it puts there too)")
      ->needs(seeds)
      ->needs(scripts);
  app.add_option("--stride", request.stride, "Quit only at one step in so many")
      ->needs(quit)
      ->check(CLI::PositiveNumber);
  app.add_option("--jobs", request.jobs, "How many games run at once (one to a core)")->check(CLI::PositiveNumber);
}

// Where the seed's game starts on the files that the opening leaves, the name of their folder. The first seed of each
// edition and window plays the opening, and the script of that is put beside the failures' scripts.
std::string OpeningFolder(const Request& request, const host::Options& options, const Chapter& chapter,
                          std::uint64_t seed) {
  // Only the edition and the width go into the name, so seeds that agree in both share a folder:
  // standard at 1280 gives "opening_standard_1280".
  const host::Options seeded = OptionsOfSeed(options, chapter, seed);
  const std::string folder = "opening_" +
                             std::string(seeded.edition == host::Edition::Standard ? "standard" : "collectors") + "_" +
                             std::to_string(seeded.window_width);
  if (std::filesystem::exists(folder)) return folder;

  const std::filesystem::path script = std::filesystem::path(request.scripts) / (folder + ".play");
  // An ofstream does not make the folders on its path.
  std::filesystem::create_directories(request.scripts);
  // Declared before the recorder, whose journal writes to it, and so destroyed after it.
  std::ofstream record(script);
  Recorder recorder(WithFolder(seeded, folder), [&](const std::string& line) { record << line << '\n'; });
  PlayOpening(recorder, chapter);
  recorder.player().Close();
  return folder;
}

bool Run(Request request) {
  if (!request.scripts.empty()) request.scripts = std::filesystem::absolute(request.scripts);  // Before moving away.
  // Dereferenced unchecked, since the parser accepts only levels from CHAPTERS.
  const Chapter& chapter = *std::ranges::find(CHAPTERS, request.level, &Chapter::level);
  const host::Options options{.asset_dirs = {std::filesystem::absolute(desktop::DefaultAssetsDir())},
                              .pre_read = desktop::DefaultPreRead(),
                              .data_dir = DATA_FOLDER,
                              .flush_saves = false};
  Workers workers(request.jobs, request.scripts);

  // Comparing the distance, not the end, keeps the count right where first_seed + seeds would
  // overflow. From seed 5 with 3 seeds it plays 5, 6 and 7.
  for (std::uint64_t seed = request.first_seed; seed - request.first_seed < request.seeds; ++seed) {
    // Played here, not in the job, so the folder is complete before any job that needs it starts.
    const std::string opening = request.opening_once ? OpeningFolder(request, options, chapter, seed) : "";
    workers.Start("seed " + std::to_string(seed), [&] {
      if (opening.empty()) {
        Recorder recorder(OptionsOfSeed(options, chapter, seed), AppendToRecord);
        PlayInAnyOrder(recorder, chapter, seed);
      } else {
        Recorder recorder(WithFolder(OptionsOfSeed(options, chapter, seed), opening), AppendToRecord);
        AppendToRecord("# Launched with --data-dir on the files that " + opening + ".play leaves, played so first.");
        PlayInAnyOrder(recorder, chapter, seed, /*opened=*/true);
      }
      return "finished";
    });
  }
  if (request.quit_anywhere) QuitAnywhere(workers, options, chapter, request.stride);
  // Without the flag the list is empty and nothing is started.
  for (const std::string& way : request.every_way ? WayNames() : std::vector<std::string>()) {
    workers.Start(way, [&] {
      PlayThisWay(way, options, chapter, AppendToRecord);
      return "finished";
    });
  }
  return workers.Conclude();
}

}  // namespace

// The try covers the whole body, so an exception from the parsing or the run ends as a message and
// a failing status.
int main(int argc, char** argv) try {
  CLI::App app("Tries to break a chapter of Casebook, doing only what a player can do.", "wander");
  Request request;
  Describe(app, request);
  if (const auto status = desktop::ParseCommandLine(app, argc, argv)) return *status;
  return Run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
