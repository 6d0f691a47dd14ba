#include "host/platform.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "host/assets.h"
#include "host/diagnostics.h"
#include "host/files.h"
#include "host/xml_file.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* ENGINE_VERSION = "1.0";

std::optional<std::string> FindPackagedPicture(const Assets& assets, const std::string& path) {
  for (const char* extension : {"", ".png", ".jpg", ".svg"}) {
    if (auto file = assets.FindFile(path + extension)) return file;
  }
  return std::nullopt;
}

// The file's own name, unless another file of the player's has it.
fs::path PlaceFor(const fs::path& file, const fs::path& folder) {
  fs::path place = folder / file.filename();
  std::error_code error;
  for (int number = 2; fs::exists(place, error) && ReadFile(place) != ReadFile(file); ++number) {
    place = folder / (file.stem().string() + " (" + std::to_string(number) + ")" + file.extension().string());
  }
  return place;
}

}  // namespace

Platform::Platform(const Options& options, const Assets& assets, Diagnostics& diagnostics)
    : options_(options), assets_(assets), diagnostics_(diagnostics), config_(options.config) {
  const std::optional<std::string> path = assets.FindFile("assets/config.xml");
  if (!path) return;
  const XmlFile file(*path, "config");
  for (const pugi::xml_node value : file.Children(file.Root(), "value")) {
    config_.emplace(file.Required(value, "key"), value.text().get());
  }
}

std::string Platform::Config(const std::string& key) const {
  const auto found = config_.find(key);
  return found == config_.end() ? std::string() : found->second;
}

double Platform::ConfigNumber(const std::string& key, double otherwise) const {
  const std::string text = Config(key);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number) ? number : otherwise;
}

bool Platform::ConfigFlag(const std::string& key, bool otherwise) const {
  const std::string text = Config(key);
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

bool Platform::CopyToDocuments(const std::string& path) {
  const auto fail = [&](const std::string& reason) {
    diagnostics_.Error("cannot copy " + path + " to the documents: " + reason);
    return false;
  };
  const std::optional<std::string> file = FindPackagedPicture(assets_, path);
  if (!file) return fail("there is no such file");
  fs::path folder = Config("documents.dir");
  if (folder.empty() && options_.data_dir.empty()) return fail("there is no such folder");
  if (folder.empty()) folder = fs::path(options_.data_dir) / "documents";

  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path place = PlaceFor(*file, folder);
  if (!error) fs::copy_file(*file, place, fs::copy_options::skip_existing, error);
  if (error) return fail(error.message());
  diagnostics_.Debug("Copied " + path + " to " + place.string());
  return true;
}

}  // namespace host
