// The scene files as the build reads them ahead: each file's body with its templates filled in, which a load takes in
// place of parsing the file, as long as the file and all that it imports still hold what they held then.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/scene_file/element.h"

namespace host {

class Assets;
class FileReader;

// Tells a file's bytes from any others that it may come to hold. Not proof against a file made to look the same.
std::uint64_t HashOfBytes(std::string_view bytes);

class PreRead {
 public:
  struct Import {
    std::string_view path;
    std::uint32_t line = 0;
    std::uint32_t offset = 0;
  };
  struct Entry {
    std::uint64_t hash = 0;  // Of the bytes of the file that it was read from.
    std::vector<Import> imports;
    std::vector<std::string_view> files;  // The module paths that its origins name; the first is its own.
    std::uint64_t body_at = 0;
    std::uint64_t body_size = 0;
  };

  // Knows no file when there is none there, or when it is not whole or of another form than this build's.
  explicit PreRead(const std::string& file);
  ~PreRead();

  const Entry* Find(const std::string& module_path) const;
  // Its body, with the origins in `files`, one for each of the entry's, as they are found now. Nothing when the
  // entry is damaged.
  std::optional<std::vector<Element>> Body(const Entry& entry, const std::vector<const std::string*>& files) const;

  // The pre-read form of the scene files, each with all that it imports, and the paths of those that it leaves out:
  // files that are no scene, or wrong, whose own load must say what is wrong with them.
  struct Made {
    std::string bytes;
    std::vector<std::string> left_out;
  };
  static Made Make(const Assets& assets, const std::vector<std::string>& module_paths);

 private:
  std::unique_ptr<FileReader> file_;
  std::string index_;  // The entries' paths and imports lie in it.
  std::unordered_map<std::string_view, Entry> entries_;
  // Each read once, when first asked for; the names of the elements lie in them.
  mutable std::unordered_map<const Entry*, std::string> bodies_;
};

}  // namespace host
