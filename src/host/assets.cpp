#include "host/assets.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "host/data_error.h"
#include "host/files.h"
#include "host/picture_size.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ROOT = "assets/";
constexpr Vec2 CARD_SIZE{96, 96};
constexpr Color CARD_COLOR{0.94, 0.89, 0.78};

// Where a path lies within each folder that stands for "assets/".
std::string BelowRoot(const std::string& path) {
  if (path.size() + 1 == ROOT.size() && ROOT.starts_with(path)) return {};  // "assets"
  return path.starts_with(ROOT) ? path.substr(ROOT.size()) : path;
}

Picture PlainCard(const std::string& path) {
  const StandIn card{StandIn::Shape::Card, CARD_COLOR, 1, std::nullopt, {}, path.substr(path.find_last_of("/_") + 1)};
  return {path, {}, card, CARD_SIZE};
}

}  // namespace

struct Assets::State {
  // What is known of one path.
  struct Entry {
    const Picture* current = nullptr;
    std::vector<const Picture*> stand_ins;  // Declaring the same again, as every start of a level does, adds none.
  };
  // The names that a folder holds, sorted, each with the first assets folder that holds it.
  using Listing = std::vector<std::pair<std::string, std::size_t>>;

  // A folder is listed once: most pictures have no file, and asking the disk for each would slow every load.
  const Listing& List(const std::string& folder) {
    const auto [listing, is_new] = listings.try_emplace(folder);
    if (!is_new) return listing->second;
    Listing& names = listing->second;
    for (std::size_t dir = 0; dir < dirs.size(); ++dir) {
      for (std::string& name : FilesInFolder(InDir(dir, folder))) names.emplace_back(std::move(name), dir);
    }
    // Of two folders that hold one name, the first is taken.
    std::ranges::stable_sort(names, {}, &Listing::value_type::first);
    const auto repeats = std::ranges::unique(names, {}, &Listing::value_type::first);
    names.erase(repeats.begin(), repeats.end());
    return names;
  }

  // As the paths of the filesystem join: an absolute folder stands for itself.
  std::string InDir(std::size_t dir, const std::string& below) const {
    if (below.starts_with('/')) return below;
    const std::string& root = dirs[dir];
    return root.ends_with('/') ? root + below : root + '/' + below;
  }

  const Picture* FindPictureFile(const std::string& path) {
    const std::string below = BelowRoot(path);
    const std::size_t name_at = below.rfind('/') + 1;
    const std::string folder = below.substr(0, name_at);
    const Listing& listing = List(folder);
    std::string name = below.substr(name_at);
    const std::size_t stem = name.size();
    for (const char* extension : {".png", ".svg"}) {
      name.resize(stem);
      name.append(extension);
      const auto file = std::ranges::lower_bound(listing, name, {}, &Listing::value_type::first);
      if (file == listing.end() || file->first != name) continue;
      std::string found = InDir(file->second, folder) + name;
      if (const auto size = ReadPictureSize(found)) return &Keep({path, std::move(found), {}, *size});
    }
    return nullptr;
  }

  Entry& EntryOf(const std::string& path) {
    const auto [entry, is_new] = entries.try_emplace(path);
    if (is_new && !path.empty()) entry->second.current = FindPictureFile(path);
    return entry->second;
  }

  const Picture& Keep(Picture picture) { return pictures.emplace_back(std::move(picture)); }

  std::vector<std::string> dirs;
  std::deque<Picture> pictures;
  std::unordered_map<std::string, Entry> entries;
  std::unordered_map<std::string, Listing> listings;
};

Assets::Assets(std::vector<std::string> dirs) : state_(std::make_unique<State>()) {
  for (const std::string& dir : dirs) {
    if (std::error_code error; !fs::is_directory(dir, error)) throw DataError(dir, "there is no such assets folder");
  }
  state_->dirs = std::move(dirs);
}

Assets::~Assets() = default;

std::optional<std::string> Assets::FindFile(const std::string& path) const {
  for (const std::string& dir : state_->dirs) {
    std::string file = dir + '/' + BelowRoot(path);
    if (std::error_code error; fs::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<Assets::FileRead> Assets::ReadFile(const std::string& path) const {
  // Most files lie in the first folder, where one open asks the system for what a look and then an open would. Found
  // anywhere else, or nowhere, the file goes the way of `FindFile`, so that no later folder stands in for one that is
  // there but does not read.
  if (!state_->dirs.empty()) {
    std::string file = state_->dirs.front() + '/' + BelowRoot(path);
    if (std::optional<std::string> bytes = host::ReadFile(file)) return FileRead{std::move(file), std::move(*bytes)};
  }
  std::optional<std::string> file = FindFile(path);
  if (!file) return std::nullopt;
  std::optional<std::string> bytes = host::ReadFile(*file);
  if (!bytes) return std::nullopt;
  return FileRead{std::move(*file), std::move(*bytes)};
}

std::vector<std::string> Assets::ListFiles(const std::string& folder, const std::string& extension) const {
  std::map<std::string, std::string> by_path;
  for (const std::string& dir : state_->dirs) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir + '/' + BelowRoot(folder), error)) {
      const std::string file = entry.path().string();
      if (file.ends_with(extension) && entry.is_regular_file(error)) by_path.try_emplace(file.substr(dir.size()), file);
    }
  }
  std::vector<std::string> files;
  for (auto& [path, file] : by_path) files.push_back(std::move(file));
  return files;
}

const Picture& Assets::FindPicture(const std::string& path) {
  State::Entry& entry = state_->EntryOf(path);
  if (!entry.current) entry.current = &state_->Keep(PlainCard(path));
  return *entry.current;
}

bool Assets::FallsBackToCard(const std::string& path) {
  const Picture& picture = FindPicture(path);
  return picture.file.empty() && picture.stand_in == PlainCard(path).stand_in;
}

bool Assets::DeclarePictureFile(const std::string& path, const std::string& file) {
  const std::optional<std::string> bytes = host::ReadFile(file);
  const std::optional<Vec2> size = bytes ? WholePngSize(*bytes) : std::nullopt;
  if (!size) return false;
  state_->EntryOf(path).current = &state_->Keep({path, file, {}, *size});
  return true;
}

const Picture& Assets::DeclareStandIn(const std::string& path, const StandIn& stand_in, Vec2 size) {
  State::Entry& entry = state_->EntryOf(path);
  if (entry.current && !entry.current->file.empty()) return *entry.current;

  const auto same = std::ranges::find_if(
      entry.stand_ins, [&](const Picture* known) { return known->size == size && known->stand_in == stand_in; });
  if (same != entry.stand_ins.end()) {
    entry.current = *same;
  } else {
    // A picture without a path gets one, by which it can be handed from object to object.
    const std::string own_path = path.empty() ? '#' + std::to_string(entry.stand_ins.size()) : path;
    entry.current = entry.stand_ins.emplace_back(&state_->Keep({own_path, {}, stand_in, size}));
    if (path.empty()) state_->entries[own_path].current = entry.current;
  }
  return *entry.current;
}

}  // namespace host
