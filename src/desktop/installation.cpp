#include "desktop/installation.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* FONT_DIRS[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::string TakeString(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return text ? text : "";
}

}  // namespace

std::string Version() { return CASEBOOK_VERSION; }

std::string DefaultAssetsDir() {
  const fs::path beside = fs::path(TakeString(SDL_GetBasePath())) / "assets";
  std::error_code ignored;
  return fs::is_directory(beside, ignored) ? beside.string() : CASEBOOK_SOURCE_DIR "/assets";
}

std::string DefaultDataDir() {
  std::string dir = TakeString(SDL_GetPrefPath(nullptr, "casebook"));
  if (dir.empty()) throw std::runtime_error(std::string("no folder for saved games: ") + SDL_GetError());
  return dir;
}

std::string FontFile(const std::string& name) {
  for (const char* dir : FONT_DIRS) {
    std::error_code ignored;
    for (const auto& entry :
         fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ignored)) {
      if (entry.path().filename() == name) return entry.path().string();
    }
  }
  throw std::runtime_error("the font " + name + " is not installed");
}

}  // namespace desktop
