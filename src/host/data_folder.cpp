#include "host/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "host/diagnostics.h"
#include "host/files.h"
#include "host/options.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int FORMAT = 1;

constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr std::string_view UNIQUE_PART = "XXXXXX";

std::error_code LastError() { return {errno, std::generic_category()}; }

// A file of its own beside the document, so that no other writer can rename it half-written. Its path is left in
// `temporary` as soon as it exists, so that a failure can clear it away.
std::error_code WriteTemporary(const std::string& document, const std::string& bytes, bool flush,
                               std::string& temporary) {
  std::string path = document + std::string(TEMPORARY_MARK) + std::string(UNIQUE_PART);
  const int file = mkostemp(path.data(), O_CLOEXEC);
  if (file < 0) return LastError();
  temporary = std::move(path);
  std::string_view left = bytes;
  while (!left.empty()) {
    const ssize_t written = write(file, left.data(), left.size());
    if (written <= 0) {
      if (written < 0 && errno == EINTR) continue;
      if (written == 0) errno = EIO;
      break;
    }
    left.remove_prefix(static_cast<std::size_t>(written));
  }
  // A file's data and size are all that it needs to be read back whole; its times may be lost.
  std::error_code error = !left.empty() || (flush && fdatasync(file) != 0) ? LastError() : std::error_code();
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

// Puts the new file in the document's place. Renaming it over the old one would have the file system start writing the
// new file out at once, as it does to guard programs that never flush, and the next save would then wait for that
// write to end before it could free the file that it replaces. Exchanging the two names asks for no such write, and the
// old file goes under the temporary name, to be removed; a writer killed in between leaves a temporary that the next
// game clears away. Either way the document is the old file or the new, and always whole.
std::error_code PutInPlace(const std::string& temporary, const std::string& document) {
  if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, document.c_str(), RENAME_EXCHANGE) == 0) {
    unlink(temporary.c_str());
    return {};
  }
  // There is nothing to exchange with before the first write, and some file systems cannot exchange at all.
  std::error_code error;
  fs::rename(temporary, document, error);
  return error;
}

// Makes a rename last through a power cut. Until then, the file is old or new, but always whole.
std::error_code FlushFolder(const std::string& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return LastError();
  const std::error_code error = fsync(folder) == 0 ? std::error_code() : LastError();
  close(folder);
  return error;
}

bool IsTemporary(const std::string& file) {
  const auto mark = file.rfind(TEMPORARY_MARK);
  return mark != std::string::npos && mark > 0 && file.size() == mark + TEMPORARY_MARK.size() + UNIQUE_PART.size();
}

// When in doubt it is there, so that nothing gets written over it.
bool IsThere(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

std::error_code WriteWhole(const std::string& path, const std::string& bytes, bool flush) {
  std::string temporary;
  std::error_code error = WriteTemporary(path, bytes, flush, temporary);
  if (!error) error = PutInPlace(temporary, path);
  if (error && !temporary.empty()) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  const fs::path folder = fs::path(path).parent_path();
  if (!error && flush) error = FlushFolder(folder.empty() ? "." : folder.string());
  return error;
}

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
  Value document;
  document["format"] = FORMAT;
  document["content"] = std::move(content);
  return WriteBytes(name, ToJson(document) + '\n');
}

// As `ToJson` writes the document, whose fields come in the order of their names.
bool DataFolder::WriteJson(const std::string& name, const std::string& content) {
  if (path_.empty()) {
    std::optional<Value> parsed = ParseJson(content);
    return parsed && Write(name, std::move(*parsed));
  }
  std::string bytes;
  bytes.reserve(content.size() + 32);
  bytes.append(R"({"content":)").append(content).append(R"(,"format":)").append(std::to_string(FORMAT)).append("}\n");
  return WriteBytes(name, bytes);
}

bool DataFolder::WriteBytes(const std::string& name, const std::string& bytes) {
  if (!readable_.contains(name) && !unreadable_.contains(name)) Read(name);

  std::string temporary;
  std::error_code error;
  fs::create_directories(path_, error);
  if (!error) error = WriteTemporary(PathOf(name), bytes, flush_, temporary);
  if (!error && unreadable_.contains(name)) error = PutAside(name);
  if (!error) error = PutInPlace(temporary, PathOf(name));
  if (error) {
    diagnostics_.Error("cannot write " + PathOf(name) + ": " + error.message());
    if (!temporary.empty()) fs::remove(temporary, error);
    return false;
  }
  unreadable_.erase(name);
  readable_.insert(name);
  // The new file is in place, but a power cut could still take it away.
  if (flush_) error = FlushFolder(path_);
  if (error) diagnostics_.Error("cannot flush " + path_ + " after writing " + name + ": " + error.message());
  return !error;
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

void DataFolder::RemovePictures(const std::string& stem, const std::string& kept) {
  if (path_.empty()) return;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
    const std::string file = entry.path().filename().string();
    if (!file.starts_with(stem + "-") || !file.ends_with(".png") || entry.path() == kept) continue;
    fs::remove(entry.path(), error);
    if (error) diagnostics_.Error("cannot remove " + entry.path().string() + ": " + error.message());
  }
}

void DataFolder::RemoveTemporaries(const std::string& path, Diagnostics& diagnostics) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
    if (!IsTemporary(entry.path().filename().string())) continue;
    fs::remove(entry.path(), error);
    if (error) diagnostics.Error("cannot remove " + entry.path().string() + ": " + error.message());
  }
}

}  // namespace host
