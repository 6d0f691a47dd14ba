// Keeps a second game away from the data folder of a game that is running.
#pragma once

#include <stdexcept>

namespace host {

class Diagnostics;
struct Options;

// Another game holds the folder.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An advisory lock on the folder itself, held from construction to destruction. The system lifts it when the process
// ends, however it ends, so a killed game leaves nothing in the way of the next one.
class FolderLock {
 public:
  // Makes the folder if need be. Throws `FolderInUse`. A folder that cannot be made or opened is reported and left
  // unlocked, since nothing can be saved there either. Without a `data_dir` there is nothing to lock.
  FolderLock(const Options& options, Diagnostics& diagnostics);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { Release(); }

  // Only closes the folder: a forked copy of the game that lets go must not unlock it for the original.
  void Release();

 private:
  int folder_ = -1;
};

}  // namespace host
