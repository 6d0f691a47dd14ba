/*
 * Takes an exclusive lock on the data folder without waiting, and holds it through the open
 * descriptor.
 */
#include "host/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/data_folder.h"
#include "host/diagnostics.h"
#include "host/options.h"

namespace host {

FolderLock::FolderLock(const Options& options, Diagnostics& diagnostics) {
  const std::string& path = options.data_dir;
  if (path.empty()) return;
  std::error_code error;
  // A failure here shows when the folder is opened next.
  std::filesystem::create_directories(path, error);
  folder_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    diagnostics.Error("cannot lock " + path + ": " + std::strerror(errno));
    return;
  }
  if (flock(folder_, LOCK_EX | LOCK_NB) != 0) {
    // Kept first, since `close` may overwrite `errno`.
    const int reason = errno;
    // Closed by hand, since a constructor that throws runs no destructor.
    close(folder_);
    folder_ = -1;
    if (reason == EWOULDBLOCK) throw FolderInUse("another game is using the data folder " + path);
    diagnostics.Error("cannot lock " + path + ": " + std::strerror(reason));
    return;
  }
  // Reached only with the lock held.
  DataFolder::RemoveTemporaries(path, diagnostics);
}

void FolderLock::Release() {
  if (folder_ >= 0) close(folder_);
  // The destructor releases again, and must not close a reused descriptor number.
  folder_ = -1;
}

}  // namespace host
