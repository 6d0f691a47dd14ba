#include "desktop/installation.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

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

std::string DocumentsDir() {
  const char* home = SDL_getenv("HOME");
  if (!home) return "";
  // The desktop writes the folder's name, which is in the user's language, as XDG_DOCUMENTS_DIR="$HOME/name".
  constexpr std::string_view PREFIX = "XDG_DOCUMENTS_DIR=\"$HOME/";
  std::string name = "Documents";
  const char* config = SDL_getenv("XDG_CONFIG_HOME");
  std::ifstream user_dirs((config ? fs::path(config) : fs::path(home) / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(user_dirs, line);) {
    if (line.starts_with(PREFIX)) name = line.substr(PREFIX.size(), line.rfind('"') - PREFIX.size());
  }
  const fs::path dir = fs::path(home) / name;
  std::error_code ignored;
  return fs::is_directory(dir, ignored) ? dir.string() : "";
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
