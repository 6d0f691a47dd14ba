#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

// Closes the file however the reading ends. Opened without waiting, so that a pipe of that name, which is no regular
// file and is turned away, cannot hold the game until something writes to it; a regular file reads the same.
struct OpenFile {
  explicit OpenFile(const std::string& path) : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int descriptor;
};

struct OpenFolder {
  explicit OpenFolder(const std::string& path) : folder(opendir(path.c_str())) {}
  ~OpenFolder() {
    if (folder) closedir(folder);
  }
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  DIR* folder;
};

}  // namespace

// Straight from the descriptor: a level reads some hundred files, and a stream costs more to set up than most of them
// take to read.
std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(path);
  struct stat status {};
  if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = read(file.descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return std::nullopt;
    done += static_cast<std::size_t>(count);
  }
  return bytes;
}

// Straight from the system as well: a level lists some fifty folders, and each entry of a directory iterator makes
// several paths. Most systems say what an entry is; a link, or an entry that the system leaves untold, is asked after
// by its path, and a link counts as what it leads to.
std::vector<std::string> FilesInFolder(const std::string& path) {
  std::vector<std::string> names;
  const OpenFolder open(path);
  if (!open.folder) return names;
  const std::string folder = path.ends_with('/') ? path : path + '/';
  while (const dirent* entry = readdir(open.folder)) {
    const std::string_view name = entry->d_name;
    if (entry->d_type != DT_REG) {
      if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
      struct stat status {};
      if (stat((folder + entry->d_name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    }
    names.emplace_back(name);
  }
  return names;
}

FileReader::FileReader(const std::string& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status {};
  if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
    size_ = static_cast<std::uint64_t>(status.st_size);
  } else if (descriptor_ >= 0) {
    close(descriptor_);
    descriptor_ = -1;
  }
}

FileReader::~FileReader() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string> FileReader::Read(std::uint64_t at, std::size_t count) const {
  if (descriptor_ < 0 || at > size_ || count > size_ - at) return std::nullopt;
  std::string bytes(count, '\0');
  for (std::size_t done = 0; done < count;) {
    const ssize_t read = pread(descriptor_, bytes.data() + done, count - done, static_cast<off_t>(at + done));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return std::nullopt;
    done += static_cast<std::size_t>(read);
  }
  return bytes;
}

}  // namespace host
