// Loads scene files into the graph.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/scene.h"

namespace host {

class Source;
struct Origin;

// A file that others import is read once, however many levels use it.
class Scene::Loader {
 public:
  explicit Loader(Engine& engine);
  ~Loader();

  // A file that is wrong creates no object.
  void Load(const std::string& module_path, const Rename& rename);

 private:
  struct Library {
    std::unique_ptr<Source> source;
    std::vector<std::string> absent_names;  // Its own and those of its imports.
  };

  Library Open(const std::string& path, const Origin* importer);
  const Library& Import(const std::string& path, const Origin& importer);

  Engine& engine_;
  std::map<std::string, Library> libraries_;
  std::vector<std::string> opening_;  // The chain of imports under way.
};

}  // namespace host
