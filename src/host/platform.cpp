/*
 * Answers configuration queries from one merged map, and carries out or merely records what is
 * asked of the platform. The constructor fills the map from the launch options and the declared
 * keys; `Config` reads it and the number, integer and flag readers build on that, so a value set
 * through `SetConfig` counts from the next query on. The declarations stay apart in `keys_`,
 * because their ranges are needed at each reading of a number.
 */
#include "host/platform.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "host/assets.h"
#include "host/diagnostics.h"
#include "host/files.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* ENGINE_VERSION = "1.0";

// The path as given is tried first, so one that has its extension is found directly; "pier" goes
// on to pier.png, pier.jpg and pier.svg, in that order.
std::optional<std::string> FindPackagedPicture(const Assets& assets, const std::string& path) {
  for (const char* extension : {"", ".png", ".jpg", ".svg"}) {
    if (auto file = assets.FindFile(path + extension)) return file;
  }
  return std::nullopt;
}

// The name asked for, with the file's own extension, unless another file of the player's has it.
fs::path PlaceFor(const fs::path& file, const std::string& stem, const fs::path& folder) {
  const std::string extension = file.extension().string();
  fs::path place = folder / (stem + extension);
  std::error_code error;
  // Ends at a free name or at a file with the same bytes, so a repeated copy adds no second file.
  // Where pier.png holds something else, "pier (2).png" is tried next.
  for (int number = 2; fs::exists(place, error) && ReadFile(place) != ReadFile(file); ++number) {
    place = folder / (stem + " (" + std::to_string(number) + ")" + extension);
  }
  return place;
}

}  // namespace

Platform::Platform(const Options& options, const Assets& assets, Diagnostics& diagnostics)
    : options_(options),
      assets_(assets),
      diagnostics_(diagnostics),
      keys_(ReadConfigKeys(assets)),
      config_(options.config) {
  // `emplace` leaves a key alone that the options have already set, which is what lets them win.
  for (const auto& [key, declared] : keys_) config_.emplace(key, declared.value);
}

std::string Platform::Config(const std::string& key) const {
  const auto found = config_.find(key);
  return found == config_.end() ? std::string() : found->second;
}

double Platform::ConfigNumber(const std::string& key, double otherwise) const {
  const std::optional<double> number = ReadConfigNumber(Config(key));
  if (!number) return otherwise;
  const auto declared = keys_.find(key);
  // Only a number that was read is clamped: in a range of 0 to 10, "12" gives 10, while
  // `otherwise` is returned as it is.
  return declared == keys_.end() ? *number : std::clamp(*number, declared->second.min, declared->second.max);
}

int Platform::ConfigInteger(const std::string& key, int otherwise) const {
  using Limits = std::numeric_limits<int>;
  const double number = std::trunc(ConfigNumber(key, otherwise));
  // Clamped while still a double, since converting one outside the range of `int` is undefined.
  return static_cast<int>(std::clamp(number, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
}

bool Platform::ConfigFlag(const std::string& key, bool otherwise) const {
  const std::string text = Config(key);
  // Text other than these two, such as "yes", reads as false; `otherwise` stands in for empty text
  // alone.
  return text.empty() ? otherwise : text == "true" || text == "1";
}

std::string Platform::EngineVersion() const { return ENGINE_VERSION; }

void Platform::OpenWebPage(const std::string& address) {
  diagnostics_.Record(Diagnostics::Kind::Bridge, "web page " + address);
}

bool Platform::InstallScreensaver(const std::string& path) {
  if (!assets_.FindFile(path) || !ConfigFlag("screensaver.allowed", true)) {
    diagnostics_.Error("cannot install the screensaver " + path);
    return false;
  }
  diagnostics_.Record(Diagnostics::Kind::Bridge, "screensaver " + path);
  return true;
}

std::optional<std::string> Platform::CopyToDocuments(const std::string& path, const std::string& name) {
  const auto fail = [&](const std::string& reason) {
    diagnostics_.Error("cannot copy " + path + " to the documents: " + reason);
    return std::nullopt;
  };
  const std::optional<std::string> file = FindPackagedPicture(assets_, path);
  if (!file) return fail("there is no such file");
  fs::path folder = Config("documents.dir");
  // Without this, an empty `data_dir` would make the folder a relative path, under the working
  // directory.
  if (folder.empty() && options_.data_dir.empty()) return fail("there is no such folder");
  if (folder.empty()) folder = fs::path(options_.data_dir) / "documents";

  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path place = PlaceFor(*file, name.empty() ? fs::path(*file).stem().string() : name, folder);
  // `error` still tells whether the folder could be made. A file already at `place` has the same
  // bytes, so skipping it is a success.
  if (!error) fs::copy_file(*file, place, fs::copy_options::skip_existing, error);
  if (error) return fail(error.message());
  diagnostics_.Debug("Copied " + path + " to " + place.string());
  return place.string();
}

}  // namespace host
