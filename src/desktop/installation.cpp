/*
 * Finds the program's own files, the user's folders and the system's fonts, asking SDL, the
 * environment and the file system anew at each call. Paths beside the program start from SDL's
 * base path. The documents folder comes from the environment, else from the desktop's settings
 * file, else from the home folder. A missing font or data folder throws, while a documents folder
 * that cannot be worked out comes back empty.
 */
#include "desktop/installation.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* FONT_DIRS[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::string TakeString(char* text) {
  // SDL's string is ours to free, which happens after the result has been copied from it; null
  // becomes an empty string.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return text ? text : "";
}

// A shell word in double quotes, in which a backslash takes the next character as it is.
std::string Unquoted(std::string_view word) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::string(word);
  std::string text;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    // A backslash just before the closing quote has nothing to escape and stays: "a\$b" gives a$b,
    // but "a\" gives a\.
    text += word[i] == '\\' && i + 2 < word.size() ? word[++i] : word[i];
  }
  return text;
}

}  // namespace

std::string Version() { return CASEBOOK_VERSION; }

std::string DefaultAssetsDir() {
  const fs::path beside = fs::path(TakeString(SDL_GetBasePath())) / "assets";
  std::error_code ignored;
  return fs::is_directory(beside, ignored) ? beside.string() : CASEBOOK_SOURCE_DIR "/assets";
}

std::string DefaultPreRead() { return (fs::path(TakeString(SDL_GetBasePath())) / "scenes.pre").string(); }

std::string DefaultDataDir() {
  std::string dir = TakeString(SDL_GetPrefPath(nullptr, "casebook"));
  if (dir.empty()) throw std::runtime_error(std::string("no folder for saved games: ") + SDL_GetError());
  return dir;
}

void MakeDataDir(const std::string& dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  std::error_code ignored;
  // The outcome decides, not the error above: a folder that was already there is as good as a new
  // one.
  if (fs::is_directory(dir, ignored)) return;
  if (fs::exists(dir, ignored)) throw std::runtime_error("the data folder " + dir + " is not a folder");
  throw std::runtime_error("cannot make the data folder " + dir + ": " + error.message());
}

std::string DocumentsDir() {
  const char* home = SDL_getenv("HOME");
  // The desktop's own settings write "$HOME/name", with the name in the user's language, or else a whole path.
  const auto expand = [home](const std::string& dir) -> std::string {
    constexpr std::string_view HOME_MARK = "$HOME";
    // The mark must be the whole text or end at a slash, so $HOMEWORK/x is refused. Relative paths
    // come back empty too, which the callers take as not set.
    if (dir != HOME_MARK && !dir.starts_with(std::string(HOME_MARK) + "/")) return dir.starts_with('/') ? dir : "";
    return home ? home + dir.substr(HOME_MARK.size()) : "";
  };
  if (const char* set = SDL_getenv("XDG_DOCUMENTS_DIR"); set && !expand(set).empty()) return expand(set);
  // Checked only now, since a whole path in the environment needs no home.
  if (!home) return "";

  constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=";
  const char* config = SDL_getenv("XDG_CONFIG_HOME");
  std::ifstream user_dirs((config && *config ? fs::path(config) : fs::path(home) / ".config") / "user-dirs.dirs");
  std::string dir = fs::path(home) / "Documents";
  for (std::string line; std::getline(user_dirs, line);) {
    if (!line.starts_with(KEY)) continue;
    // The last usable line wins; an unusable one leaves the earlier choice standing.
    if (const std::string value = Unquoted(line.substr(KEY.size())); !expand(value).empty()) dir = expand(value);
  }
  return dir;
}

std::string FontFile(const std::string& name) {
  for (const char* dir : FONT_DIRS) {
    // With an error code, a font folder that does not exist gives an empty walk instead of
    // throwing, and the next is tried.
    std::error_code ignored;
    for (const auto& entry :
         fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ignored)) {
      if (entry.path().filename() == name) return entry.path().string();
    }
  }
  throw std::runtime_error("the font " + name + " is not installed");
}

}  // namespace desktop
