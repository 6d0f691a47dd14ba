// The player's data folder: JSON documents that are written whole or not at all, and never over one that is unreadable.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "host/value.h"

namespace host {

class Diagnostics;
struct Options;

// Puts the bytes in the file the way every document is put: through a temporary of its own beside it, which a writer
// killed halfway leaves for the next game to clear away, so that the file is the old one or the new, always whole.
// With `flush`, the new file also outlasts a power cut.
std::error_code WriteWhole(const std::string& path, const std::string& bytes, bool flush);

// Names are the host's own; none comes from the player. Every failure is reported on the debug output.
class DataFolder {
 public:
  // Without a `data_dir` the documents last only as long as this object.
  DataFolder(const Options& options, Diagnostics& diagnostics);

  bool Exists(const std::string& name) const;
  // Nothing when the document is missing or unreadable.
  std::optional<Value> Read(const std::string& name);
  // For a document whose content makes no sense to its reader.
  void Reject(const std::string& name, const std::string& reason);
  // An unreadable document of that name is first put aside, as "<name>.unreadable-<number>". False when the document
  // could not be put in place, or the folder could not be flushed after it was.
  bool Write(const std::string& name, Value content);
  // The same, for content that is JSON already.
  bool WriteJson(const std::string& name, const std::string& content);
  void Remove(const std::string& name);
  // Every "<stem>-<anything>.png", but the file `kept` if that is one.
  void RemovePictures(const std::string& stem, const std::string& kept = {});
  // Empty for a folder that lasts only as long as this object.
  std::string PathOnDisk(const std::string& name) const { return path_.empty() ? std::string() : PathOf(name); }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }  // For messages.

  // What writers that were killed have left behind. Only for whoever holds the folder's lock.
  static void RemoveTemporaries(const std::string& path, Diagnostics& diagnostics);

 private:
  std::error_code PutAside(const std::string& name);
  bool WriteBytes(const std::string& name, const std::string& bytes);

  std::string path_;
  bool flush_;
  Diagnostics& diagnostics_;
  std::set<std::string> readable_;
  std::set<std::string> unreadable_;
  std::map<std::string, Value> in_memory_;
};

}  // namespace host
