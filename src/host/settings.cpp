/*
 * Loads the player's settings from a JSON file in the data folder, and saves them there.
 */
#include "host/settings.h"

#include <algorithm>

#include "host/archive.h"

namespace host {
namespace {

constexpr const char* FILE_NAME = "settings.json";

}  // namespace

Settings::Settings(const Options& options, Diagnostics& diagnostics) : folder_(options, diagnostics) {
  const std::optional<Value> stored = folder_.Read(FILE_NAME);
  if (stored && !FromValue<SettingValues>(*stored, *this)) folder_.Reject(FILE_NAME, "a value has the wrong type");

  // Runs on stored values and defaults alike, so later code can count on the ranges: a stored
  // gamma of 2 becomes 1.5.
  for (double& volume : volumes) volume = std::clamp(volume, 0.0, 1.0);
  gamma = std::clamp(gamma, MIN_GAMMA, MAX_GAMMA);
  performance_mode = std::clamp(performance_mode, 0, 1);
}

bool Settings::Save() { return folder_.Write(FILE_NAME, ToValue<SettingValues>(*this)); }

}  // namespace host
