// Makes a folder read-only for this thread while it lives, even for root.
#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

// The constructor saves the folder's mode and, for root, the capabilities; the destructor puts
// both back. Linux keeps capabilities per thread, so an object has to be destroyed on the thread
// that made it.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0 || chmod(path_.c_str(), READ_ONLY) != 0) {
      throw std::runtime_error("cannot make " + path_ + " read-only");
    }
    // stat also gives the file type in st_mode; the mask leaves the twelve permission bits, which
    // is what chmod takes back later.
    mode_ = status.st_mode & ALL_PERMISSIONS;
    // Root writes wherever it likes by this capability; without it, the folder's mode holds for root too.
    if (geteuid() == 0) {
      Capabilities lowered = Get();
      saved_ = lowered;
      // The bit goes from the effective set alone. It stays in the permitted set, and that is what
      // lets the destructor raise it again.
      lowered[0].effective &= ~(std::uint32_t{1} << CAP_DAC_OVERRIDE);
      if (!Set(lowered)) throw std::runtime_error("cannot lower the capabilities");
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    if (geteuid() == 0) Set(saved_);
    chmod(path_.c_str(), mode_);
  }

 private:
  using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;
  static constexpr mode_t READ_ONLY = 0555;
  static constexpr mode_t ALL_PERMISSIONS = 07777;

  static Capabilities Get() {
    // A pid of 0 means the calling thread. Version 3 of the call fills two structs of 32
    // capabilities each, hence the array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities data{};
    if (syscall(SYS_capget, &header, data.data()) != 0) throw std::runtime_error("cannot read the capabilities");
    return data;
  }
  static bool Set(Capabilities data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data.data()) == 0;
  }

  std::string path_;
  mode_t mode_ = 0;
  Capabilities saved_{};
};
