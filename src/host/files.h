// Reads a file whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Nothing when it is no regular file, or cannot be read to its end.
std::optional<std::string> ReadFile(const std::string& path);

// The names of the regular files that a folder holds, and of its links to them, in no order. Nothing when it is no
// folder.
std::vector<std::string> FilesInFolder(const std::string& path);

// A file kept open to read parts of: they all come from the file that was opened, even once another takes its name.
class FileReader {
 public:
  explicit FileReader(const std::string& path);  // Open unless it is no regular file.
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  std::uint64_t Size() const { return size_; }
  // Nothing unless all of it can be read.
  std::optional<std::string> Read(std::uint64_t at, std::size_t count) const;

 private:
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace host
