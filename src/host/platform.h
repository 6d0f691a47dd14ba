// What the game can learn about the machine and the build that it runs on, and the few favours that it can ask there.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/options.h"
#include "host/platform_config.h"

namespace host {

class Assets;
class Diagnostics;

inline constexpr std::array<std::string_view, 5> PLATFORM_NAMES{"linux", "pc", "mac", "ios", "android"};

class Platform {
 public:
  // Reads "assets/config.xml", if there is one. Throws `DataError` as `ReadConfigKeys` does.
  Platform(const Options& options, const Assets& assets, Diagnostics& diagnostics);

  const std::string& Name() const { return options_.platform; }  // One of `PLATFORM_NAMES`.
  bool IsCollectorsEdition() const { return options_.edition == Edition::Collectors; }
  bool IsCheatBuild() const { return options_.cheats; }
  bool IsEditor() const { return ConfigFlag("editor"); }

  // Configuration values: "assets/config.xml" lists them, and the options override them.
  std::string Config(const std::string& key) const;  // Empty when it is not set.
  // Clamped into the range that "assets/config.xml" gives the key; `otherwise` when it is no number.
  double ConfigNumber(const std::string& key, double otherwise = 0) const;
  // The same, cut to a whole number and clamped into the range of `int` before it becomes one.
  int ConfigInteger(const std::string& key, int otherwise = 0) const;
  bool ConfigFlag(const std::string& key, bool otherwise = false) const;
  void SetConfig(const std::string& key, const std::string& value) { config_[key] = value; }

  std::string EngineVersion() const;
  std::string ProjectVersion() const { return Config("project.version"); }
  std::string ExpansionDataState() const { return Config("expansion.state"); }  // "download", "ready" or "error".

  // Recorded requests: nothing is opened or installed.
  void OpenWebPage(const std::string& address);
  void OpenGuidePage() { OpenWebPage(Config("page.guide")); }
  // False, and reported, when no such file is packaged or the configuration value "screensaver.allowed" is off.
  bool InstallScreensaver(const std::string& path);

  // Copies a packaged picture, named with or without its extension, and never over another file. The copy takes the
  // `name` given, else the file's own, and the file's extension. The folder is the configuration value
  // "documents.dir", else "documents" in the data folder. Gives the copy's path; nothing, and reported, on a failure.
  std::optional<std::string> CopyToDocuments(const std::string& path, const std::string& name = {});

  // The present time in whole seconds. The host has no wall clock of its own: without one it answers 0.
  std::int64_t PresentTime() const { return clock_ ? clock_() : 0; }
  void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

 private:
  Options options_;
  const Assets& assets_;
  Diagnostics& diagnostics_;
  std::map<std::string, ConfigKey> keys_;
  std::map<std::string, std::string> config_;
  std::function<std::int64_t()> clock_;
};

}  // namespace host
