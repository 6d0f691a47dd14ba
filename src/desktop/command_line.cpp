/*
 * Binds command-line options to a `host::Options` and turns the outcome of parsing into an exit
 * status. Defaults are written while the options are registered, and parsing then overwrites those
 * that the user gives. The readers throw `CLI::ValidationError` on a bad value, and since they run
 * inside `app.parse`, `ParseCommandLine` catches it like any other usage error. `AddGameOptions`
 * therefore has to run first, and `options` must live until the parsing is over.
 */
#include "desktop/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>
#include <vector>

#include "desktop/installation.h"
#include "host/options.h"
#include "host/platform.h"
#include "host/platform_config.h"

namespace desktop {
namespace {

constexpr int MIN_WINDOW_SIDE = 240;
constexpr int MAX_WINDOW_SIDE = 8192;
constexpr int BAD_USAGE = 2;

// The whole text has to be the number: "12a", " 12", an empty text and a value too large for the
// type all give nothing.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

void ReadSize(const std::string& text, host::Options& options) {
  const auto cross = text.find('x');
  // Zero stands for a side that is absent or unreadable, and the lower bound then refuses it:
  // "800" reads as 800 by 0, and "1366x768x2" as 1366 by 0, because "768x2" is not a number.
  const int width = ReadNumber<int>(text.substr(0, cross)).value_or(0);
  const int height = cross == std::string::npos ? 0 : ReadNumber<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < MIN_WINDOW_SIDE || std::max(width, height) > MAX_WINDOW_SIDE) {
    throw CLI::ValidationError("--size", text + " is not WxH with sides from " + std::to_string(MIN_WINDOW_SIDE) +
                                             " to " + std::to_string(MAX_WINDOW_SIDE));
  }
  options.window_width = width;
  options.window_height = height;
  options.window_fits_screen = false;
}

void ReadSeed(const std::string& text, host::Options& options) {
  options.seed = ReadNumber<std::uint64_t>(text);
  if (!options.seed) throw CLI::ValidationError("--seed", text + " is not a whole number from 0 up");
}

void ReadConfig(const std::string& pair, host::Options& options) {
  const auto equals = pair.find('=');
  // The first equals sign splits the pair, so "a=b=c" sets "a" to "b=c". An empty value is
  // allowed, an empty key is not.
  if (equals == 0 || equals == std::string::npos) throw CLI::ValidationError("--config", pair + " is not KEY=VALUE");
  options.config[pair.substr(0, equals)] = pair.substr(equals + 1);
}

}  // namespace

void AddGameOptions(CLI::App& app, host::Options& options) {
  const auto add = [&](const std::string& name, const std::string& value, const std::string& help, auto read) {
    // It runs during parsing, after `AddGameOptions` has returned, so it holds `read` by copy.
    // Texts are read in the order given: of several sizes or seeds, the last wins.
    const auto each = [&options, read](const std::vector<std::string>& texts) {
      for (const std::string& text : texts) read(text, options);
    };
    return app.add_option_function<std::vector<std::string>>(name, each, help)
        ->allow_extra_args(false)
        ->option_text(value);
  };

  app.set_version_flag("--version", app.get_name() + " " + Version());
  add("--edition", "NAME", "standard or collectors (the default)", [](const std::string& name, host::Options& into) {
    into.edition = name == "standard" ? host::Edition::Standard : host::Edition::Collectors;
  })->check(CLI::IsMember({"standard", "collectors"}));
  app.add_flag("--cheats", options.cheats, "Turn on the cheat keys and the debug output");
  app.add_option("--platform", options.platform, "The platform to report: linux (the default), pc, mac, ios or android")
      ->option_text("NAME")
      ->check(CLI::IsMember(std::vector<std::string>(host::PLATFORM_NAMES.begin(), host::PLATFORM_NAMES.end())));
  // Stands unless `ReadSize` clears it.
  options.window_fits_screen = true;
  add("--size", "WxH", "The window's size (by default the largest of the shape 1366x768 that fits the screen)",
      ReadSize);
  options.asset_dirs = {DefaultAssetsDir()};
  options.pre_read = DefaultPreRead();
  app.add_option("--assets", options.asset_dirs, "The assets folder; of several, the first that has a file wins")
      ->allow_extra_args(false)
      ->option_text("DIR");
  app.add_option("--data-dir", options.data_dir, "Where profiles and settings are kept")->option_text("DIR");
  add("--seed", "N", "The seed of all randomness", ReadSeed);
  add("--config", "KEY=VALUE", "Set a configuration value, one that assets/config.xml lists", ReadConfig);
  // Once the assets folder is known.
  app.final_callback([&options] {
    // Checked before the data folder is made, so that a refused configuration leaves no new folder
    // behind.
    if (const auto misfit = host::MisfitConfig(options)) throw CLI::ValidationError("--config", *misfit);
    if (!options.data_dir.empty()) MakeDataDir(options.data_dir);
  });
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& answered) {
    // `CLI::Success` is itself a `CLI::ParseError`, so it has to be caught first, or --help and
    // --version would end as bad usage.
    return app.exit(answered);
  } catch (const CLI::ParseError& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return BAD_USAGE;
  }
}

}  // namespace desktop
