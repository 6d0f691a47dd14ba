// Loads scene files into the graph.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/scene.h"
#include "host/scene_file/pre_read.h"

namespace host {

class Source;

// A file that others import is read once, however many levels use it. A file whose pre-read form still matches it,
// and the files that it imports theirs, is taken from that form.
class Scene::Loader {
 public:
  // Without a pre-read form, every file is parsed.
  Loader(Engine& engine, const std::string& pre_read);
  ~Loader();

  // A file that is wrong creates no object.
  void Load(const std::string& module_path, const Rename& rename);
  FilesRead FilesReadSoFar() const { return files_read_; }

 private:
  struct Library {
    std::string path;
    std::unique_ptr<const std::string> file;  // As it was found; the origins of its elements point here.
    const PreRead::Entry* entry = nullptr;    // Only one that was read from the file as it is.
    bool fresh = false;                       // Its entry and those of all it imports are.
    std::vector<Library*> imported;
    std::unique_ptr<Source> source;  // Parsed only when there is no fresh entry to take.
    bool includes_imports = false;
    std::vector<std::string> absent_names;  // Its own and those of its imports.
  };

  Library Open(const std::string& path, const Origin* importer);
  Library& Import(const std::string& path, const Origin& importer);
  std::vector<Element> Body(Library& library);
  const Source& SourceOf(Library& library);

  Engine& engine_;
  std::string pre_read_file_;
  std::unique_ptr<PreRead> pre_read_;  // Opened by the first load.
  FilesRead files_read_;
  std::map<std::string, Library> libraries_;
  std::vector<std::string> opening_;  // The chain of imports under way.
};

}  // namespace host
