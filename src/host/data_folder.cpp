#include "host/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/diagnostics.h"
#include "host/files.h"
#include "host/options.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int FORMAT = 1;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteFile(const std::string& path, const std::string& bytes, bool flush) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return LastError();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                       (!flush || fsync(fileno(file)) == 0);
  const std::error_code error = written ? std::error_code() : LastError();
  return std::fclose(file) == 0 || error ? error : LastError();
}

// Makes a rename last through a power cut. Where that cannot be done, the file is still whole: old or new.
void FlushFolder(const std::string& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// When in doubt it is there, so that nothing gets written over it.
bool IsThere(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

DataFolder::DataFolder(const Options& options, Diagnostics& diagnostics)
    : path_(options.data_dir), flush_(options.flush_saves), diagnostics_(diagnostics) {}

bool DataFolder::Exists(const std::string& name) const {
  return path_.empty() ? in_memory_.contains(name) : IsThere(PathOf(name));
}

std::optional<Value> DataFolder::Read(const std::string& name) {
  if (!Exists(name)) return std::nullopt;
  if (path_.empty()) return in_memory_.at(name);

  const std::optional<std::string> bytes = ReadFile(PathOf(name));
  std::optional<Value> document = bytes ? ParseJson(*bytes) : std::nullopt;
  if (!document) {
    Reject(name, bytes ? "it is damaged" : "it cannot be opened");
  } else if ((*document)["format"] != Value(FORMAT)) {
    Reject(name, "its format is not that of this version");
  } else if (!document->Find("content")) {
    Reject(name, "it has no content");
  } else {
    unreadable_.erase(name);
    readable_.insert(name);
    return std::move((*document)["content"]);
  }
  return std::nullopt;
}

void DataFolder::Reject(const std::string& name, const std::string& reason) {
  readable_.erase(name);
  unreadable_.insert(name);
  diagnostics_.Error(PathOf(name) + " is unreadable: " + reason);
}

bool DataFolder::Write(const std::string& name, Value content) {
  if (path_.empty()) {
    in_memory_[name] = std::move(content);
    return true;
  }
  if (!readable_.contains(name) && !unreadable_.contains(name)) Read(name);

  Value document;
  document["format"] = FORMAT;
  document["content"] = std::move(content);

  const std::string temporary = PathOf(name) + ".tmp";
  std::error_code error;
  fs::create_directories(path_, error);
  if (!error) error = WriteFile(temporary, ToJson(document) + "\n", flush_);
  if (!error && unreadable_.contains(name)) error = PutAside(name);
  if (!error) fs::rename(temporary, PathOf(name), error);
  if (error) {
    diagnostics_.Error("cannot write " + PathOf(name) + ": " + error.message());
    fs::remove(temporary, error);
    return false;
  }
  if (flush_) FlushFolder(path_);
  unreadable_.erase(name);
  readable_.insert(name);
  return true;
}

void DataFolder::Remove(const std::string& name) {
  in_memory_.erase(name);
  readable_.erase(name);
  unreadable_.erase(name);
  std::error_code error;
  if (!path_.empty()) fs::remove(PathOf(name), error);
  if (error) diagnostics_.Error("cannot remove " + PathOf(name) + ": " + error.message());
}

std::error_code DataFolder::PutAside(const std::string& name) {
  std::error_code error;
  if (!Exists(name)) return error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = PathOf(name) + ".unreadable-" + std::to_string(number);
  }
  fs::rename(PathOf(name), aside, error);
  if (!error) diagnostics_.Error("the unreadable " + PathOf(name) + " is kept as " + aside);
  return error;
}

}  // namespace host
