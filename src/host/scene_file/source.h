// A scene file as it is written: its imports, its templates, and a body that may use them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/scene_file/element.h"
#include "host/xml_file.h"

namespace host {

class Source;

// "./x" and "../x" start from the folder; any other path is whole already.
std::string Resolve(std::string_view folder, std::string_view path);
std::string_view FolderOf(std::string_view path);

struct Template {
  struct Parameter {
    std::string_view name;
    std::optional<std::string_view> otherwise;
  };

  const Source* source;
  pugi::xml_node body;
  std::vector<Parameter> parameters;
};

class Source {
 public:
  // `path` is the module path by which `file` was found, and `bytes` what it holds.
  Source(const std::string& path, const std::string& file, std::string bytes);

  std::string Resolve(std::string_view path) const { return host::Resolve(folder_, path); }
  const std::string& Folder() const { return folder_; }
  const std::string& File() const { return xml_.File(); }

  struct Import {
    std::string path;
    Origin origin;
  };
  const std::vector<Import>& Imports() const { return imports_; }
  // Its templates become known here, except where this file has one of the same name. It must outlive this file.
  void Include(const Source& imported) { included_.push_back(&imported); }

  // The body, with every template filled in. The elements must not outlive the file.
  std::vector<Element> Expand() const;

 private:
  class Expander;

  void Define(pugi::xml_node definition);
  Origin OriginOf(pugi::xml_node node) const;
  const Template* FindTemplate(std::string_view name) const;

  XmlFile xml_;
  std::string folder_;
  std::vector<Import> imports_;
  std::vector<const Source*> included_;
  std::unordered_map<std::string_view, Template> templates_;
};

}  // namespace host
