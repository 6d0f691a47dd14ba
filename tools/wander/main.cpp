#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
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

struct Request {
  std::string level;
  std::uint64_t first_seed = 1;
  std::uint64_t seeds = 0;
  bool quit_anywhere = false;
  int stride = 1;
  bool every_way = false;
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
  std::string scripts;
};

void Describe(CLI::App& app, Request& request) {
  std::vector<std::string> levels;
  for (const Chapter& chapter : CHAPTERS) levels.push_back(chapter.level);
  app.add_option("--level", request.level, "The chapter")->required()->check(CLI::IsMember(levels));

  CLI::App& what = *app.add_option_group("What to try")->require_option(1);
  CLI::Option* seeds =
      what.add_option("--seeds", request.seeds, "Play so many games in a random order")->check(CLI::PositiveNumber);
  CLI::Option* quit = what.add_flag("--quit-anywhere", request.quit_anywhere, "Quit at each step of the walkthrough");
  what.add_flag("--every-way", request.every_way, "Play the walkthrough in other editions, modes and windows");

  app.add_option("--first-seed", request.first_seed, "The first of the seeds (1)")->needs(seeds);
  app.add_option("--stride", request.stride, "Quit only at one step in so many")
      ->needs(quit)
      ->check(CLI::PositiveNumber);
  app.add_option("--jobs", request.jobs, "How many games run at once (one to a core)")->check(CLI::PositiveNumber);
  app.add_option("--scripts", request.scripts, "Put the scripts of failures there, in place of printing them")
      ->option_text("DIR");
}

bool Run(const Request& request) {
  const Chapter& chapter = *std::ranges::find(CHAPTERS, request.level, &Chapter::level);
  const host::Options options{.asset_dirs = {std::filesystem::absolute(desktop::DefaultAssetsDir())},
                              .data_dir = DATA_FOLDER,
                              .flush_saves = false};
  Workers workers(request.jobs, request.scripts);

  for (std::uint64_t seed = request.first_seed; seed - request.first_seed < request.seeds; ++seed) {
    workers.Start("seed " + std::to_string(seed), [&] {
      Recorder recorder(OptionsOfSeed(options, chapter, seed), AppendToRecord);
      PlayInAnyOrder(recorder, chapter, seed);
      return "finished";
    });
  }
  if (request.quit_anywhere) QuitAnywhere(workers, options, chapter, request.stride);
  for (const std::string& way : request.every_way ? WayNames() : std::vector<std::string>()) {
    workers.Start(way, [&] {
      PlayThisWay(way, options, chapter, AppendToRecord);
      return "finished";
    });
  }
  return workers.Conclude();
}

}  // namespace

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
